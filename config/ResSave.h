#pragma once
// A reward or resource entry: what the tables grant, and the unit in which the
// save data and the shops count what the player owns. Entries read from the
// tables carry guid -1.

#include <cstdint>
#include <string>

namespace cfg {
enum class E_ResType : int32_t;
}

class ResSave {
public:
    static constexpr int32_t DefaultLv = 0;

    cfg::E_ResType type{};
    int32_t id = 0;
    int32_t lv = DefaultLv;
    int32_t count = 0;
    int32_t guid = 0;

    ResSave() = default;
    ResSave(cfg::E_ResType type, int32_t id, int32_t lv, int32_t count, int32_t guid)
        : type(type), id(id), lv(lv), count(count), guid(guid) {}

    // Orders by type, then id, then level (only for Currency and for the kinds from GUID on;
    // card levels do not count), then guid. Returns -1, 0 or 1.
    int32_t CompareTo(const ResSave& other) const;

    // Five lines joined by CR LF: "{type:Card," "id:3, " "lv:0," "count:1, " "guid:-1}",
    // the last four indented by 16 spaces.
    std::string ToString() const;

    bool operator==(const ResSave&) const = default;
};
