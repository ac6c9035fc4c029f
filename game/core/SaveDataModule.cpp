/*
 * Loads and stores the game's save records through one strategy object each. InitGameModule reads
 * a first set without the game and card records, which LoadAllData adds when it reads everything
 * again. Saving happens at the update after dirty is set, or at quit.
 */
#include "game/core/SaveDataModule.h"

void SaveDataModule::InitGameModule() {
    settingStrategy.LoadData();
    teachStrategy.LoadData();
    tempStrategy.LoadData();
    signInStrategy.LoadData();
    rewardWallStrategy.LoadData();
    taskStrategy.LoadData();
    shopStrategy.LoadData();
    levelStrategy.LoadData();
    channelStrategy.LoadData();
}

void SaveDataModule::LoadAllData() {
    TaskSaveData::FoldPendingCounts();  // into the record as it was, before it is read again
    gameStrategy.LoadData();
    tempStrategy.LoadData();
    channelStrategy.LoadData();
    settingStrategy.LoadData();
    teachStrategy.LoadData();
    signInStrategy.LoadData();
    rewardWallStrategy.LoadData();
    taskStrategy.LoadData();
    shopStrategy.LoadData();
    levelStrategy.LoadData();
    cardsStrategy.LoadData();
}

void SaveDataModule::SaveAllData() {
    DataStrategySaveBatch batch;
    gameStrategy.SaveData();
    tempStrategy.SaveData();
    channelStrategy.SaveData();
    settingStrategy.SaveData();
    teachStrategy.SaveData();
    signInStrategy.SaveData();
    rewardWallStrategy.SaveData();
    taskStrategy.SaveData();
    shopStrategy.SaveData();
    levelStrategy.SaveData();
}

void SaveDataModule::OnUpdate(float) {
    if (!dirty) return;
    // Cleared before saving, so a change flagged while the records are being written waits for the
    // next update instead of being lost.
    dirty = false;
    SaveAllData();
}

void SaveDataModule::OnGameQuit() {
    BaseGameModule<SaveDataModule>::OnGameQuit();
    // Changes still waiting for the next update are stored with the rest.
    if (dirty) {
        dirty = false;
        SaveAllData();
        return;
    }
    // Reached only with no change pending; this shorter list leaves out the temp, settings, task
    // and shop records.
    DataStrategySaveBatch batch;
    gameStrategy.SaveData();
    teachStrategy.SaveData();
    signInStrategy.SaveData();
    rewardWallStrategy.SaveData();
    levelStrategy.SaveData();
    channelStrategy.SaveData();
}
