#include "game/core/PendingModuleHooks.h"

#include "game/core/SaveDataModule.h"

PendingModuleHooks& PendingModuleHooks::Current() {
    static PendingModuleHooks hooks = StandIns();
    return hooks;
}

PendingModuleHooks PendingModuleHooks::StandIns() {
    PendingModuleHooks hooks;
    hooks.initTeachModule = [] {};
    hooks.teachModuleEnabled = [] { return false; };
    hooks.prewarmEmitters = [](const lang::Action<>& onComplete) {
        if (onComplete) onComplete.Invoke();
    };
    hooks.prewarmFormations = hooks.prewarmEmitters;
    hooks.cardList = [](bool isCarry) {
        const CardsDataSave* cards = SaveDataModule::CardsSave();
        if (!cards) return std::vector<int32_t>();
        return isCarry ? cards->carryCard : cards->otherCard;
    };
    hooks.shopCanGetReward = [] { return false; };
    return hooks;
}
