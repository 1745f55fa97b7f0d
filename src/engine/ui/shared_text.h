#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sumweave {

// An unchanging text, shared by the layout that made it and by every draw command that shows it, so that a
// frame copies no string. Two are equal when they hold the same characters.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::u32string text) : m_Text(std::make_shared<const std::u32string>(std::move(text))) {}
  SharedText(const char32_t* text) : SharedText(std::u32string(text)) {}

  const std::u32string& Get() const { return m_Text ? *m_Text : Empty(); }
  operator std::u32string_view() const { return Get(); }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.m_Text == b.m_Text || a.Get() == b.Get();
  }

 private:
  static const std::u32string& Empty() {
    static const std::u32string empty;
    return empty;
  }

  std::shared_ptr<const std::u32string> m_Text;
};

}  // namespace sumweave
