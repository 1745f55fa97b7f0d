#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace sumweave {

// A text apart from its markup, which is <color=#RRGGBB>…</color>, <link="id">…</link>, <u>…</u> and <br>.
// Anything else in angle brackets is ordinary text.
struct RichText {
  struct Style {
    std::optional<Color> color;
    std::optional<std::size_t> link;  // into `links`
    bool isUnderlined = false;

    bool operator==(const Style&) const = default;
  };

  static RichText Parse(std::string_view markup);
  static RichText Plain(std::string_view text);

  std::u32string characters;
  std::vector<Style> styles;  // one for each character
  std::vector<std::string> links;
};

}  // namespace sumweave
