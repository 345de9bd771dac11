#pragma once

#include <list>
#include <map>
#include <utility>

namespace sorvane {

/// A table that is walked in the order its keys were added. Entries stay where they are while others come and go.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<const K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) { AddAll(initial); }
  OrderedMap(const OrderedMap& other) { AddAll(other.entries); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) *this = OrderedMap(other);
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  ~OrderedMap() = default;

  /// Adds the entry unless its key is taken; says whether it did.
  bool Add(const K& key, V value) {
    if (Contains(key)) return false;
    index.emplace(key, entries.emplace(entries.end(), key, std::move(value)));
    return true;
  }

  bool Remove(const K& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    const auto entry = found->second;
    index.erase(found);
    entries.erase(entry);
    return true;
  }

  /// The value, or null.
  V* Find(const K& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  /// A copy of the value, or an empty one: the way to look up pointers and references.
  V Get(const K& key) const {
    const V* value = Find(key);
    return value ? *value : V{};
  }

  /// The value; throws when the key is missing.
  V& At(const K& key) { return index.at(key)->second; }
  const V& At(const K& key) const { return index.at(key)->second; }

  /// The value, added empty when the key is missing.
  V& operator[](const K& key) {
    if (!Contains(key)) Add(key, V{});
    return At(key);
  }

  bool Contains(const K& key) const { return index.contains(key); }
  void Clear() {
    index.clear();
    entries.clear();
  }

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  template <class Entries>
  void AddAll(const Entries& source) {
    for (const auto& [key, value] : source) Add(key, value);
  }

  std::list<Entry> entries;
  std::map<K, typename std::list<Entry>::iterator> index;
};

}  // namespace sorvane
