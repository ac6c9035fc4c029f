#pragma once
// A std::unordered_map that keeps the nodes of erased entries and builds later
// entries in them: a map whose entries come and go (the world's tag lists, one
// entry per pooled actor's life) stops allocating once warm. Only the operations
// the world uses; erase resets the mapped value before the node is kept.

#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class RecycledMap {
    using Map = std::unordered_map<K, V>;

public:
    using key_type = K;
    using mapped_type = V;
    using iterator = typename Map::iterator;

    iterator find(const K& key) { return map_.find(key); }
    iterator begin() { return map_.begin(); }
    iterator end() { return map_.end(); }
    std::size_t size() const { return map_.size(); }

    V& operator[](const K& key) {
        if (auto it = map_.find(key); it != map_.end()) return it->second;
        if (spare_.empty()) return map_[key];
        typename Map::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        return map_.insert(std::move(node)).position->second;
    }
    void erase(iterator it) {
        typename Map::node_type node = map_.extract(it);
        node.mapped() = V();
        spare_.push_back(std::move(node));
    }
    void clear() {
        while (!map_.empty())
            erase(map_.begin());
    }

private:
    Map map_;
    std::vector<typename Map::node_type> spare_;
};
