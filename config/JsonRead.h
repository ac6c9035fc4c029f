#pragma once
// The reading conventions shared by every record reader. Each Read* takes one
// JSON value and either returns it in its stored form or throws a
// TableLoadException saying what was expected; the callers add the field path.
// There is no coercion: a number never reads as a string, nor "5" as a number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/Json.h"
#include "config/OrderedMap.h"
#include "config/TableLoadException.h"

namespace cfg::detail {

// Throws the serialization error "expected <what>, found <kind of value>"; value may be null (key absent).
[[noreturn]] void ThrowExpected(const char* what, const Json* value);
// Throws the serialization error for a required key that is absent.
[[noreturn]] void ThrowMissing(const char* key);
// Throws the duplicate-key error naming the key's text.
[[noreturn]] void ThrowDuplicate(const std::string& keyText);

// The deepest nesting of arrays and objects a table text may have. Table rows nest a few
// levels (row, record, list, value record, pair); the limit keeps a hostile text from
// exhausting the stack of whatever walks the parsed value.
inline constexpr std::size_t kMaxJsonDepth = 128;

// Where a JSON text first nests deeper than a limit: the byte offset of the opening bracket,
// and the row (0-based element or member of the root) it lies in, when it lies in one.
struct ExcessNesting {
    std::size_t offset = 0;
    std::optional<std::size_t> row;
};
// Scans `text` (strings and their escapes skipped) for arrays and objects nested deeper
// than `maxDepth`. Malformed text is left for the parser to report.
std::optional<ExcessNesting> FindExcessNesting(std::string_view text, std::size_t maxDepth);

// int field: a JSON number truncated toward zero; out-of-range values clamp, NaN reads as 0.
inline int32_t ReadInt(const Json& v) {
    switch (v.type()) {
        case Json::value_t::number_integer: {
            const int64_t n = v.get_ref<const Json::number_integer_t&>();
            if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
            if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(n);
        }
        case Json::value_t::number_unsigned: {
            const uint64_t n = v.get_ref<const Json::number_unsigned_t&>();
            if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return std::numeric_limits<int32_t>::max();
            return static_cast<int32_t>(n);
        }
        case Json::value_t::number_float: {
            const double d = std::trunc(v.get_ref<const Json::number_float_t&>());
            if (std::isnan(d)) return 0;
            if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
            if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(d);
        }
        default:
            ThrowExpected("a number", &v);
    }
}

// Throws the serialization error for a number that no 32-bit float holds.
[[noreturn]] void ThrowFloatRange(double value);

// float field: a JSON number as a 32-bit float (rounded to the nearest); a finite number
// beyond the float range fails rather than becoming an infinity.
inline float ReadFloat(const Json& v) {
    switch (v.type()) {
        case Json::value_t::number_float: {
            const double d = v.get_ref<const Json::number_float_t&>();
            const float f = static_cast<float>(d);
            if (std::isinf(f) && std::isfinite(d)) ThrowFloatRange(d);
            return f;
        }
        case Json::value_t::number_integer:
            return static_cast<float>(v.get_ref<const Json::number_integer_t&>());
        case Json::value_t::number_unsigned:
            return static_cast<float>(v.get_ref<const Json::number_unsigned_t&>());
        default:
            ThrowExpected("a number", &v);
    }
}

inline bool ReadBool(const Json& v) {
    if (!v.is_boolean()) ThrowExpected("true or false", &v);
    return v.get_ref<const Json::boolean_t&>();
}

inline std::string ReadString(const Json& v) {
    if (!v.is_string()) ThrowExpected("a string", &v);
    return v.get_ref<const Json::string_t&>();
}

// optional string field: a string, or no value for null or an absent key (value == nullptr).
inline std::optional<std::string> ReadOptString(const Json* v) {
    if (v == nullptr || v->is_null()) return std::nullopt;
    if (!v->is_string()) ThrowExpected("a string or null", v);
    return v->get_ref<const Json::string_t&>();
}

// enumeration field: read as an int; a value that names no member is kept as it is.
template <class E>
E ReadEnum(const Json& v) {
    static_assert(std::is_enum_v<E>);
    return static_cast<E>(ReadInt(v));
}

// Value records and records are read by their constructor from a JSON object.
template <class T>
T ReadBean(const Json& v) {
    return T(v);
}

// array and list fields: one element per JSON element, in order, reserved up front.
template <class F>
auto ReadVector(const Json& v, F&& readElement) {
    using T = std::decay_t<decltype(readElement(v))>;
    if (!v.is_array()) ThrowExpected("an array", &v);
    const auto& elements = v.get_ref<const Json::array_t&>();
    std::vector<T> out;
    out.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        try {
            out.push_back(readElement(elements[i]));
        } catch (TableLoadException& e) {
            e.PrependIndex(i);
            throw;
        }
    }
    return out;
}

// map field: an array of [key, value] pairs; a repeated key raises the duplicate-key error.
template <class FK, class FV>
auto ReadMap(const Json& v, FK&& readKey, FV&& readValue) {
    using K = std::decay_t<decltype(readKey(v))>;
    using V = std::decay_t<decltype(readValue(v))>;
    if (!v.is_array()) ThrowExpected("an array of [key, value] pairs", &v);
    const auto& pairs = v.get_ref<const Json::array_t&>();
    OrderedMap<K, V> out;
    out.EnsureCapacity(static_cast<int32_t>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        try {
            const Json& pair = pairs[i];
            if (!pair.is_array() || pair.size() != 2) ThrowExpected("a [key, value] pair", &pair);
            K key = [&] {
                try {
                    return readKey(pair[0]);
                } catch (TableLoadException& e) {
                    e.PrependIndex(0);
                    throw;
                }
            }();
            V value = [&] {
                try {
                    return readValue(pair[1]);
                } catch (TableLoadException& e) {
                    e.PrependIndex(1);
                    throw;
                }
            }();
            if (!out.TryAdd(key, std::move(value))) ThrowDuplicate(pair[0].dump());
        } catch (TableLoadException& e) {
            e.PrependIndex(i);
            throw;
        }
    }
    return out;
}

// Reads the fields of one JSON object. Fields are usually written in schema order, so the
// lookup first tries the member after the previous hit and only then searches.
class ObjectReader {
public:
    explicit ObjectReader(const Json& object) {
        if (!object.is_object()) ThrowExpected("an object", &object);
        members_ = &object.get_ref<const Json::object_t&>();
    }

    // The value under key, or nullptr when the key is absent.
    const Json* Find(std::string_view key) {
        const auto begin = members_->begin();
        const std::size_t count = members_->size();
        if (next_ < count && (begin + static_cast<std::ptrdiff_t>(next_))->first == key) {
            return &(begin + static_cast<std::ptrdiff_t>(next_++))->second;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const auto it = begin + static_cast<std::ptrdiff_t>(i);
            if (it->first == key) {
                next_ = i + 1;
                return &it->second;
            }
        }
        return nullptr;
    }

    // A required field: absent fails; a failure inside read gets the key prepended to its path.
    template <class F>
    auto Required(const char* key, F&& read) {
        const Json* value = Find(key);
        if (value == nullptr) ThrowMissing(key);
        try {
            return read(*value);
        } catch (TableLoadException& e) {
            e.PrependField(key);
            throw;
        }
    }

    // An optional string field (absent or null gives no value).
    std::optional<std::string> OptionalString(const char* key) {
        const Json* value = Find(key);
        try {
            return ReadOptString(value);
        } catch (TableLoadException& e) {
            e.PrependField(key);
            throw;
        }
    }

private:
    const Json::object_t* members_ = nullptr;
    std::size_t next_ = 0;
};

}  // namespace cfg::detail
