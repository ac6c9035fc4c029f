#pragma once
// A keyed bag of union objects: attribute values of the kinds integer, float and
// text, stored and read by a key. Reading a missing key, or a key through the view of
// another kind, gives that view's default, never an error or a conversion. The
// manager owns the unions it holds.

#include <memory>
#include <string>
#include <unordered_map>

#include "lang/Exceptions.h"
#include "library/KeyHash.h"
#include "library/Union.h"

namespace Korvo {

template <class T>
class UnionAttributeManager {
public:
    int32_t GetInt(const T& key) const {
        const IUnion* u = GetAttribute(key);
        return u ? u->IntValue() : 0;
    }
    float GetFloat(const T& key) const {
        const IUnion* u = GetAttribute(key);
        return u ? u->FloatValue() : 0.0f;
    }
    std::string GetString(const T& key) const {
        const IUnion* u = GetAttribute(key);
        return u ? u->StringValue() : std::string();
    }
    // The entry, or null; valid until it is removed.
    IUnion* GetAttribute(const T& key) const {
        auto it = attributes.find(key);
        return it == attributes.end() ? nullptr : it->second.get();
    }

    // The entry when present (of whatever kind); otherwise a new union of the asked
    // kind holding its default, added under key.
    IUnion& GetOrCreateInt(const T& key) { return GetOrCreate<IntUnion>(key); }
    IUnion& GetOrCreateFloat(const T& key) { return GetOrCreate<FloatUnion>(key); }
    IUnion& GetOrCreateString(const T& key) { return GetOrCreate<StringUnion>(key); }

    // Adds (and takes over) `attribute`; a key already present raises ArgumentException
    // ("An item with the same key has already been added."), a null union ArgumentNullException.
    void AddAttribute(const T& key, std::unique_ptr<IUnion> attribute) {
        if (!attribute) throw lang::ArgumentNullException("union");
        detail::CheckKey(key);
        if (attributes.count(key) > 0)
            throw lang::ArgumentException("An item with the same key has already been added.", "key");
        attributes.emplace(key, std::move(attribute));
    }
    // Adds a union holding the value when the key is absent; a present key keeps its
    // entry, whatever its kind.
    void AddAttribute(const T& key, int32_t value) { AddIfAbsent<IntUnion>(key, value); }
    void AddAttribute(const T& key, float value) { AddIfAbsent<FloatUnion>(key, value); }
    void AddAttribute(const T& key, std::string value) { AddIfAbsent<StringUnion>(key, std::move(value)); }
    void AddAttribute(const T& key, const char* value) { AddAttribute(key, std::string(value ? value : "")); }

    // Removes the entry when present.
    void RemoveAttribute(const T& key) { attributes.erase(key); }
    void Clear() { attributes.clear(); }
    int32_t Count() const { return static_cast<int32_t>(attributes.size()); }

private:
    template <class U>
    IUnion& GetOrCreate(const T& key) {
        detail::CheckKey(key);
        auto it = attributes.find(key);
        if (it != attributes.end()) return *it->second;
        return *attributes.emplace(key, std::make_unique<U>()).first->second;
    }
    template <class U, class V>
    void AddIfAbsent(const T& key, V&& value) {
        detail::CheckKey(key);
        if (attributes.count(key) == 0) attributes.emplace(key, std::make_unique<U>(std::forward<V>(value)));
    }

    std::unordered_map<T, std::unique_ptr<IUnion>, detail::KeyHash<T>, detail::KeyEqual<T>> attributes;
};

}  // namespace Korvo
