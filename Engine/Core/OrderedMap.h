#pragma once
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that walks its entries in the order in which their keys were first added. Replacing the
// value of a present key keeps its place; Remove closes the gap (later entries move up).
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const K& key) const { return index_.count(key) != 0; }

  // Adds at the end, or replaces the value in place when the key is present.
  V& Set(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second = std::move(value);
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  // Adds a new key; a present key is an error, as a dictionary's Add is.
  void Add(const K& key, V value) {
    if (contains(key)) throw std::invalid_argument("an item with the same key has already been added");
    Set(key, std::move(value));
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
