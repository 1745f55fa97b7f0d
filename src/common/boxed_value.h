#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sumweave {

class BoxedList;

// One loosely typed value, or nothing: an event's payload or a popup's parameter. It reads back only as the
// type that went in, except that every text is kept as std::string and every callable without arguments as
// std::function<void()>.
class BoxedValue {
 public:
  BoxedValue() = default;
  BoxedValue(std::nullptr_t) {}
  template <class T>
  requires(!std::same_as<T, BoxedValue> && !std::same_as<T, BoxedList>) BoxedValue(T value) {
    if constexpr (std::convertible_to<T, std::string_view>) {
      m_Value = std::string(value);
    } else if constexpr (std::invocable<T&>) {
      m_Value = std::function<void()>(std::move(value));
    } else {
      m_Value = std::move(value);
    }
  }

  bool HasValue() const { return m_Value.has_value(); }

  // Nothing when the value is of another type.
  template <class T>
  std::optional<T> As() const {
    const T* value = std::any_cast<T>(&m_Value);
    return value ? std::optional<T>(*value) : std::nullopt;
  }

 private:
  std::any m_Value;
};

// Loosely typed values read by position: {RankType::Battle, true, [] { ... }}.
class BoxedList {
 public:
  BoxedList() = default;
  BoxedList(std::initializer_list<BoxedValue> values) : m_Values(values) {}

  size_t size() const { return m_Values.size(); }
  bool empty() const { return m_Values.empty(); }

  // Nothing when the position is missing or holds another type.
  template <class T>
  std::optional<T> Get(size_t index) const {
    return index < m_Values.size() ? m_Values[index].As<T>() : std::nullopt;
  }
  // The callback at the position; an empty function when there is none.
  std::function<void()> GetAction(size_t index) const {
    return Get<std::function<void()>>(index).value_or(nullptr);
  }

 private:
  std::vector<BoxedValue> m_Values;
};

}  // namespace sumweave
