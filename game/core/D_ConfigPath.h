#pragma once
// D_ConfigPath: the asset addresses of the configuration data, and the table set of the
// player's user group. D_BlockReason: the click-block reasons of loads and adverts.

#include <string>
#include <string_view>

struct D_ConfigPath {
    static constexpr std::string_view Config = "Config/";
    static constexpr std::string_view Tables = "Config/Tables";
    static constexpr std::string_view Tables01 = "Config/Tables/01";
    static constexpr std::string_view Tables02 = "Config/Tables/02";
    static constexpr std::string_view Tables03 = "Config/Tables/03";
    static constexpr std::string_view Scripts = "Config/Scripts";
    static constexpr std::string_view Emitters = "Config/Emitters";
    static constexpr std::string_view Formations = "Config/Formations";

    // The table set of a user group: 1 reads "Config/Tables/02", 3 "Config/Tables/03", any
    // other group (0, 2, or -1 while none is chosen) "Config/Tables/01".
    static std::string_view TablesPathOf(int userGroup);
    // The table set of the channel record's user group ("Config/Tables/01" without a record).
    static std::string GetTablesPath();
};

struct D_BlockReason {
    static constexpr std::string_view BlockReason = "BlockReason";
    static constexpr std::string_view ShowRewardAd = "BlockReason_ShowRewardAd";
    static constexpr std::string_view ShowInsertAd = "BlockReason_ShowInsertAd";

    // "BlockReason_Load_" followed by the path.
    static std::string GetLoadReason(std::string_view path) {
        return std::string(BlockReason) + "_Load_" + std::string(path);
    }
};
