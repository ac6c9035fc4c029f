/*
 * Orders resource entries and renders them as text. CompareTo leaves count out, so a result of 0
 * does not mean that operator== holds.
 */
#include "config/ResSave.h"

#include "lang/Format.h"

#include "config/gen/Shared.h"

namespace {

int32_t Sign(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int32_t ResSave::CompareTo(const ResSave& other) const {
    // Compared as values: a difference of two ints can overflow and flip the sign.
    const int32_t t = static_cast<int32_t>(type);
    if (t != static_cast<int32_t>(other.type)) return Sign(t, static_cast<int32_t>(other.type));
    if (id != other.id) return Sign(id, other.id);
    // For the other types lv is skipped: two Card entries with equal id and lv 1 and 2 are ordered
    // by guid alone.
    const bool levelled = t == static_cast<int32_t>(cfg::E_ResType::Currency) ||
                          t >= static_cast<int32_t>(cfg::E_ResType::GUID);
    if (levelled && lv != other.lv) return Sign(lv, other.lv);
    return Sign(guid, other.guid);
}

std::string ResSave::ToString() const {
    // Doubled braces print as single ones, so {4}}} is the guid followed by a closing brace.
    return lang::Format(
        "{{type:{0},\r\n                id:{1}, \r\n                lv:{2},\r\n                count:{3}, "
        "\r\n"
        "                guid:{4}}}",
        cfg::ToString(type), id, lv, count, guid);
}
