/*
 * Turns the channel record's user group into a table address, reading the group afresh on each
 * call, so no earlier choice is kept.
 */
#include "game/core/D_ConfigPath.h"

#include "game/core/SaveDataModule.h"

std::string_view D_ConfigPath::TablesPathOf(int userGroup) {
    switch (userGroup) {
        case 1:
            return Tables02;
        case 3:
            return Tables03;
        default:
            return Tables01;
    }
}

std::string D_ConfigPath::GetTablesPath() {
    const ChannelSaveData* channel = SaveDataModule::ChannelSave();
    return std::string(TablesPathOf(channel ? channel->userGroup : -1));
}
