#pragma once
// The record dictionary of one design table: records by int key, enumerated in table
// order (the order rows were first stored), which several managers rely on.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class RefCache {
public:
    using Entry = std::pair<int, T>;  // key, record
    using const_iterator = typename std::vector<Entry>::const_iterator;

    const T* Find(int key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(int key) const { return index_.count(key) != 0; }
    // A record stored again under a key it already has replaces the old one in its place.
    void Set(int key, T record) {
        auto [it, added] = index_.emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, std::move(record));
        else
            entries_[it->second].second = std::move(record);
    }
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, std::size_t> index_;
};
