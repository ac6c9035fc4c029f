/*
 * Grants gold for watched adverts: a click opens the reward advert, and its callback reports the
 * events, emits the grant and updates the label. The amounts are read from the config once in
 * Start. The number of grants is kept in this object alone, so a new button starts at the base
 * amount again.
 */
#include "game/ui/AdsCoinAddBtn.h"

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/AddCoinInfo.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/PageLayout.h"

void AdsCoinAddBtn::Start() {
    KorvoUI::BindClick(btnAddCoins.Get(), lang::Action<>(this, &AdsCoinAddBtn::OnClick), true);
    _bound = true;
    const auto& global = cfg::Tables::Instance().TblGlobal();
    _clickCount = global.AdsAddCount();
    _baseCoin = global.AdsAddCoinBase();
    _stepCoin = global.AdsAddCoinStep();
    if (engine::Text* text = coinCountText.Get()) text->SetText(std::to_string(_baseCoin));
}

void AdsCoinAddBtn::OnDestroy() {
    // Unbinding passes the same object and method pair as Start did; _bound skips it when Start
    // never ran.
    if (_bound) KorvoUI::BindClick(btnAddCoins.Get(), lang::Action<>(this, &AdsCoinAddBtn::OnClick), false);
    _bound = false;
}

void AdsCoinAddBtn::OnClick() {
    // The callback holds a reference that is checked when the advert ends, so a button destroyed
    // in the meantime grants nothing.
    LevelPageUtil::OpenRewardAd(kAdEvent, std::string(),
                                lang::Action<bool>::Lambda([self = engine::Ref<AdsCoinAddBtn>(this)](bool watched) {
                                    if (AdsCoinAddBtn* button = self.Get()) button->OnAdClosed(watched);
                                }));
}

void AdsCoinAddBtn::OnAdClosed(bool watched) {
    if (!watched) return;
    using Korvo::Analytics::LunvikEvent;
    using Korvo::Analytics::Manager;
    const GameSaveData* save = SaveDataModule::GameSave();
    Manager::SendLunvikEvent(LunvikEvent::Video, kAdEvent);
    Manager::SendLunvikEvent(LunvikEvent::Pay, kAdEvent + "_" + std::to_string(save ? save->playerSelectedLv : 0));
    // The amount is taken before the counter rises, so the first grant is the plain base. With
    // base 100 and step 50 the grants are 100, 150 and 200, and the label set below already shows
    // the following one.
    const int32_t grant = NextGrant();
    ++currentClickCount;
    // The gear mode's battle gold is the gameplay page's: it takes every OnAddCoin and flies
    // the coins in from the button.
    AddCoinInfo info;
    const engine::Vector3 at = transform()->position();
    info.screenPos = engine::Vector2(at.x, at.y);
    info.Count = grant;
    KorvoEventSystem::Emit(E_CustomEvent::OnAddCoin, info);
    if (engine::Text* text = coinCountText.Get()) text->SetText(std::to_string(NextGrant()));
    if (currentClickCount >= _clickCount) gameObject()->SetActive(false);
}
