#pragma once

namespace sumweave {

void RegisterRankTemplates();

}  // namespace sumweave
