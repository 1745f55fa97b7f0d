#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sumweave {

// A small map that lists its entries in the order they were added. Look-ups are linear, and adding or
// erasing an entry invalidates pointers to the others.
template <class Key, class Value>
class InsertionMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  InsertionMap() = default;
  InsertionMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // The key's value, or null.
  Value* Find(const auto& key) { return FindIn(m_Entries, key); }
  const Value* Find(const auto& key) const { return FindIn(m_Entries, key); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }
  Value GetOr(const auto& key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // The key's value, which is added at the end with its default when missing.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return m_Entries.emplace_back(key, Value()).second;
  }
  // Adds or replaces; a replaced entry keeps its place.
  void Set(Key key, Value value) {
    if (Value* old = Find(key)) {
      *old = std::move(value);
    } else {
      m_Entries.emplace_back(std::move(key), std::move(value));
    }
  }
  // Adds unless the key is there already, and tells whether it did.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    m_Entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  bool Erase(const auto& key) {
    const auto entry = std::ranges::find_if(m_Entries, [&](const auto& each) { return each.first == key; });
    if (entry == m_Entries.end()) return false;
    m_Entries.erase(entry);
    return true;
  }

  void clear() { m_Entries.clear(); }
  bool empty() const { return m_Entries.empty(); }
  size_t size() const { return m_Entries.size(); }
  iterator begin() { return m_Entries.begin(); }
  iterator end() { return m_Entries.end(); }
  const_iterator begin() const { return m_Entries.begin(); }
  const_iterator end() const { return m_Entries.end(); }

  bool operator==(const InsertionMap&) const = default;

 private:
  static auto FindIn(auto& entries, const auto& key) {
    const auto entry = std::ranges::find_if(entries, [&](const auto& each) { return each.first == key; });
    return entry == entries.end() ? nullptr : &entry->second;
  }

  std::vector<value_type> m_Entries;
};

}  // namespace sumweave
