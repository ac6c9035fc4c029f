/*
 * Draws the overlays that other parts of the game request through events: the picture that follows
 * a drag, coin bursts, "can upgrade" markers and the victory effect. SetListener ties the events
 * to the handlers, and hiding or destroying the page unties them. Gate, gear and bonus drags share
 * one dragged object, so each start chooses which of its parts are visible before Drag moves it
 * and EndDrag hides it. Coin effects are pooled and reused, while markers are created per tag and
 * destroyed when removed or when the page hides.
 */
#include "game/ui/UI_TemplatePage.h"

#include "config/gen/Gear.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "game/modes/BonusBoardParam.h"
#include "game/ui/BonusGameWidgets.h"

namespace {

// Finds the first component that implements the picture interface; the cast is needed because
// components are listed by their base type. Null when there is no board or no such component.
IBonusBoardPicture* BoardPicture(engine::GameObject* board) {
    if (board == nullptr) return nullptr;
    for (engine::Component* component : board->GetComponents<engine::Component>())
        if (auto* picture = dynamic_cast<IBonusBoardPicture*>(component)) return picture;
    return nullptr;
}

}  // namespace

// Copies the widget references and the sell scale only; the listening state, coin pool and markers
// belong to one instance and are not carried over.
UI_TemplatePage::UI_TemplatePage(const UI_TemplatePage& other)
    : UIPageBase<>(other),
      dragRect(other.dragRect),
      bgObject(other.bgObject),
      bgImage(other.bgImage),
      iconImage(other.iconImage),
      bonusUIBoard(other.bonusUIBoard),
      coinTemplate(other.coinTemplate),
      pfCanUpgrade(other.pfCanUpgrade),
      sellTag(other.sellTag),
      vfxVictory(other.vfxVictory),
      sellScale(other.sellScale) {}

void UI_TemplatePage::OnAwake() {
    if (bgImage) bgModel.Init(bgImage.Get());
    if (iconImage) iconModel.Init(iconImage.Get());
}

void UI_TemplatePage::OnOpen() {
    if (dragRect) dragRect->gameObject()->SetActive(false);
    SetSellTips(false);
}

void UI_TemplatePage::OnHide() {
    // Listening stops before the markers are cleared, so no later event can add one to the hidden
    // page.
    SetListener(false);
    ClearMarkers();
}

void UI_TemplatePage::OnDestroy() {
    SetListener(false);
}

void UI_TemplatePage::SetListener(bool add) {
    // Makes repeated calls harmless: a second add would otherwise register every handler twice,
    // and OnDestroy after OnHide has nothing left to remove.
    if (add == _listening) return;
    _listening = add;
    using Self = UI_TemplatePage;
    // One list serves both directions, so whatever is added is also removed. The handlers are
    // built afresh on each call, so Off has to match them by object and method; a new event
    // belongs in this list, not in a separate On call.
    auto hook = [add](const auto& key, const auto& handler) {
        if (add)
            KorvoEventSystem::On(key, handler);
        else
            KorvoEventSystem::Off(key, handler);
    };
    hook(E_CustomEvent::BeginDragGate,
         lang::Action<E_CustomEvent::GateRow, engine::Vector2>(this, &Self::BeginDragGate));
    hook(E_CustomEvent::BeginDragGear,
         lang::Action<E_CustomEvent::GearRow, engine::Vector2>(this, &Self::BeginDragGear));
    hook(E_CustomEvent::BeginDragBonus,
         lang::Action<DragBoardEventParam, engine::Vector2>(this, &Self::BeginDragBonus));
    hook(E_CustomEvent::OnDragTemp, lang::Action<engine::Vector2>(this, &Self::Drag));
    hook(E_CustomEvent::EndDragTemp, lang::Action<>(this, &Self::EndDrag));
    hook(E_CustomEvent::OnAddCoin, lang::Action<AddCoinInfo>(this, &Self::CoinEffect));
    hook(E_CustomEvent::BonusShowCanUpgradeVfx,
         lang::Action<engine::Object*, engine::Vector3>(this, &Self::ShowVfxCanUpgrade));
    hook(E_CustomEvent::BonusHideCanUpgradeVfx,
         lang::Action<engine::Object*>(this, &Self::RemoveVfxCanUpgrade));
    hook(E_CustomEvent::BonusShowSellTips, lang::Action<bool>(this, &Self::OnShowSellTips));
    hook(E_CustomEvent::PhaseChange, lang::Action<E_Phase, E_Phase>(this, &Self::OnPhaseChange));
}

void UI_TemplatePage::ShowPicture(engine::Vector2 screenPos) {
    if (!dragRect) return;
    // Placed before it is activated, so it does not appear where the last drag ended.
    dragRect->SetPosition(engine::Vector3(screenPos.x, screenPos.y, 0.0F));
    dragRect->gameObject()->SetActive(true);
}

void UI_TemplatePage::BeginDragGate(E_CustomEvent::GateRow row, engine::Vector2 screenPos) {
    AudioUtil::PlayOneShot(kDragSound, kDragSoundInterval);
    // A gate has no background picture, and the image may still be enabled from an earlier gear
    // drag.
    if (bgImage) bgImage->SetEnabled(false);
    if (row) iconModel.SetResPath(row->GateIcon);
    ShowPicture(screenPos);
    if (bgObject) bgObject->SetActive(true);
    if (bonusUIBoard) bonusUIBoard->SetActive(false);
}

void UI_TemplatePage::BeginDragGear(E_CustomEvent::GearRow row, engine::Vector2 screenPos) {
    AudioUtil::PlayOneShot(kDragSound, kDragSoundInterval);
    // A row with an empty Gear path shows its Image alone; otherwise Gear is drawn as the
    // background behind it.
    const bool withBackground = row && !row->Gear.empty();
    if (bgImage) bgImage->SetEnabled(withBackground);
    if (withBackground) bgModel.SetResPath(row->Gear);
    if (row) iconModel.SetResPath(row->Image);
    ShowPicture(screenPos);
    if (bgObject) bgObject->SetActive(true);
    if (bonusUIBoard) bonusUIBoard->SetActive(false);
}

// Swaps the icon group for the board widget, which draws the dragged board itself through its
// picture component. Without a board in the parameter the widget is shown as it last was.
void UI_TemplatePage::BeginDragBonus(DragBoardEventParam param, engine::Vector2 screenPos) {
    ShowPicture(screenPos);
    if (bgObject) bgObject->SetActive(false);
    if (!bonusUIBoard) return;
    bonusUIBoard->SetActive(true);
    if (IBonusBoardPicture* picture = BoardPicture(bonusUIBoard.Get()); picture && param.board)
        picture->Init(*param.board);
}

void UI_TemplatePage::Drag(engine::Vector2 screenPos) {
    if (dragRect) dragRect->SetPosition(engine::Vector3(screenPos.x, screenPos.y, 0.0F));
}

void UI_TemplatePage::EndDrag() {
    AudioUtil::PlayOneShot(kDragSound, kDragSoundInterval);
    // Only the root is hidden; the icon and board parts keep their state until the next drag start
    // sets them.
    if (dragRect) dragRect->gameObject()->SetActive(false);
}

void UI_TemplatePage::SetSellTips(bool value) {
    // Acts on changes only, so repeated events during a drag do not touch the tag or the board's
    // scale again.
    if (value == _sellTips) return;
    _sellTips = value;
    if (sellTag) sellTag->SetActive(value);
    if (bonusUIBoard) bonusUIBoard->transform()->SetLocalScale(value ? sellScale : engine::Vector3::one);
}

void UI_TemplatePage::Victroy() {
    if (vfxVictory) vfxVictory->Play();
}

void UI_TemplatePage::OnPhaseChange(E_Phase, E_Phase current) {
    if (current == E_Phase::Victory) Victroy();
}

// ---- coins ----

UIParticleEffect* UI_TemplatePage::GetCoin() {
    // An inactive effect is a free one: CoinEffect activates it on use and OnStopPI deactivates it
    // once it has stopped. The pool grows only when all are busy, so its size follows the largest
    // number of bursts running at once.
    for (const auto& effect : _coinPool)
        if (effect && !effect->gameObject()->activeSelf()) return effect.Get();
    if (!coinTemplate) return nullptr;
    auto* effect = engine::Object::Instantiate(coinTemplate.Get(), transform(), false);
    // The stop handler and the attraction target are set once, at creation; doing this on reuse
    // would add another handler each time.
    effect->onStopped().Add(lang::Action<>(this, &UI_TemplatePage::OnStopPI));
    if (Cmpt_Gold* gold = Cmpt_Gold::Instance(); gold && gold->imgCoin)
        effect->attractionTarget = engine::Ref<engine::Transform>(gold->imgCoin->transform());
    _coinPool.emplace_back(effect);
    return effect;
}

void UI_TemplatePage::CoinEffect(AddCoinInfo info) {
    UIParticleEffect* effect = GetCoin();
    if (effect == nullptr) return;
    effect->gameObject()->SetActive(true);
    effect->transform()->SetPosition(engine::Vector3(info.screenPos.x, info.screenPos.y, 0.0F));
    effect->Play();
}

// The stop signal does not say which effect ended, so the whole pool is swept: with three bursts
// and one stopped, that one is freed and the two still playing stay active.
void UI_TemplatePage::OnStopPI() {
    for (const auto& effect : _coinPool)
        if (effect && effect->IsStopped()) effect->gameObject()->SetActive(false);
}

// ---- "can upgrade" markers ----

engine::GameObject* UI_TemplatePage::CanUpgradeMarker(engine::Object* tag) const {
    // Tags are compared by address and never dereferenced here, so a tag serves purely as a key.
    for (const auto& [key, marker] : _vfxCanUpgrades)
        if (key == tag) return marker.Get();
    return nullptr;
}

void UI_TemplatePage::ShowVfxCanUpgrade(engine::Object* tag, engine::Vector3 worldPos) {
    engine::GameObject* marker = CanUpgradeMarker(tag);
    // A tag that already has a marker gets it moved, not doubled, which keeps one marker per tag
    // and lets RemoveVfxCanUpgrade stop at the first match.
    if (marker == nullptr) {
        if (!pfCanUpgrade) return;
        marker = engine::Object::Instantiate(pfCanUpgrade.Get(), transform(), false);
        marker->SetActive(true);
        _vfxCanUpgrades.emplace_back(tag, engine::Ref<engine::GameObject>(marker));
    }
    engine::Camera* camera = engine::Camera::main();
    // The marker lives under this page, so the board's world position is turned into screen
    // coordinates; with no main camera the position is used unchanged.
    marker->transform()->SetPosition(camera ? camera->WorldToScreenPoint(worldPos) : worldPos);
}

void UI_TemplatePage::RemoveVfxCanUpgrade(engine::Object* tag) {
    for (auto it = _vfxCanUpgrades.begin(); it != _vfxCanUpgrades.end(); ++it) {
        if (it->first != tag) continue;
        if (it->second) engine::Object::Destroy(it->second.Get());
        // Erasing invalidates the loop's iterator, so the method must return straight after it.
        _vfxCanUpgrades.erase(it);
        return;
    }
}

void UI_TemplatePage::ClearMarkers() {
    // Markers are destroyed before the list is emptied, since the list holds the references needed
    // to reach them.
    for (const auto& [tag, marker] : _vfxCanUpgrades)
        if (marker) engine::Object::Destroy(marker.Get());
    _vfxCanUpgrades.clear();
}
