#pragma once

#include <map>

namespace sf {

/// Pairs keys with integer tags, for interfaces that can carry a number but not the key.
template <typename Key>
class BiMap {
public:
    /// Returns a new tag for the key. A key that is added again keeps its earlier tags too.
    int add(const Key& key) {
        tags_.try_emplace(key, nextTag_);
        keys_.try_emplace(nextTag_, key);
        return nextTag_++;
    }

    const Key& getKey(int tag) const { return keys_.at(tag); }
    /// The first tag that the key was given.
    int getTag(const Key& key) const { return tags_.at(key); }

private:
    int nextTag_ = 0;
    std::map<Key, int> tags_;
    std::map<int, Key> keys_;
};

} // namespace sf
