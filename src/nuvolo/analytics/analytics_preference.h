#pragma once

#include <string_view>

// Stored counts of sent events and of ad fills, which conversion rules may name as prerequisites. Each setter
// adds 1.
namespace sumweave::Nuvolo::AnalyticsPreference {

int GetEventCount(std::string_view eventName);
void SetEventCount(std::string_view eventName);

// `format` is 0 for interstitials, 1 for rewarded videos and 2 for the rest; `value` is an eCPM floor.
int GetAdFillEcpmCount(int format, double value);
void SetAdFillEcpmCount(int format, double value);

}  // namespace sumweave::Nuvolo::AnalyticsPreference
