#pragma once

namespace sumweave {

void RegisterProfileTemplates();

}  // namespace sumweave
