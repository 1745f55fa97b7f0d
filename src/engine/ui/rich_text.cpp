/*
 * Splits marked-up text into characters, a style for each, and the targets of its links. Parse
 * runs from tag to tag, carrying a current style that ApplyTag changes and Append gives to the
 * characters that follow.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/utf8.h"

namespace sumweave {
namespace {

void Append(RichText& text, std::string_view piece, const RichText::Style& style) {
  text.characters += DecodeUtf8(piece);
  // Only the new characters take this style; those already there keep theirs.
  text.styles.resize(text.characters.size(), style);
}

// False when the tag is none of ours.
bool ApplyTag(std::string_view tag, RichText& text, RichText::Style& style) {
  const std::size_t equals = tag.find('=');
  const std::string_view name = tag.substr(0, equals);
  std::string value(equals == std::string_view::npos ? "" : tag.substr(equals + 1));
  std::erase(value, '"');

  if (name == "color" || name == "/color") {
    style.color = Color::Parse(value);
  } else if (name == "link") {
    style.link = text.links.size();
    text.links.push_back(value);
  } else if (name == "/link") {
    style.link.reset();
  } else if (name == "u" || name == "/u") {
    style.isUnderlined = name == "u";
  } else if (name == "br") {
    Append(text, "\n", style);
  } else {
    return false;
  }
  return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  RichText text;
  Style style;
  while (true) {
    const std::size_t open = markup.find('<');
    // Without a '<' this search starts at npos and fails as well, so one test ends the loop.
    const std::size_t close = markup.find('>', open);
    if (close == std::string_view::npos) break;

    Append(text, markup.substr(0, open), style);
    const bool isTag = ApplyTag(markup.substr(open + 1, close - open - 1), text, style);
    if (!isTag) Append(text, "<", style);
    // After an unknown tag only its '<' is passed, so a real tag that opens before the same '>' is
    // still found.
    markup.remove_prefix((isTag ? close : open) + 1);
  }
  Append(text, markup, style);
  return text;
}

RichText RichText::Plain(std::string_view text) {
  RichText plain;
  Append(plain, text, {});
  return plain;
}

}  // namespace sumweave
