#pragma once

#include "common/json_fields.h"
#include "nuvolo/analytics/event_params.h"

namespace sumweave::Nuvolo {

// A JSON object in the parameters' order. A member of an enumeration is written as its number.
Json ParamsToJson(const EventParams& params);
// Empty unless `object` is one. A nested value is taken as its JSON text.
EventParams ParamsFromJson(const Json& object);

}  // namespace sumweave::Nuvolo
