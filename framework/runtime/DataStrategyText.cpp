/*
 * Turns the leaf values of a save record into JSON text and stored JSON text back into
 * range-checked values. The templates of DataStrategyText.h drive both directions: a write calls
 * the Append functions one after another on the same TextBuffer, while a read calls Parse once for
 * the whole text and then the Read functions on single nodes of the resulting tree. A leaf reader
 * throws ReadError with an empty path, and the templates add member names and indexes while the
 * exception travels outwards. Each written form has its reader here, so a change to one side must
 * be matched on the other.
 */
#include "framework/runtime/DataStrategyText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include <utf8cpp/utf8.h>

#include "config/JsonRead.h"

namespace DataStrategyText {

// Ties the two limits together at compile time: changing one without the other stops the build.
static_assert(kMaxDepth == cfg::detail::kMaxJsonDepth, "a save record nests as deep as a table may");

// The base is initialised first, so it copies the reason before the member initialiser moves it
// away.
ReadError::ReadError(std::string where, std::string reason)
    : lang::FormatException(reason), where_(std::move(where)), reason_(std::move(reason)) {
    Compose();
}

// The path grows from the inside out. With where_ "[2].TaskId" and the name "taskRecordDatas" the
// result is "taskRecordDatas[2].TaskId": no dot goes before a bracket, and none is added when the
// path was empty.
void ReadError::PrefixMember(std::string_view name) {
    std::string path(name);
    if (!where_.empty() && where_.front() != '[') path += '.';
    where_ = path + where_;
    Compose();
}

// Index 2 before "TaskId" gives "[2].TaskId", and before "[0]" it gives "[2][0]".
void ReadError::PrefixIndex(std::size_t index) {
    std::string path = "[" + std::to_string(index) + "]";
    if (!where_.empty() && where_.front() != '[') path += '.';
    where_ = path + where_;
    Compose();
}

// Must run after every change of where_, because what() hands out message_ and not the parts. A
// pointer taken from what() before a prefix was added is no longer valid afterwards.
void ReadError::Compose() {
    message_ = where_.empty() ? reason_ : "at " + where_ + ": " + reason_;
}

namespace detail {
namespace {

// Copies stretches that need no escape in one append and breaks them only at a quote, a backslash
// or a control byte. The surrounding quotes are the caller's job, and bytes from 0x80 up pass
// through unchanged, so the text must already be valid UTF-8.
void AppendEscaped(TextBuffer& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char* run = text.data();
    const char* const end = text.data() + text.size();
    for (const char* p = run; p != end; ++p) {
        // Where char is signed, a byte of 0x80 or more would be negative, count as a control
        // character and index kHex out of bounds.
        const auto byte = static_cast<unsigned char>(*p);
        if (byte >= 0x20 && *p != '"' && *p != '\\') continue;
        out.append(run, p);
        run = p + 1;
        switch (*p) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
        }
    }
    // The last stretch has no escape after it to trigger its append; without this line the tail of
    // the text would be lost.
    out.append(run, end);
}

// Appends `value` with at least `width` digits.
void AppendPadded(TextBuffer& out, int64_t value, int width) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Value 7 with width 2 gives "07"; a value longer than the width is written in full, not cut.
    for (auto n = end - digits; n < width; ++n)
        out += '0';
    out.append(digits, end);
}

// A shortest round-trip text from to_chars, in the written form: the exponent marked 'E',
// and ".0" after a whole number.
void AppendShortest(TextBuffer& out, char* begin, char* end) {
    // "1e+20" becomes "1E+20" and stays without ".0", while "1" becomes "1.0". The letter is
    // replaced in place, so the range must be writable.
    bool fractionOrExponent = false;
    for (char* p = begin; p != end; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.' || *p == 'E') fractionOrExponent = true;
    }
    out.append(begin, end);
    if (!fractionOrExponent) out += ".0";
}

// Stays a template so that a float is formatted with its own precision: 0.1f gives "0.1", where
// the same value widened to double would need many more digits.
template <class F>
void AppendFloating(TextBuffer& out, F value) {
    // JSON numbers cannot express NaN or the infinities, so they go out as strings; ReadNumber
    // accepts exactly these three spellings.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char digits[40];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    AppendShortest(out, digits, result.ptr);
}

// Only ever clears ok and never sets it, so a caller can chain several calls and test once at the
// end. It checks the bounds itself because the chain goes on even after the text proved too short.
int ParseDigits(std::string_view text, std::size_t at, std::size_t count, bool& ok) {
    int value = 0;
    if (at + count > text.size()) {
        ok = false;
        return 0;
    }
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            ok = false;
            return 0;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

void AppendString(TextBuffer& out, std::string_view text) {
    out += '"';
    // Pure ASCII is valid UTF-8 by definition, so the common case skips the full validation.
    bool ascii = true;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii || utf8::is_valid(text.begin(), text.end())) {
        AppendEscaped(out, text);
    } else {
        // A text that is not UTF-8 would make a record that cannot be read back: its bad
        // bytes are written as U+FFFD.
        std::string valid;
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        AppendEscaped(out, valid);
    }
    out += '"';
}

void AppendInteger(TextBuffer& out, int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included, so to_chars cannot run out of
    // room and its error code needs no test.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendUnsigned(TextBuffer& out, uint64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendFloat(TextBuffer& out, float value) {
    AppendFloating(out, value);
}

void AppendDouble(TextBuffer& out, double value) {
    AppendFloating(out, value);
}

void AppendDateTime(TextBuffer& out, const lang::DateTime& value) {
    out += '"';
    AppendPadded(out, value.Year(), 4);
    out += '-';
    AppendPadded(out, value.Month(), 2);
    out += '-';
    AppendPadded(out, value.Day(), 2);
    out += 'T';
    AppendPadded(out, value.Hour(), 2);
    out += ':';
    AppendPadded(out, value.Minute(), 2);
    out += ':';
    AppendPadded(out, value.Second(), 2);
    // Trailing zeros are dropped, leading ones kept by the padding: 500 ticks lose two zeros,
    // leaving 5 at width 5, written ".00005". The test for zero is also what lets the loop end,
    // since zero stays divisible by ten forever.
    int64_t fraction = value.Ticks() % lang::TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        int width = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        out += '.';
        AppendPadded(out, fraction, width);
    }
    switch (value.Kind()) {
        case lang::DateTimeKind::Utc:
            out += 'Z';
            break;
        case lang::DateTimeKind::Local: {
            const int64_t offset = lang::Clock::LocalOffsetAtLocal(value.Ticks()).Ticks();
            // The sign is split off first so that division and remainder both work on a positive
            // count: 210 minutes west of UTC gives "-03:30".
            const int64_t minutes = (offset < 0 ? -offset : offset) / lang::TimeSpan::TicksPerMinute;
            out += offset < 0 ? '-' : '+';
            AppendPadded(out, minutes / 60, 2);
            out += ':';
            AppendPadded(out, minutes % 60, 2);
            break;
        }
        case lang::DateTimeKind::Unspecified:
            break;
    }
    out += '"';
}

// Declared [[noreturn]] in the header, which is why ReadNumber can end with this call and no
// return.
void Mismatch(const Json& node, const char* expected) {
    throw ReadError({}, std::string("expected ") + expected + ", found " + node.type_name());
}

// Expects min to be zero or less and max to be zero or more: the unsigned branch compares with max
// alone. A number that fails its branch falls through to the range error at the end, and a node
// that is no number gets Mismatch.
int64_t ReadInteger(const Json& node, int64_t min, int64_t max) {
    if (node.is_number_unsigned()) {
        const auto value = node.get<uint64_t>();
        if (value <= static_cast<uint64_t>(max)) return static_cast<int64_t>(value);
    } else if (node.is_number_integer()) {
        const auto value = node.get<int64_t>();
        if (value >= min && value <= max) return value;
    } else if (node.is_number_float()) {
        // A number written with a point or exponent still counts when it has no fraction: 3.0
        // reads as 3, 3.5 is refused.
        const auto value = node.get<double>();
        if (std::trunc(value) == value && value >= static_cast<double>(min) &&
            value <= static_cast<double>(max))
            return static_cast<int64_t>(value);
    } else {
        Mismatch(node, "a whole number");
    }
    throw ReadError({}, "the number " + node.dump() + " is not a whole number in " + std::to_string(min) +
                            " .. " + std::to_string(max));
}

uint64_t ReadUnsigned(const Json& node, uint64_t max) {
    if (node.is_number_unsigned()) {
        const auto value = node.get<uint64_t>();
        // A value above max is refused, not wrapped: 300 for an 8-bit member throws and does not
        // turn into 44.
        if (value <= max) return value;
    } else if (node.is_number_integer() || node.is_number_float()) {
        // negative or fractional
    } else {
        Mismatch(node, "a whole number");
    }
    throw ReadError({},
                    "the number " + node.dump() + " is not a whole number in 0 .. " + std::to_string(max));
}

double ReadNumber(const Json& node) {
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text == "NaN") return std::nan("");
        if (text == "Infinity") return INFINITY;
        if (text == "-Infinity") return -INFINITY;
    }
    Mismatch(node, "a number");
}

float ReadFloatNumber(const Json& node) {
    // Infinity and NaN pass the range test, which looks at finite values only, so they survive a
    // write and a read; 1e39 is refused.
    const double value = ReadNumber(node);
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw ReadError({}, "the number " + node.dump() + " is beyond the range of a float");
    return static_cast<float>(value);
}

// The reference points into the node, so it is valid only while the parsed tree lives and stays
// unchanged.
const std::string& ReadText(const Json& node) {
    if (!node.is_string()) Mismatch(node, "a string");
    return node.get_ref<const std::string&>();
}

lang::DateTime ReadDateTime(const Json& node) {
    const std::string_view text = ReadText(node);
    // The length test comes first and guards the fixed positions read after it; 19 characters is
    // the form without fraction and zone.
    bool ok = text.size() >= 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
              text[16] == ':';
    const int year = ParseDigits(text, 0, 4, ok);
    const int month = ParseDigits(text, 5, 2, ok);
    const int day = ParseDigits(text, 8, 2, ok);
    const int hour = ParseDigits(text, 11, 2, ok);
    const int minute = ParseDigits(text, 14, 2, ok);
    const int second = ParseDigits(text, 17, 2, ok);
    std::size_t at = 19;
    int64_t fraction = 0;
    if (ok && at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Seven digits make whole ticks; further ones are skipped without rounding. ".5" is
            // scaled up to 5000000, and ".123456789" counts as 1234567.
            if (digits < 7) {
                fraction = fraction * 10 + (text[at] - '0');
                ++digits;
            }
            ++at;
        }
        if (digits == 0) ok = false;
        for (; digits < 7; ++digits)
            fraction *= 10;
    }
    lang::DateTimeKind kind = lang::DateTimeKind::Unspecified;
    int64_t offsetTicks = 0;
    if (ok && at < text.size()) {
        // The zone must be the end of the text, so anything after "Z" or "+08:00" makes the whole
        // text invalid.
        if (text[at] == 'Z' && at + 1 == text.size()) {
            kind = lang::DateTimeKind::Utc;
        } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            const int hours = ParseDigits(text, at + 1, 2, ok);
            const int minutes = ParseDigits(text, at + 4, 2, ok);
            offsetTicks =
                (hours * 60LL + minutes) * lang::TimeSpan::TicksPerMinute * (text[at] == '-' ? -1 : 1);
            kind = lang::DateTimeKind::Local;
        } else {
            ok = false;
        }
    }
    if (!ok) throw ReadError({}, "\"" + std::string(text) + "\" is not an ISO 8601 date and time");
    try {
        // So far the fields are only known to be digits; their ranges are left to DateTime, whose
        // ArgumentException becomes a ReadError below.
        const lang::DateTime wall = lang::DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
        switch (kind) {
            case lang::DateTimeKind::Utc:
                return lang::DateTime::SpecifyKind(wall, lang::DateTimeKind::Utc);
            case lang::DateTimeKind::Local:
                // The stored offset leads back to UTC, and the result is then expressed in the
                // device's present zone. "12:00:00+08:00" is 04:00 UTC, so the instant is kept
                // even if the device has changed zone since the save.
                return lang::DateTime(wall.Ticks() - offsetTicks, lang::DateTimeKind::Utc).ToLocalTime();
            case lang::DateTimeKind::Unspecified:
                break;
        }
        return wall;
    } catch (const lang::ArgumentException&) {
        throw ReadError({}, "\"" + std::string(text) + "\" is not a date and time that exists");
    }
}

int64_t ReadIntegerKey(const std::string& key, int64_t min, int64_t max) {
    int64_t value = 0;
    // from_chars skips no white space and takes no plus sign, and the end pointer must reach the
    // end of the key, so "", " 5", "+5" and "12a" are all refused.
    const auto result = std::from_chars(key.data(), key.data() + key.size(), value);
    if (result.ec != std::errc() || result.ptr != key.data() + key.size() || value < min || value > max)
        throw ReadError({}, "the key \"" + key + "\" is not a whole number in " + std::to_string(min) +
                                " .. " + std::to_string(max));
    return value;
}

namespace {

// Builds the parsed value with appends only: the ordered object's own insertion looks for the
// name first, which makes an object of n members cost n * n. Enforces the depth and string
// bounds while it reads, before anything deep or large is built.
class Builder : public nlohmann::json_sax<Json> {
public:
    Json root;

    // Returning true tells the parser to go on. No handler here returns false; a failure leaves by
    // exception.
    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
    bool string(string_t& value) override {
        CheckString(value);
        return Add(Json(std::move(value)));
    }
    bool binary(binary_t&) override { throw ReadError({}, "not JSON text (a binary value)"); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        CheckString(name);
        Frame& frame = stack_.back();
        // Looked up before the value arrives, so that Place knows whether to append or overwrite.
        // The lookup must also come before the name is moved away.
        const auto found = frame.names.find(name);
        frame.replace = found == frame.names.end() ? kAppend : found->second;
        frame.name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        throw ReadError({}, std::string("not JSON text (") + e.what() + ")");
    }

private:
    static constexpr std::size_t kAppend = static_cast<std::size_t>(-1);
    // One open array or object. The node pointer does not own anything and stays valid because
    // only the innermost container grows: a parent's storage can move only after the child's frame
    // is gone.
    struct Frame {
        Json* node;
        std::unordered_map<std::string, std::size_t> names;  // an object's member -> its index
        std::string name;                                   // the name read last
        std::size_t replace = kAppend;                      // the index it already has
    };

    // The member path of the value being read.
    std::string Path() const {
        std::string path;
        for (const Frame& frame : stack_) {
            if (frame.node->is_array()) {
                path += "[" + std::to_string(frame.node->size()) + "]";
            } else {
                if (!path.empty()) path += '.';
                path += frame.name;
            }
        }
        return path;
    }

    void CheckString(const std::string& text) const {
        // The limit counts bytes, not characters, and a string of exactly the limit is accepted.
        if (text.size() > kMaxStringBytes)
            throw ReadError(Path(), "a string of " + std::to_string(text.size()) + " bytes, at most " +
                                    std::to_string(kMaxStringBytes) + " are read");
    }

    // Places `value` in the open array or object (or as the root) and returns where it is.
    Json* Place(Json&& value) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& frame = stack_.back();
        if (frame.node->is_array()) {
            auto& elements = frame.node->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = frame.node->get_ref<Json::object_t&>();
        // A repeated name keeps its first position and takes the last value: {"a":1,"b":2,"a":3}
        // becomes a 3, b 2.
        if (frame.replace != kAppend) {
            Json& slot = (members.begin() + static_cast<std::ptrdiff_t>(frame.replace))->second;
            slot = std::move(value);
            return &slot;
        }
        // The index is taken before the append, when the member count equals the new member's
        // position. The name is copied, not moved, because Path still needs it while the value is
        // being read.
        frame.names.emplace(frame.name, members.size());
        members.emplace_back(frame.name, std::move(value));
        return &members.back().second;
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        // 128 containers may be open at once; the 129th throws before it is placed.
        if (stack_.size() >= kMaxDepth)
            throw ReadError(Path(), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        // Place runs before the push, while the top frame is still the parent; the new container
        // is thus attached to its parent and not to itself.
        stack_.push_back(Frame{Place(std::move(container)), {}, {}, kAppend});
        return true;
    }
    bool Close() {
        // The container already sits in the tree, so closing it drops only the frame and its name
        // index.
        stack_.pop_back();
        return true;
    }

    std::vector<Frame> stack_;
};

}  // namespace

Json Parse(std::string_view text) {
    if (text.size() > kMaxTextBytes)
        throw ReadError({}, "a text of " + std::to_string(text.size()) + " bytes, at most " +
                                std::to_string(kMaxTextBytes) + " are read");
    Builder builder;
    try {
        // The returned flag can be ignored, because parse_error throws. A ReadError from the
        // builder is no Json::exception and passes the handler below with its path intact.
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        throw ReadError({}, std::string("not JSON text (") + e.what() + ")");
    }
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // tree would be copied.
    return std::move(builder.root);
}

}  // namespace detail
}  // namespace DataStrategyText
