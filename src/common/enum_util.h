#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Member names of scoped enumerations that number their members 0, 1, 2... without gaps. Many names are data
// (template paths, terms, stored keys), and taking them from the compiler leaves no second list to keep true.
namespace sumweave {
namespace detail {

// The signature ends in "Member = ns::Type::Name]", or in "Member = (ns::Type)7]" past the last member.
template <auto Member>
constexpr auto MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, size_t Count = 0>
constexpr size_t CountMembers() {
  if constexpr (MemberName<static_cast<Enum>(Count)>().empty()) {
    return Count;
  } else {
    return CountMembers<Enum, Count + 1>();
  }
}

template <class Enum>
inline constexpr auto kMemberNames = []<size_t... Index>(std::index_sequence<Index...>) {
  return std::array{MemberName<static_cast<Enum>(Index)>()...};
}
(std::make_index_sequence<CountMembers<Enum>()>());

}  // namespace detail

// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto& names = detail::kMemberNames<Enum>;
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::string_view();
}

// Every member, in ascending order.
template <class Enum>
constexpr auto EnumMembers() {
  std::array<Enum, detail::CountMembers<Enum>()> members{};
  for (size_t i = 0; i < members.size(); ++i) members[i] = static_cast<Enum>(i);
  return members;
}

template <class Enum>
constexpr std::optional<Enum> EnumFromInt(int number) {
  if (number < 0 || static_cast<size_t>(number) >= detail::CountMembers<Enum>()) return std::nullopt;
  return static_cast<Enum>(number);
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (const Enum member : EnumMembers<Enum>()) {
    if (EnumName(member) == name) return member;
  }
  return std::nullopt;
}

}  // namespace sumweave
