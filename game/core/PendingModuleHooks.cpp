/*
 * Gathers the calls that loading and other code make into the tutorial, emitter, formation, card
 * and shop modules as a set of replaceable functions. Game fills the set with the real modules,
 * WithoutTutorial changes two of its entries, and Current holds the set in use. The content checks
 * compare names in the configuration tables with the loaded emitters and sounds and throw at the
 * first one that is unknown.
 */
#include "game/core/PendingModuleHooks.h"

#include "config/gen/Tables.h"
#include "engine/assets/AssetDatabase.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/EnemyFormation.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/teach/TeachModule.h"
#include "lang/Exceptions.h"

void PendingModuleHooks::CheckEmitterNames() {
    const auto& rows = cfg::Tables::Instance().TblEmitterGroup().DataList();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& emitters = rows[row]->Emitters;
        // Rows and emitters are counted from 0 in the message: a bad second emitter in the first
        // row reads as row 0, "emitters[1].emitterId". An empty name is looked up like any other,
        // unlike an empty sound name.
        for (std::size_t i = 0; i < emitters.size(); ++i)
            if (!EmitterConfig::Get(emitters[i].EmitterId))
                throw lang::FormatException("table \"tblemittergroup\", row " + std::to_string(row) +
                                            ", field \"emitters[" + std::to_string(i) + "].emitterId\": no emitter \"" +
                                            emitters[i].EmitterId + "\" in " + EmitterConfig::kAddress);
    }
}

void PendingModuleHooks::CheckSoundNames() {
    auto check = [](const char* table, std::size_t row, const char* field, const std::string& sound) {
        // An empty sound name means no sound and passes.
        if (!sound.empty() && !engine::AssetDatabase::IsRegistered(sound))
            throw lang::FormatException("table \"" + std::string(table) + "\", row " + std::to_string(row) +
                                        ", field \"" + field + "\": no sound \"" + sound +
                                        "\" in the audio catalogue");
    };
    auto& tables = cfg::Tables::Instance();
    const auto& bullets = tables.TblBullet().DataList();
    for (std::size_t row = 0; row < bullets.size(); ++row) {
        check("tblbullet", row, "FireSound", bullets[row]->FireSound);
        check("tblbullet", row, "HitSound", bullets[row]->HitSound);
    }
    const auto& effects = tables.TblVFX().DataList();
    for (std::size_t row = 0; row < effects.size(); ++row)
        check("tblvfx", row, "sound", effects[row]->Sound);
}

PendingModuleHooks& PendingModuleHooks::Current() {
    // Filled from Game on the first call. The reference is to the one shared set, so a hook
    // replaced through it changes for every later caller.
    static PendingModuleHooks hooks = Game();
    return hooks;
}

PendingModuleHooks PendingModuleHooks::Game() {
    // The functions capture nothing and look their module up at each call, so the set can be built
    // before the modules exist.
    PendingModuleHooks hooks;
    hooks.initTeachModule = [] { Korvo::Script::TeachModule::InitTeachModule(); };
    hooks.teachModuleEnabled = [] {
        const Korvo::Script::TeachModule* teach = Korvo::Script::TeachModule::Instance();
        // Without a tutorial instance the tutorial counts as disabled.
        return teach != nullptr && teach->Enabled();
    };
    hooks.prewarmEmitters = [](const lang::Action<>& onComplete) {
        // Loads before reporting completion, so the callback has run when the hook returns. If
        // loading throws, the callback is not invoked.
        EmitterConfig::LoadNow(EmitterConfig::kAddress);
        if (onComplete) onComplete.Invoke();
    };
    hooks.prewarmFormations = [](const lang::Action<>& onComplete) {
        // Each file read once: one that does not read fails the loading rather than being
        // left out.
        EnemyFormationConfig::LoadNow(EnemyFormationConfig::kAddress);
        if (onComplete) onComplete.Invoke();
    };
    hooks.checkContent = [] {
        // An unknown emitter throws here, and the sounds are then not checked.
        CheckEmitterNames();
        CheckSoundNames();
    };
    hooks.cardList = [](bool isCarry) {
        // The card manager binds to the "CardsData" record when it loads; before that the
        // lists are empty.
        if (BonusCardsMgr* cards = BonusCardsMgr::InsanceNonAlloc()) return cards->GetList(isCarry);
        return std::vector<int32_t>();
    };
    hooks.shopCanGetReward = [] {
        GameSystem_Shop* shop = GameSystem_Shop::Instance();
        // No shop instance means no reward to collect.
        return shop != nullptr && shop->CanGetReward();
    };
    return hooks;
}

PendingModuleHooks PendingModuleHooks::WithoutTutorial() {
    // Starts from the full set, so hooks other than the two tutorial ones keep their real
    // behaviour.
    PendingModuleHooks hooks = Game();
    hooks.initTeachModule = [] {};
    hooks.teachModuleEnabled = [] { return false; };
    return hooks;
}
