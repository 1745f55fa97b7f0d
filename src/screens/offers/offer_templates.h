#pragma once

namespace sumweave {

// Registers the offers, the reward popups and the two covers.
void RegisterOfferTemplates();

}  // namespace sumweave
