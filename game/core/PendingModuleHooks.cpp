#include "game/core/PendingModuleHooks.h"

#include "game/battle/EmitterConfig.h"
#include "game/battle/EnemyFormation.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"

PendingModuleHooks& PendingModuleHooks::Current() {
    static PendingModuleHooks hooks = StandIns();
    return hooks;
}

PendingModuleHooks PendingModuleHooks::StandIns() {
    PendingModuleHooks hooks;
    // The first tutorial joins with the level it plays (the board game mode).
    hooks.initTeachModule = [] {};
    hooks.teachModuleEnabled = [] { return false; };
    hooks.prewarmEmitters = [](const lang::Action<>& onComplete) {
        EmitterConfig::Prewarm(EmitterConfig::kAddress, onComplete);
    };
    hooks.prewarmFormations = [](const lang::Action<>& onComplete) {
        EnemyFormationConfig::Prewarm(EnemyFormationConfig::kAddress, onComplete);
    };
    hooks.cardList = [](bool isCarry) {
        // The card manager binds to the "CardsData" record when it loads; before that the
        // lists are empty.
        if (BonusCardsMgr* cards = BonusCardsMgr::InsanceNonAlloc()) return cards->GetList(isCarry);
        return std::vector<int32_t>();
    };
    hooks.shopCanGetReward = [] { return false; };
    return hooks;
}
