#pragma once
// DataStrategyText: the stored form of save records, one JSON object per record, written
// without white space between tokens and read back by the same rules.
//
//   record, nested object   {"name":value,...}, members in the order SaveMembers() lists them
//   text                    JSON string; an absent optional text is null
//   whole number, enum      JSON number (an enumeration by its integer value)
//   float, double           the shortest text that reads back to the same value, always with a
//                           decimal point or exponent (1 is "1.0"); NaN and the infinities as
//                           the strings "NaN", "Infinity", "-Infinity"
//   flag                    true / false
//   list, fixed array       JSON array (an array of arrays for nested arrays)
//   map, sorted map         JSON object keyed by the key's text (an integer key in decimal)
//   date and time           ISO 8601 "yyyy-MM-ddTHH:mm:ss[.fraction]" followed by "Z" (UTC),
//                           the offset (local, "+08:00") or nothing (unspecified kind)
//   optional record         null when absent
//
// A record kind lists its stored members in declaration order:
//   static constexpr auto SaveMembers() {
//       return std::tuple{KORVO_SAVE_FIELD(MyRecord, count), KORVO_SAVE_PROPERTY(MyRecord, IsValid)};
//   }
// A property (a const member function) is written and never read.
//
// Reading: members missing from the text keep the values the record was made with; members
// the record does not declare are ignored (also "$type": the reader only ever makes the kinds
// the record declares, whatever a text names); lists, arrays and maps are replaced by what
// the text holds, never appended to. Anything else that does not fit (not JSON, a string
// where a number belongs, a number out of range, a fixed array too long for its slots) throws
// ReadError naming the member path ("taskRecordDatas[2].TaskId"). So does a text beyond the
// reader's bounds: longer than kMaxTextBytes, nested deeper than kMaxDepth (the tables' own
// limit), or with a string longer than kMaxStringBytes. Parsing takes time linear in the
// text (an object's members are appended as read; a repeated name keeps its last value).
//
// Writing appends to a caller's text and allocates nothing beyond it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "lang/DateTime.h"
#include "lang/Dictionary.h"
#include "lang/Exceptions.h"

namespace DataStrategyText {

using Json = nlohmann::ordered_json;  // member order kept: maps read back in stored order

// The reader's bounds (see above): a stored record is a few kilobytes; these leave room for
// thousands of times that while keeping a damaged or hostile text from exhausting the stack
// or the memory of the game at every start.
inline constexpr std::size_t kMaxTextBytes = 16u << 20;
inline constexpr std::size_t kMaxStringBytes = 1u << 20;
inline constexpr std::size_t kMaxDepth = 128;

// A stored member: a data member of C under its name.
template <class C, class M>
struct Field {
    std::string_view name;
    M C::*member;
};

// A written-only member: a const member function of C under its name.
template <class C, class R>
struct Property {
    std::string_view name;
    R (C::*getter)() const;
};

// `member` may be declared in a base of C.
template <class C, class M, class B>
requires std::is_base_of_v<B, C>
constexpr Field<C, M> MakeField(std::string_view name, M B::*member) {
    return {name, static_cast<M C::*>(member)};
}
template <class C, class R>
constexpr Property<C, R> MakeProperty(std::string_view name, R (C::*getter)() const) {
    return {name, getter};
}

#define KORVO_SAVE_FIELD(Class, member) ::DataStrategyText::MakeField<Class>(#member, &Class::member)
#define KORVO_SAVE_PROPERTY(Class, name) ::DataStrategyText::MakeProperty<Class>(#name, &Class::name)

// A text that does not read into the record: Where() is the member path ("" for the whole
// text), Reason() what was wrong.
class ReadError : public lang::FormatException {
public:
    ReadError(std::string where, std::string reason);
    const std::string& Where() const { return where_; }
    const std::string& Reason() const { return reason_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // Puts a member name or a list index in front of the path (on the way out).
    void PrefixMember(std::string_view name);
    void PrefixIndex(std::size_t index);

private:
    void Compose();
    std::string where_;
    std::string reason_;
    std::string message_;
};

// The member list of a kind that another area owns, given beside it by whoever stores it:
//   template <> struct DataStrategyText::ExternalMembers<ResSave> {
//       static constexpr auto SaveMembers() { return std::tuple{...}; }
//   };
template <class T>
struct ExternalMembers;

// A kind with a member list, its own or an external one.
template <class T>
concept Record = requires {
    T::SaveMembers();
}
|| requires {
    ExternalMembers<T>::SaveMembers();
};

template <Record T>
constexpr auto MembersOf() {
    if constexpr (requires { T::SaveMembers(); })
        return T::SaveMembers();
    else
        return ExternalMembers<T>::SaveMembers();
}

// The writer's output: a growing character buffer whose appends are inlined (a string's
// single-character appends are calls into the library, which cost the writer half its time).
class TextBuffer {
public:
    TextBuffer& operator+=(char c) {
        if (size_ == data_.size()) Grow(1);
        data_[size_++] = c;
        return *this;
    }
    TextBuffer& operator+=(std::string_view text) {
        append(text.data(), text.data() + text.size());
        return *this;
    }
    void append(const char* begin, const char* end) {
        const std::size_t n = static_cast<std::size_t>(end - begin);
        if (size_ + n > data_.size()) Grow(n);
        std::copy(begin, end, data_.data() + size_);
        size_ += n;
    }
    std::string_view View() const { return {data_.data(), size_}; }
    void clear() { size_ = 0; }

private:
    void Grow(std::size_t more) {
        data_.resize(std::max({data_.size() * 2, size_ + more, std::size_t{256}}));
    }
    std::vector<char> data_;
    std::size_t size_ = 0;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class K, class V, class H, class E>
struct IsMap<lang::Dictionary<K, V, H, E>> : std::true_type {
    using Key = K;
    using Value = V;
};

template <class T>
inline constexpr bool kAlwaysFalse = false;

// Leaves of the writer (DataStrategyText.cpp).
void AppendString(TextBuffer& out, std::string_view text);
void AppendInteger(TextBuffer& out, int64_t value);
void AppendUnsigned(TextBuffer& out, uint64_t value);
void AppendFloat(TextBuffer& out, float value);
void AppendDouble(TextBuffer& out, double value);
void AppendDateTime(TextBuffer& out, const lang::DateTime& value);

// Leaves of the reader; they throw ReadError with an empty path.
int64_t ReadInteger(const Json& node, int64_t min, int64_t max);
uint64_t ReadUnsigned(const Json& node, uint64_t max);
double ReadNumber(const Json& node);
// A number as a float: a finite number beyond the float range is refused, not made infinite.
float ReadFloatNumber(const Json& node);
const std::string& ReadText(const Json& node);
lang::DateTime ReadDateTime(const Json& node);
int64_t ReadIntegerKey(const std::string& key, int64_t min, int64_t max);
[[noreturn]] void Mismatch(const Json& node, const char* expected);
Json Parse(std::string_view text);

template <class I>
I ReadInt(const Json& node) {
    if constexpr (std::is_unsigned_v<I>)
        return static_cast<I>(ReadUnsigned(node, std::numeric_limits<I>::max()));
    else
        return static_cast<I>(
            ReadInteger(node, std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
}

template <class T>
void WriteValue(TextBuffer& out, const T& value);
template <class T>
void ReadValue(const Json& node, T& value);

template <class K>
void WriteKey(TextBuffer& out, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        AppendString(out, key);
    } else if constexpr (std::is_enum_v<K>) {
        out += '"';
        AppendInteger(out, static_cast<int64_t>(key));
        out += '"';
    } else if constexpr (std::is_integral_v<K> && std::is_signed_v<K>) {
        out += '"';
        AppendInteger(out, key);
        out += '"';
    } else if constexpr (std::is_integral_v<K>) {
        out += '"';
        AppendUnsigned(out, key);
        out += '"';
    } else {
        static_assert(kAlwaysFalse<K>, "a map key is a text, an integer or an enumeration");
    }
}

template <class K>
K ReadKey(const std::string& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        using U = std::underlying_type_t<K>;
        return static_cast<K>(
            ReadIntegerKey(key, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    } else {
        static_assert(std::is_integral_v<K> && std::is_signed_v<K>,
                      "a map key is a text or a signed integer");
        return static_cast<K>(
            ReadIntegerKey(key, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
    }
}

// A member's name and colon (names are identifiers of the source: nothing to escape).
inline void AppendName(TextBuffer& out, std::string_view name, bool& first) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += "\":";
}

template <class C, class M>
void WriteMember(TextBuffer& out, const C& record, const Field<C, M>& field, bool& first) {
    AppendName(out, field.name, first);
    WriteValue(out, record.*(field.member));
}

template <class C, class R>
void WriteMember(TextBuffer& out, const C& record, const Property<C, R>& property, bool& first) {
    AppendName(out, property.name, first);
    WriteValue(out, (record.*(property.getter))());
}

template <class C, class M>
void ReadMember(const Json& object, C& record, const Field<C, M>& field) {
    const auto found = object.find(field.name);
    if (found == object.end()) return;
    try {
        ReadValue(*found, record.*(field.member));
    } catch (ReadError& e) {
        e.PrefixMember(field.name);
        throw;
    }
}

template <class C, class R>
void ReadMember(const Json&, C&, const Property<C, R>&) {}

template <Record T>
void WriteRecord(TextBuffer& out, const T& record) {
    static constexpr auto kMembers = MembersOf<T>();
    out += '{';
    bool first = true;
    std::apply([&](const auto&... member) { (WriteMember(out, record, member, first), ...); }, kMembers);
    out += '}';
}

template <Record T>
void ReadRecord(const Json& node, T& record) {
    static constexpr auto kMembers = MembersOf<T>();
    if (!node.is_object()) Mismatch(node, "an object");
    std::apply([&](const auto&... member) { (ReadMember(node, record, member), ...); }, kMembers);
}

template <class T>
void WriteValue(TextBuffer& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (std::is_same_v<T, lang::DateTime>) {
        AppendDateTime(out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(out, *value);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            WriteValue(out, element);
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& entry : value) {
            if (!first) out += ',';
            first = false;
            WriteKey(out, entry.first);
            out += ':';
            WriteValue(out, entry.second);
        }
        out += '}';
    } else if constexpr (Record<T>) {
        WriteRecord(out, value);
    } else {
        static_assert(kAlwaysFalse<T>, "this kind has no stored form");
    }
}

template <class T>
void ReadValue(const Json& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) Mismatch(node, "true or false");
        value = node.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInt<std::underlying_type_t<T>>(node));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInt<T>(node);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloatNumber(node);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadNumber(node));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.is_null() ? std::string() : ReadText(node);
    } else if constexpr (std::is_same_v<T, lang::DateTime>) {
        value = ReadDateTime(node);
    } else if constexpr (IsOptional<T>::value) {
        if (node.is_null()) {
            value.reset();
        } else {
            value.emplace();
            ReadValue(node, *value);
        }
    } else if constexpr (IsVector<T>::value) {
        value.clear();
        if (node.is_null()) return;
        if (!node.is_array()) Mismatch(node, "an array");
        value.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            typename T::value_type element{};
            try {
                ReadValue(node[i], element);
            } catch (ReadError& e) {
                e.PrefixIndex(i);
                throw;
            }
            value.push_back(std::move(element));
        }
    } else if constexpr (IsStdArray<T>::value) {
        value = T{};
        if (node.is_null()) return;
        if (!node.is_array()) Mismatch(node, "an array");
        if (node.size() > value.size())
            throw ReadError({}, "holds " + std::to_string(node.size()) + " elements, at most " +
                                    std::to_string(value.size()) + " fit");
        for (std::size_t i = 0; i < node.size(); ++i) {
            try {
                ReadValue(node[i], value[i]);
            } catch (ReadError& e) {
                e.PrefixIndex(i);
                throw;
            }
        }
    } else if constexpr (IsMap<T>::value) {
        using K = typename IsMap<T>::Key;
        using V = typename IsMap<T>::Value;
        if constexpr (requires { value.clear(); })
            value.clear();
        else
            value.Clear();
        if (node.is_null()) return;
        if (!node.is_object()) Mismatch(node, "an object");
        for (auto entry = node.begin(); entry != node.end(); ++entry) {
            try {
                K key = ReadKey<K>(entry.key());
                V element{};
                ReadValue(entry.value(), element);
                if constexpr (requires { value.insert_or_assign(std::move(key), std::move(element)); })
                    value.insert_or_assign(std::move(key), std::move(element));
                else
                    value.Set(key, std::move(element));
            } catch (ReadError& e) {
                e.PrefixMember(entry.key());
                throw;
            }
        }
    } else if constexpr (Record<T>) {
        if (node.is_null()) {
            value = T{};
            return;
        }
        ReadRecord(node, value);
    } else {
        static_assert(kAlwaysFalse<T>, "this kind has no stored form");
    }
}

}  // namespace detail

// Appends the stored text of a record to `out`.
template <Record T>
void Write(const T& record, std::string& out) {
    thread_local TextBuffer buffer;
    buffer.clear();
    detail::WriteRecord(buffer, record);
    out.append(buffer.View());
}

// The stored text of one value (a member's part of a record's text).
template <class T>
std::string ValueToText(const T& value) {
    TextBuffer buffer;
    detail::WriteValue(buffer, value);
    return std::string(buffer.View());
}

// The stored text of a record.
template <Record T>
std::string ToText(const T& record) {
    std::string out;
    Write(record, out);
    return out;
}

// Reads a stored text into `record` (made without arguments by the caller). Throws ReadError.
template <Record T>
void Read(std::string_view text, T& record) {
    const Json root = detail::Parse(text);
    detail::ReadRecord(root, record);
}

}  // namespace DataStrategyText
