#include "game/core/PendingModuleHooks.h"

#include "game/battle/EmitterConfig.h"
#include "game/battle/EnemyFormation.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/teach/TeachModule.h"

PendingModuleHooks& PendingModuleHooks::Current() {
    static PendingModuleHooks hooks = Game();
    return hooks;
}

PendingModuleHooks PendingModuleHooks::Game() {
    PendingModuleHooks hooks;
    hooks.initTeachModule = [] { Korvo::Script::TeachModule::InitTeachModule(); };
    hooks.teachModuleEnabled = [] {
        const Korvo::Script::TeachModule* teach = Korvo::Script::TeachModule::Instance();
        return teach != nullptr && teach->Enabled();
    };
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
    hooks.shopCanGetReward = [] {
        GameSystem_Shop* shop = GameSystem_Shop::Instance();
        return shop != nullptr && shop->CanGetReward();
    };
    return hooks;
}

PendingModuleHooks PendingModuleHooks::WithoutTutorial() {
    PendingModuleHooks hooks = Game();
    hooks.initTeachModule = [] {};
    hooks.teachModuleEnabled = [] { return false; };
    return hooks;
}
