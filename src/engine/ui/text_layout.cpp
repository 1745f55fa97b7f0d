#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

namespace sumweave {
namespace {

constexpr float kShrinkStep = 0.96f;
// Keeps a text from being wrapped or shrunk in a rectangle that was sized to fit it.
constexpr float kSlack = 0.5f;

struct Line {
  std::size_t begin;
  std::size_t end;
  float width;  // in font sizes
};

// Japanese has no spaces and may break almost anywhere. Korean has them, and breaks there.
bool IsJapanese(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }
bool IsKanji(char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF); }

// How much a break between two characters that may be broken cuts into a word. Where a text has spaces it
// breaks only at them, at no cost. Japanese may break between any two letters, but reads best where a phrase
// ends: after punctuation, or where a kana ending or particle meets the next word. Splitting a run of
// katakana or of kanji, or a kanji from its kana, parts a word.
int BreakCost(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"、。，．！？：）」』…";
  constexpr std::u32string_view kOpening = U"（「『";
  if (before == U' ' || (!IsJapanese(before) && !IsJapanese(after))) return 0;
  if (kClosing.find(before) != kClosing.npos || kOpening.find(after) != kOpening.npos) return 0;
  if (IsHiragana(before) && (IsKanji(after) || IsKatakana(after))) return 0;
  if (IsHiragana(before) && IsHiragana(after)) return 1;
  if (IsKatakana(before) && IsHiragana(after)) return 2;
  return 3;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" 、。，．！？：）」』ー〜…ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?:;,.)%";
  constexpr std::u32string_view kNeverLast = U"（「『(";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || (before == U'-' && after > U'9') || IsJapanese(before) || IsJapanese(after);
}

class LineBreaker {
 public:
  LineBreaker(const RichText& text, Typeface typeface, Fonts& fonts)
      : m_Text(text.characters), m_Styles(text.styles), m_Typeface(typeface), m_Fonts(fonts) {}

  // Fills each line in turn. A word wider than `maxWidth` gets a line to itself, and sticks out.
  std::vector<Line> Break(float maxWidth) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin <= m_Text.size();) {
      const std::size_t end = std::min(m_Text.find(U'\n', begin), m_Text.size());
      BreakParagraph(begin, end, maxWidth, lines);
      begin = end + 1;
    }
    return lines;
  }

  float Width(std::size_t begin, std::size_t end) const {
    return begin == end ? 0 : m_Fonts.Width(m_Text.substr(begin, end - begin), m_Typeface);
  }

  // What the breaks between the lines cost, summed: a forced break costs nothing.
  int BreaksCost(const std::vector<Line>& lines) const {
    int cost = 0;
    for (std::size_t next = 1; next < lines.size(); ++next) {
      const std::size_t at = lines[next].begin;
      if (at > 0 && m_Text[at - 1] != U'\n') cost += BreakCost(m_Text[at - 1], m_Text[at]);
    }
    return cost;
  }

  // Whether the line holds a single word, with nowhere to break it.
  bool IsOneWord(const Line& line) const {
    for (std::size_t at = line.begin + 1; at < line.end; ++at) {
      if (CanBreakBetween(m_Text[at - 1], m_Text[at])) return false;
    }
    return true;
  }

  // Whether a forced break or the end of the text follows the line, and whether one comes between two lines.
  bool EndsParagraph(const Line& line) const {
    const std::size_t next = m_Text.find_first_not_of(U' ', line.end);
    return next == std::u32string_view::npos || m_Text[next] == U'\n';
  }
  bool ParagraphBreakBetween(const Line& first, const Line& second) const {
    return m_Text.substr(first.end, second.begin - first.end).find(U'\n') != std::u32string_view::npos;
  }

  // The two lines broken again as one stretch of text, each narrower than the first of them was.
  std::vector<Line> BreakNarrower(const Line& first, const Line& second) const {
    std::vector<Line> lines;
    BreakParagraph(first.begin, second.end, first.width * (1 - kNarrower), lines);
    return lines;
  }

 private:
  static constexpr float kNarrower = 1e-4f;

  void BreakParagraph(std::size_t begin, std::size_t end, float maxWidth, std::vector<Line>& lines) const {
    const float wholeWidth = Width(begin, end);
    if (wholeWidth <= maxWidth) return lines.push_back({begin, end, wholeWidth});

    std::size_t lineBegin = begin;
    std::size_t wordBegin = begin;
    float lineWidth = 0;
    for (std::size_t wordEnd = begin + 1; wordEnd <= end; ++wordEnd) {
      if (wordEnd < end &&
          (!CanBreakBetween(m_Text[wordEnd - 1], m_Text[wordEnd]) || KeepsLinkWhole(wordEnd, maxWidth)))
        continue;
      if (wordBegin > lineBegin && lineWidth + Trimmed(wordBegin, wordEnd).width > maxWidth) {
        lines.push_back(Trimmed(lineBegin, wordBegin));
        lineBegin = wordBegin;
        lineWidth = 0;
      }
      lineWidth += Width(wordBegin, wordEnd);
      wordBegin = wordEnd;
    }
    lines.push_back(Trimmed(lineBegin, end));
  }

  // A link stays on one line where one can hold it.
  bool KeepsLinkWhole(std::size_t at, float maxWidth) const {
    if (at >= m_Styles.size() || !m_Styles[at].link || m_Styles[at - 1].link != m_Styles[at].link)
      return false;
    const auto& link = m_Styles[at].link;
    std::size_t begin = at, end = at;
    while (begin > 0 && m_Styles[begin - 1].link == link) --begin;
    while (end < m_Styles.size() && m_Styles[end].link == link) ++end;
    return Trimmed(begin, end).width <= maxWidth;
  }

  Line Trimmed(std::size_t begin, std::size_t end) const {
    while (end > begin && m_Text[end - 1] == U' ') --end;
    return {begin, end, Width(begin, end)};
  }

  std::u32string_view m_Text;
  std::span<const RichText::Style> m_Styles;
  Typeface m_Typeface;
  Fonts& m_Fonts;
};

// The narrowest breaking of a text into as many lines as `lines`, so that no line is left with a word
// or two while the others are full: the lines come out of nearly even length. Of the breakings into as many
// lines, from that one up to the room there is, the one that cuts fewest words wins, the narrowest of equals.
std::vector<Line> Balanced(const LineBreaker& breaker, std::vector<Line> lines, float room) {
  constexpr int kSteps = 12;
  constexpr int kWiderTries = 16;
  const std::size_t count = lines.size();
  float widest = std::ranges::max(lines, {}, &Line::width).width;
  const float full = std::max(widest, room);
  float narrowest = widest / static_cast<float>(count);
  for (int step = 0; step < kSteps && widest - narrowest > 0.01f; ++step) {
    const float middle = (widest + narrowest) / 2;
    std::vector<Line> tried = breaker.Break(middle);
    if (tried.size() <= count) {
      widest = middle;
      lines = std::move(tried);
    } else {
      narrowest = middle;
    }
  }
  int cost = breaker.BreaksCost(lines);
  for (int wider = 1; wider <= kWiderTries && cost > 0; ++wider) {
    std::vector<Line> tried =
        breaker.Break(widest + (full - widest) * static_cast<float>(wider) / kWiderTries);
    const int triedCost = breaker.BreaksCost(tried);
    if (tried.size() <= count && triedCost < cost) {
      cost = triedCost;
      lines = std::move(tried);
    }
  }
  return lines;
}

// A word alone on the last line of a paragraph takes a word of the line above with it, so that a text at one
// side keeps its lines full and ends on a few words rather than one.
std::vector<Line> WithoutLoneLastWords(const LineBreaker& breaker, std::vector<Line> lines) {
  for (std::size_t last = 1; last < lines.size(); ++last) {
    const Line& above = lines[last - 1];
    if (!breaker.EndsParagraph(lines[last]) || breaker.ParagraphBreakBetween(above, lines[last]) ||
        !breaker.IsOneWord(lines[last]))
      continue;
    std::vector<Line> tail = breaker.BreakNarrower(above, lines[last]);
    if (tail.size() != 2 || breaker.IsOneWord(tail[0])) continue;
    lines[last - 1] = tail[0];
    lines[last] = tail[1];
  }
  return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, float lineSpacing) {
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * lineSpacing};
}

}  // namespace

TextLayout TextLayout::Make(const RichText& text, const TextStyle& style, const Rect& bounds, Fonts& fonts) {
  if (text.characters.empty() || style.size <= 0) return {};

  const LineBreaker breaker(text, style.typeface, fonts);
  const Vec2 room = bounds.Size() + Vec2{kSlack, kSlack};
  const auto lineRoom = [&](float fontSize) { return (room.x - kSlack / 2) / fontSize; };
  const float smallest = style.size * std::clamp(style.minScale, 0.05f, 1.0f);

  TextLayout layout{.fontSize = style.size};
  std::vector<Line> lines;
  while (true) {
    if (style.wraps || lines.empty()) {
      lines = breaker.Break(style.wraps ? lineRoom(layout.fontSize) : std::numeric_limits<float>::max());
    }
    layout.size = SizeOf(lines, style.lineSpacing) * layout.fontSize;
    layout.fits = layout.size.x <= room.x && layout.size.y <= room.y;
    if (layout.fits || layout.fontSize <= smallest) break;
    layout.fontSize = std::max(smallest, layout.fontSize * kShrinkStep);
  }
  // A centred text reads best in lines of even length. One that starts at one side reads better with full
  // lines, and only its last one short, but not down to a single word.
  if (style.wraps && lines.size() > 1) {
    const bool isCentred = style.alignment.x == 0.5f;
    lines = isCentred ? Balanced(breaker, std::move(lines), lineRoom(layout.fontSize))
                      : WithoutLoneLastWords(breaker, std::move(lines));
    layout.size = SizeOf(lines, style.lineSpacing) * layout.fontSize;
  }

  const float em = layout.fontSize;
  const float capHeight = fonts.CapHeight(style.typeface) * em;
  float top = bounds.At(style.alignment).y + layout.size.y * (1 - style.alignment.y);
  for (const Line& line : lines) {
    float left = bounds.At(style.alignment).x - line.width * em * style.alignment.x;
    for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
      while (end < line.end && text.styles[end] == text.styles[begin]) ++end;
      const float width =
          (end - begin == line.end - line.begin ? line.width : breaker.Width(begin, end)) * em;
      layout.runs.push_back({text.characters.substr(begin, end - begin), text.styles[begin],
                             Rect{{left, top - em}, {left + width, top}}, top - (em + capHeight) / 2});
      left += width;
    }
    top -= style.lineSpacing * em;
  }
  return layout;
}

}  // namespace sumweave
