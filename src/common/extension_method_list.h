#pragma once

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

// Random picks, orders and combinations of lists.
namespace sumweave::ExtensionMethodList {

// Every element leaves its place.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Rng().Range(0, i)]);
}

// -1 for an empty list.
template <class T>
int RandomIndex(const std::vector<T>& list) {
  return list.empty() ? -1 : Rng().Range(0, static_cast<int>(list.size()));
}

// The type's default value for an empty list.
template <class T>
T RandomItem(std::vector<T>& list, bool remove = false) {
  const int index = RandomIndex(list);
  if (index < 0) return T();
  T item = list[index];
  if (remove) list.erase(list.begin() + index);
  return item;
}

// Up to `count` distinct indices, in random order.
template <class T>
std::vector<int> RandomIndexList(const std::vector<T>& list, int count) {
  const auto size = static_cast<int>(list.size());
  count = std::clamp(count, 0, size);
  std::vector<int> indices(size);
  std::iota(indices.begin(), indices.end(), 0);
  for (int i = 0; i < count; ++i) std::swap(indices[i], indices[Rng().Range(i, size)]);
  indices.resize(count);
  return indices;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

// Every choice of `count` elements, earlier positions first; the whole list if it has no more than that.
template <class T>
std::vector<std::vector<T>> Combination(const std::vector<T>& list, int count) {
  std::vector<bool> isChosen(list.size());
  std::fill_n(isChosen.begin(), std::clamp(count, 0, static_cast<int>(list.size())), true);
  std::vector<std::vector<T>> choices;
  do {
    std::vector<T>& choice = choices.emplace_back();
    for (size_t i = 0; i < list.size(); ++i) {
      if (isChosen[i]) choice.push_back(list[i]);
    }
  } while (std::prev_permutation(isChosen.begin(), isChosen.end()));
  return choices;
}

// -1, 0 or 1: the text with fewer characters first, then by character code.
int Compare(std::string_view s1, std::string_view s2);
// By Compare, ascending when `isForward`.
void Sort(std::vector<std::string>& list, bool isForward);
// The number of characters, with `addSpace` counting one between neighbours.
int Total(const std::vector<std::string>& list, bool addSpace = false);

}  // namespace sumweave::ExtensionMethodList
