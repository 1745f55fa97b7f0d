#pragma once

#include <nlohmann/json.hpp>

#include "common/player_prefs_util.h"
#include "engine/core/log.h"

// Any object stored as JSON. Apart from the other forms, since the JSON header is slow to compile.
namespace sumweave::PlayerPrefsUtil {

// Gives `t` when the key is missing or does not hold a T.
template <class T>
T Get(std::string_view key, T t = {}) {
  try {
    return nlohmann::json::parse(GetString(key)).get<T>();
  } catch (const nlohmann::json::exception&) {
    return t;
  }
}

template <class T>
void Set(std::string_view key, const T& t) {
  try {
    SetString(key, nlohmann::json(t).dump());
  } catch (const nlohmann::json::exception& failure) {
    LogError("Save Level : {0}", failure.what());
  }
}

}  // namespace sumweave::PlayerPrefsUtil
