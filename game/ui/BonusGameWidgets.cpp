/*
 * Drives small battle widgets: advert buttons, gold readout and price, visibility by phase, a
 * low-gold tip and the wall's health bar. The gold and phase widgets pull current values in a
 * Refresh, run once at start or enable and again on their KorvoEventSystem event, while the tip
 * and the wall bar advance per frame in Update. Subscriptions are paired, Start with OnDestroy or
 * OnEnable with OnDisable, and each Off must name the same event and method as its On. Gold and
 * advert counts are shared through Bonus_GameData.
 */
#include "game/ui/BonusGameWidgets.h"

#include <cstdio>

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/UnitActor.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/Bonus_GameData.h"
#include "game/ui/LevelPageUtil.h"

namespace {

// Without game data the player counts as having 0 gold, so any positive cost shows as
// unaffordable.
int32_t CurrentGold() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    return data ? data->Gold() : 0;
}

int32_t ProgressId() {
    // Looked up on first use and kept, since the wall bar needs it on every frame of a tween.
    static const int32_t id = engine::Shader::PropertyToID("_Progress");
    return id;
}

}  // namespace

// ---- Btn_GameAds ----

void Btn_GameAds::SetCount(int32_t value) {
    _count = value;
    // A count of 0 hides the whole button, so the last reward also removes it from view.
    gameObject()->SetActive(value > 0);
}

void Btn_GameAds::OnClickButton() {
    if (_pausing) return;  // one advert at a time per button
    // The widget itself is the pause key: Resume in EndPause must pass the same pointer.
    if (World* world = World::Current()) world->Pause(this);
    _pausing = true;
    // During the first tutorial the reward is granted at once without an advert, yet still goes
    // through the pause and EndPause so both paths leave the same state.
    if (LevelPageUtil::FirstTutorialRunning()) {
        Succeed();
        EndPause();
        return;
    }
    // The advert can outlast the button, so the callbacks hold a Ref and test it before touching
    // the widget.
    engine::Ref<Btn_GameAds> self(this);
    LevelPageUtil::OpenRewardAd(ADEventName, ADEventName, lang::Action<bool>::Lambda([self](bool success) {
                                    if (self && success) self->Succeed();
                                }),
                                lang::Action<>::Lambda([self] {
                                    if (self) self->EndPause();
                                }));
}

void Btn_GameAds::Succeed() {
    // Listeners run before the count drops, so they still see the use being spent.
    if (OnSuccess) OnSuccess.Invoke();
    SetCount(_count - 1);
}

void Btn_GameAds::EndPause() {
    // The flag makes this safe to call twice: the advert's end and OnDestroy may both arrive, but
    // the world is resumed once per pause.
    if (!_pausing) return;
    _pausing = false;
    if (World* world = World::Current()) world->Resume(this);
}

void Btn_GameAds::OnDestroy() {
    // A button destroyed while its advert is open must still release its pause, or the world would
    // stay paused.
    EndPause();
}

// ---- Btn_AdsGoldReward ----

void Btn_AdsGoldReward::Start() {
    Refresh();
    KorvoEventSystem::On(E_CustomEvent::BonusAdsGoldCountChange,
                         lang::Action<>(this, &Btn_AdsGoldReward::Refresh));
    // Set once subscribed, so OnDestroy skips Off for a widget whose Start never ran.
    _listening = true;
}

void Btn_AdsGoldReward::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::BonusAdsGoldCountChange,
                          lang::Action<>(this, &Btn_AdsGoldReward::Refresh));
    _listening = false;
}

void Btn_AdsGoldReward::Refresh() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (textReward) textReward->SetText("+" + std::to_string(data ? data->AdsGoldReward() : 0));
    // Hiding the object does not end the subscription, which lasts until OnDestroy, so a later
    // count change can show it again.
    gameObject()->SetActive(data != nullptr && data->AdGoldCount() > 0);
}

void Btn_AdsGoldReward::OnClickButton() {
    LevelPageUtil::OpenRewardAd("CoininGame", "CoininGame",
                                lang::Action<bool>(this, &Btn_AdsGoldReward::OnReward));
}

void Btn_AdsGoldReward::OnReward(bool success) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    // The count is checked again here because it may have changed while the advert was open.
    if (!success || data == nullptr || data->AdGoldCount() <= 0) return;
    const int32_t reward = data->AdsGoldReward();
    data->SetGold(data->Gold() + reward);
    data->SetAdGoldCount(data->AdGoldCount() - 1);
}

// ---- Cmpt_Gold ----

void Cmpt_Gold::Start() {
    Refresh();
    KorvoEventSystem::On(E_CustomEvent::BonusGoldChange, lang::Action<>(this, &Cmpt_Gold::Refresh));
    _listening = true;
}

void Cmpt_Gold::OnDestroy() {
    Korvo::InstanceMono<Cmpt_Gold>::OnDestroy();
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::BonusGoldChange, lang::Action<>(this, &Cmpt_Gold::Refresh));
    _listening = false;
}

void Cmpt_Gold::Refresh() {
    if (text) text->SetText(std::to_string(CurrentGold()));
}

// ---- Cmpt_PhaseShow ----

void Cmpt_PhaseShow::Start() {
    Refresh();
    KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                         lang::Action<E_Phase, E_Phase>(this, &Cmpt_PhaseShow::OnPhaseChange));
    _listening = true;
}

void Cmpt_PhaseShow::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::PhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &Cmpt_PhaseShow::OnPhaseChange));
    _listening = false;
}

void Cmpt_PhaseShow::Refresh() {
    // Without a target the widget toggles its own object; it still hears phase changes while
    // hidden because it unsubscribes in OnDestroy, not on disable.
    engine::GameObject* shown = target ? target.Get() : gameObject();
    shown->SetActive(GameSys_GearMainLoop::Instance() != nullptr &&
                     GameSys_GearMainLoop::CurPhase() == phase);
}

// ---- BonusGoldCost ----

void BonusGoldCost::Awake() {
    if (imgCostImage) imgCost.Init(imgCostImage.Get());
}

void BonusGoldCost::BindImage() {
    // Rebinds only when the image differs from the bound one, which covers a Refresh that comes
    // before Awake or after the image was replaced.
    if (imgCostImage && imgCost.image() != imgCostImage.Get()) imgCost.Init(imgCostImage.Get());
}

void BonusGoldCost::Start() {
    if (textCount) textCount->SetText(std::to_string(_cost));
}

void BonusGoldCost::SetCost(int32_t value) {
    _cost = value;
    if (textCount) textCount->SetText(std::to_string(_cost));
    Refresh();
}

void BonusGoldCost::OnEnable() {
    Refresh();
    KorvoEventSystem::On(E_CustomEvent::BonusGoldChange, lang::Action<>(this, &BonusGoldCost::Refresh));
}

void BonusGoldCost::OnDisable() {
    KorvoEventSystem::Off(E_CustomEvent::BonusGoldChange, lang::Action<>(this, &BonusGoldCost::Refresh));
}

void BonusGoldCost::Refresh() {
    // Having exactly the cost is enough: at cost 50, 49 gold gives a gray image and red text, 50
    // gives the normal look.
    const bool short_ = CurrentGold() < _cost;
    BindImage();
    if (imgCostImage) imgCost.SetGray(short_);
    if (textCount) textCount->SetColor(short_ ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}

// ---- GoldNotEnoughTips ----

void GoldNotEnoughTips::Reset() {
    _goldNotEnoughTime = 0.0F;
    // Same outcome as a time of 0 in SetGoldNotEnoughTime: the tip shows at once only for a limit
    // of 0 or less.
    if (tips) tips->SetActive(limit <= 0.0F);
}

void GoldNotEnoughTips::SetGoldNotEnoughTime(float value) {
    _goldNotEnoughTime = value;
    if (tips) tips->SetActive(_goldNotEnoughTime >= limit);
}

void GoldNotEnoughTips::Update() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    // The shortage must last without a break: one frame with enough gold restarts the count.
    // Missing game data counts as a shortage.
    if (data == nullptr || data->Gold() < gold)
        SetGoldNotEnoughTime(_goldNotEnoughTime + engine::Time::deltaTime());
    else
        SetGoldNotEnoughTime(0.0F);
}

// ---- BonusWallView ----

void BonusWallView::Awake() {
    // Each bar draws its own progress: both get their own copy of the material.
    if (spWallHpShadow) spWallHpShadow->material();
    if (spWallHpBar) spWallHpBar->material();
}

void BonusWallView::OnEnable() {
    BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    _max = static_cast<float>(BattleSys_PlayerWall::MaxHp());
    // Without a wall the view starts at full health.
    const float current = wall ? static_cast<float>(wall->CurWallHp()) : _max;
    if (spWallHpBar) spWallHpBar->SetColor(engine::Color(1, 1, 1, _max > 0.0F ? current / _max : 1.0F));
    // Start and end are equal, so nothing moves; while this short tween runs, Update writes the
    // number and the bar's progress.
    _tween = FloatTween(current, current, 0.01F);
    KorvoEventSystem::On(E_CustomEvent::PlayerWallHpChange,
                         lang::Action<float, float>(this, &BonusWallView::BloodChange));
}

void BonusWallView::OnDisable() {
    KorvoEventSystem::Off(E_CustomEvent::PlayerWallHpChange,
                          lang::Action<float, float>(this, &BonusWallView::BloodChange));
}

// The leading renderer jumps to the new ratio and Update moves the other one after it. With a
// maximum of 100, a fall from 80 to 50 sets the bar to 0.5 and lets the shadow shrink from 0.8; a
// rise from 50 to 70 sets the shadow to 0.7 and lets the bar grow.
void BonusWallView::BloodChange(float value, float maxValue) {
    _max = maxValue;
    const float ratio = maxValue > 0.0F ? value / maxValue : 0.0F;
    if (value < _tween.Value())
        SetProgress(spWallHpBar, ratio);
    else
        SetProgress(spWallHpShadow, ratio);
    // Starting from the value on display, not the last target, keeps a hit in mid-tween from
    // making the number jump.
    _tween = FloatTween(_tween.Value(), value, cfg::Tables::Instance().TblGlobal().HpBarTweenTime());
}

void BonusWallView::Update() {
    // Sampled before the tween advances, so the frame that finishes it still writes its last
    // value.
    _refresh = _tween.Running();
    if (!_refresh) return;
    _tween.Update(engine::Time::deltaTime());
    const float value = _tween.Value();
    if (textWallHp) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f/%g", static_cast<double>(value), static_cast<double>(_max));
        textWallHp->SetText(text);
    }
    const float ratio = _max > 0.0F ? value / _max : 0.0F;
    // Must mirror the choice in BloodChange: a falling value moves the shadow, a rising or level
    // one the bar.
    SetProgress(_tween.start > _tween.end ? spWallHpShadow : spWallHpBar, ratio);
}

void BonusWallView::SetProgress(const engine::Ref<engine::SpriteRenderer>& renderer, float value) {
    if (!renderer) return;
    if (engine::Material* material = renderer->material()) material->SetFloat(ProgressId(), value);
}

float BonusWallView::Progress(const engine::Ref<engine::SpriteRenderer>& renderer) const {
    if (!renderer) return 0.0F;
    engine::Material* material = renderer->material();
    return material ? material->GetFloat(ProgressId()) : 0.0F;
}

float BonusWallView::BarProgress() const {
    return Progress(spWallHpBar);
}

float BonusWallView::ShadowProgress() const {
    return Progress(spWallHpShadow);
}
