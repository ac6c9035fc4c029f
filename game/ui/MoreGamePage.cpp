/*
 * Wires the page's three buttons while it is open and turns a click into a change of game mode.
 * OnOpen binds the clicks and sets both lock masks from the saved level; OnClose unbinds the same
 * clicks. The entry handlers read the level again, so the lock does not rest on the masks.
 * MoreGameBtn stays bound from Start to OnDestroy and opens the page through UIModule.
 */
#include "game/ui/MoreGamePage.h"

#include "engine/core/GameObject.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/GameSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/ui/PageLayout.h"

using Korvo::Engine::GameObjUitl;

int32_t MoreGamePage::UnlockedLevel() {
    const GameSaveData* save = SaveDataModule::GameSave();
    // Without a save the level counts as 0, so both modes stay locked.
    return save ? save->playerUnlockedLv : 0;
}

void MoreGamePage::OnOpen() {
    Bind(true);
    const bool locked = UnlockedLevel() < kUnlockLevel;
    GameObjUitl::SetObjActive(FirstGameMask.Get(), locked);
    GameObjUitl::SetObjActive(holeGameGameMask.Get(), locked);
}

void MoreGamePage::OnClose() {
    Bind(false);
}

void MoreGamePage::Bind(bool on) {
    KorvoUI::BindClick(closeBtn.Get(), lang::Action<>(this, &MoreGamePage::Close), on);
    KorvoUI::BindClick(FirstGameBtn.Get(), lang::Action<>(this, &MoreGamePage::GoToFirstGame), on);
    KorvoUI::BindClick(holeGame.Get(), lang::Action<>(this, &MoreGamePage::OpenDigHoleGame), on);
}

void MoreGamePage::Close() {
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(this);
}

void MoreGamePage::GoToFirstGame() {
    // The card test comes first: a player at level 3 whose bag allows no start sees the cards tip,
    // not the level tip.
    if (!BonusCardsMgr::Instance().CanStartGame()) {
        UITipsModule::ShowDictTips(kCardsTip, kTipSeconds);
        return;
    }
    if (UnlockedLevel() < kUnlockLevel) {
        UITipsModule::ShowDictTips(kLockedTip, kTipSeconds);
        return;
    }
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::FightDragon, false);
    // Reached without a world too: the page then closes and the mode stays.
    Close();
}

void MoreGamePage::OpenDigHoleGame() {
    if (UnlockedLevel() < kUnlockLevel) {
        UITipsModule::ShowDictTips(kLockedTip, kTipSeconds);
        return;
    }
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::HoleDigging, false);
    Close();
}

// ---- MoreGameBtn ----

void MoreGameBtn::Start() {
    KorvoUI::BindClick(GetComponent<engine::Button>(), lang::Action<>(this, &MoreGameBtn::Open), true);
}

void MoreGameBtn::OnDestroy() {
    KorvoUI::BindClick(GetComponent<engine::Button>(), lang::Action<>(this, &MoreGameBtn::Open), false);
}

void MoreGameBtn::Open() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::MoreGamePage).Forget();
}
