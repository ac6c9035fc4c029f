#pragma once
// SaveDataModule: the game module that owns every persistent record of the player, one
// DataStrategy per record under its fixed key, made with the module:
//   game "GameData", temp "TempData", setting "SettingData", teach "TeachData",
//   cards "CardsData", sign-in "SignInSaveData", reward wall "RewardWallSaveData",
//   task "TaskData", shop "shopData", level "LevelData", channel "ChannelData".
// Initialisation starts the loads of setting, teach, temp, sign-in, reward wall, task, shop,
// level and channel; the loading sequence loads the game record and then LoadAllData.
// `dirty` asks for SaveAllData at the module's next update, so any number of changes in one
// frame cost one save; quitting saves game, teach, sign-in, reward wall, level and channel
// (every record while `dirty` is set).
// The records left out of both (temp, setting, task, shop, cards) are saved by their owners
// when they change. A set of records saved together reaches the device as one transaction.
//
// Every other system reaches the loaded records through the static accessors (null while a
// record has not loaded). One module per game instance; not for templates.

#include "engine/core/Ref.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/DataStrategy.h"
#include "framework/runtime/IUpdate.h"
#include "game/core/CardsDataSave.h"
#include "game/core/ChannelSaveData.h"
#include "game/core/GameSaveData.h"
#include "game/core/LevelSaveData.h"
#include "game/core/RewardWallSaveData.h"
#include "game/core/SettingSaveData.h"
#include "game/core/ShopSaveData.h"
#include "game/core/SignInSaveData.h"
#include "game/core/TaskSaveData.h"
#include "game/core/TeachSaveData.h"
#include "game/core/TempSaveData.h"

class SaveDataModule : public BaseGameModule<SaveDataModule>, public IUpdate {
public:
    SaveDataModule() = default;
    // A copy has strategies of its own, none loaded.
    SaveDataModule(const SaveDataModule& other) : BaseGameModule<SaveDataModule>(other) {}

    // Set by any change that wants a save of all records soon.
    static inline bool dirty = false;

    DataStrategy<GameSaveData> gameStrategy{"GameData"};
    DataStrategy<TempSaveData> tempStrategy{"TempData"};
    DataStrategy<SettingSaveData> settingStrategy{"SettingData"};
    DataStrategy<TeachSaveData> teachStrategy{"TeachData"};
    DataStrategy<CardsDataSave> cardsStrategy{"CardsData"};
    DataStrategy<SignInSaveData> signInStrategy{"SignInSaveData"};
    DataStrategy<RewardWallSaveData> rewardWallStrategy{"RewardWallSaveData"};
    DataStrategy<TaskSaveData> taskStrategy{"TaskData"};
    DataStrategy<ShopSaveData> shopStrategy{"shopData"};
    DataStrategy<LevelSaveData> levelStrategy{"LevelData"};
    DataStrategy<ChannelSaveData> channelStrategy{"ChannelData"};

    static GameSaveData* GameSave() { return Record(&SaveDataModule::gameStrategy); }
    static TempSaveData* TempSave() { return Record(&SaveDataModule::tempStrategy); }
    static SettingSaveData* SettingSave() { return Record(&SaveDataModule::settingStrategy); }
    static TeachSaveData* TeachSave() { return Record(&SaveDataModule::teachStrategy); }
    static CardsDataSave* CardsSave() { return Record(&SaveDataModule::cardsStrategy); }
    static SignInSaveData* SignInSave() { return Record(&SaveDataModule::signInStrategy); }
    static RewardWallSaveData* RewardWallSave() { return Record(&SaveDataModule::rewardWallStrategy); }
    // The task record with every count the task system holds back folded in.
    static TaskSaveData* TaskSave() {
        TaskSaveData::FoldPendingCounts();
        return Record(&SaveDataModule::taskStrategy);
    }
    // The task record as it stands (the task system's own counting, which holds counts back).
    static TaskSaveData* TaskSaveUnfolded() { return Record(&SaveDataModule::taskStrategy); }
    static ShopSaveData* ShopSave() { return Record(&SaveDataModule::shopStrategy); }
    static LevelSaveData* LevelSave() { return Record(&SaveDataModule::levelStrategy); }
    static ChannelSaveData* ChannelSave() { return Record(&SaveDataModule::channelStrategy); }

    void InitGameModule() override;
    void ReleaseGameModule() override {}
    void OnGameQuit() override;

    bool Enabled() const override { return true; }
    void OnUpdate(float delta) override;

    // Loads every record not loaded or loading yet: game, temp, channel, setting, teach,
    // sign-in, reward wall, task, shop, level, cards.
    void LoadAllData();
    // Saves game, temp, channel, setting, teach, sign-in, reward wall, task, shop, level.
    void SaveAllData();

private:
    template <class T>
    static T* Record(DataStrategy<T> SaveDataModule::*strategy) {
        SaveDataModule* module = Instance();
        return module ? (module->*strategy).Data() : nullptr;
    }
};
