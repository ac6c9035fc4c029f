/*
 * Takes the player from the main menu into a level: a start click checks the cards and pays power,
 * and a carousel picks the level. The two meet in the save data, not in calls: LevelsChoose::Move
 * writes playerSelectedLv and OnClickStart reads it back for EnterLevel. Arrows, reward markers
 * and swipes all end in Move, which steps the level, cross-fades two background layers and slides
 * two pooled cards past each other. isPlayeAnim bars a further step until the slide's finish
 * callback has run, and OnDestroy cancels motions that still point into the object.
 */
#include "game/ui/UIStartPage.h"

#include <algorithm>
#include <string>

#include "config/gen/Tables.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/tween/Motion.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"

namespace {

// Looks the id up by currency type, and falls back to 7 when the table is not loaded or has no
// Power row, so callers get an id in either case.
int32_t PowerCurrencyId() {
    const auto& currencies = cfg::Tables::Instance().TblCurrency();
    const auto row = currencies.Inited() ? currencies.GetByType(cfg::E_Currency::Power) : nullptr;
    return row ? row->Id : 7;
}

// StartLevel comes before the mode change so that the level is already recorded in the temporary
// save when the world switches to GamePlay.
void EnterLevel(int32_t level) {
    if (TempSaveData* temp = SaveDataModule::TempSave()) temp->StartLevel(level, cfg::E_TagType::None);
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::GamePlay, false);
}

// Clears before adding, so running it on each OnOpen leaves one listener instead of stacking
// another per opening. It also drops listeners that anyone else put on the button.
void Rebind(const engine::Ref<UITweenButton>& button, const lang::Action<>& action) {
    if (!button) return;
    button->onClick().Clear();
    button->onClick().Add(action);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The cast is valid only after isRectTransform has confirmed the type; callers must handle null
// for a plain transform. The component itself must not be null.
engine::RectTransform* RectOf(engine::Component* c) {
    engine::Transform* t = c->transform();
    return t->isRectTransform() ? static_cast<engine::RectTransform*>(t) : nullptr;
}

}  // namespace

// ---- UIStartPage ----

void UIStartPage::Start() {
    Rebind(btnStart, lang::Action<>(this, &UIStartPage::OnClickStart));
}

void UIStartPage::OnOpen() {
    KorvoEventSystem::Emit(E_CustomEvent::OnOpenStartPage);
    Rebind(TaskBtn, lang::Action<>::Lambda([] {
               if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_DailyTaskPage, true).Forget();
           }));
    Rebind(CarnivalBtn, lang::Action<>::Lambda([] {
               if (UIModule* ui = UIModule::Instance())
                   ui->OpenPage(E_UIPageType::UI_CarnivalTaskPage, true).Forget();
           }));
}

void UIStartPage::OnClickStart() {
    // The card check comes first, so a refused start costs no power.
    if (!BonusCardsMgr::Instance().CanStartGame()) {
        UITipsModule::ShowDictTips("Tips_EquipCards", kTipSeconds);
        return;
    }
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    const int32_t power = PowerCurrencyId();
    // TryReduceCurrency both tests and pays, so no separate balance check is needed. The payment
    // is saved before EnterLevel leaves the menu; in the other order a stop during the mode change
    // could lose the record of it.
    if (save->TryReduceCurrency(power, kPowerCost, 0)) {
        if (SaveDataModule* saves = SaveDataModule::Instance()) saves->gameStrategy.SaveData();
        EnterLevel(save->playerSelectedLv);
        return;
    }
    const auto& global = cfg::Tables::Instance().TblGlobal();
    // Reached when the player cannot pay the 5 power: offers the resource page instead of
    // starting. Without the global table the advert count handed over is 0.
    if (UIModule* ui = UIModule::Instance())
        ui->OpenPage(E_UIPageType::UI_CommonResPage, LanguageUtil::GetText("Power_1001"),
                     LanguageUtil::GetText("Power_1002"),
                     ResSave(cfg::E_ResType::Currency, power, 0, global.Inited() ? global.PowerAdsRecorverCount() : 0, 0))
            .Forget();
}

// ---- BtnStart ----

void BtnStart::Click() {
    // Goes straight to EnterLevel, without the card check and the power cost that OnClickStart
    // applies.
    EnterLevel(0);
}

// ---- SettingBtn ----

namespace {

engine::Task<void> OpenSettingsPaused() {
    World* world = World::Current();
    // Pause and Resume name the same reason string; changing one without the other would leave
    // this pause unmatched.
    if (world) world->Pause(std::string("SettingBtn"));
    if (UIModule* ui = UIModule::Instance()) co_await ui->OpenPage(E_UIPageType::UI_InnerSettingsPage, true);
    // The world is fetched again because the coroutine was suspended at the await, and the pointer
    // taken before it may no longer be the current world.
    if (World* now = World::Current()) now->Resume(std::string("SettingBtn"));
}

}  // namespace

void SettingBtn::Start() {
    Rebind(btnSetting, lang::Action<>(this, &SettingBtn::OpenSettings));
}

void SettingBtn::OpenSettings() {
    OpenSettingsPaused().Forget();
}

// ---- LvImage ----

void LvImage::Init(int32_t level) {
    (void)level;
    for (const auto& star : starFills)
        if (star) star->SetActive(false);
}

// ---- LevelsChoose ----

LevelsChoose::LevelsChoose(const LevelsChoose& other)
    : engine::MonoBehaviour(other),
      lvImage(other.lvImage),
      leftBtn(other.leftBtn),
      rightBtn(other.rightBtn),
      LeftRewardBtn(other.LeftRewardBtn),
      RightRewardBtn(other.RightRewardBtn),
      lvName(other.lvName),
      LevelProgress(other.LevelProgress),
      LeftRewardTip(other.LeftRewardTip),
      RightRewardTip(other.RightRewardTip),
      bgImage1Comp(other.bgImage1Comp),
      bgImage2Comp(other.bgImage2Comp) {}

// Existing listeners are removed before binding, so each button triggers one method. The language
// listener redraws the formatted texts, which would otherwise keep the old language until the next
// step.
void LevelsChoose::Awake() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (LevelsChoose::*method)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(lang::Action<>(this, method));
    };
    bind(rightBtn, &LevelsChoose::RightMove);
    bind(leftBtn, &LevelsChoose::LeftMove);
    bind(LeftRewardBtn, &LevelsChoose::OnLeftRewardBtnClick);
    bind(RightRewardBtn, &LevelsChoose::OnRightRewardBtnClick);
    const auto& global = cfg::Tables::Instance().TblGlobal();
    // Despite its name this value is used as the duration of the motions, so a larger number makes
    // the change slower. Without the table the default 0.3 stays.
    if (global.Inited()) m_LevelChangeSpeed = global.LevelChangeSpeed();
    KorvoEventSystem::On(E_CustomEvent::LanguageChange, lang::Action<>(this, &LevelsChoose::RefreshLvInfo));
    _listening = true;
}

// The fades are bound to this object and the slide's finish callback captures it, so they have to
// stop before it goes. Off is given the same target and method as On in Awake, and _listening
// skips it when Awake never ran.
void LevelsChoose::OnDestroy() {
    handle1.Cancel();
    handle2.Cancel();
    handle3.Cancel();
    handle4.Cancel();
    if (_listening) KorvoEventSystem::Off(E_CustomEvent::LanguageChange, lang::Action<>(this, &LevelsChoose::RefreshLvInfo));
    _listening = false;
}

void LevelsChoose::ShowArrows(bool left, bool right) {
    SetShown(leftBtn, left);
    SetShown(rightBtn, right);
}

// Shows the saved level at once, without any motion. If there is no save it returns early and
// _started stays false, which keeps OnEnable from touching a card.
void LevelsChoose::Start() {
    const GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    if (save->playerUnlockedLv == 1) ShowArrows(false, false);
    currentLv = showLv = save->playerSelectedLv;
    RefreshLvInfo();
    SetRewardTip();
    _started = true;
    // The colours must be read before the first SetAlpha, because SetAlpha rebuilds the colour
    // from these fields and would otherwise overwrite the layers' tint with the default.
    if (bgImage1Comp) bgImage1Color = bgImage1Comp->color();
    if (bgImage2Comp) bgImage2Color = bgImage2Comp->color();
    currentbgImage = 1;
    const auto& levels = cfg::Tables::Instance().TblGameLevel1();
    const auto row = levels.Inited() ? levels.GetOrDefault(currentLv) : nullptr;
    if (bgImage1Comp) {
        bgImage1.Init(bgImage1Comp.Get());
        bgImage1.SetResPath(row ? row->Map : std::string());
    }
    // Layer 1 starts opaque and layer 2 transparent, matching currentbgImage = 1; BgSwitch relies
    // on that pairing to choose its fade directions.
    SetAlpha(1, 1.F);
    SetAlpha(2, 0.F);
    if (lvImage) {
        UI_LvImageWeight* card = TakeCard();
        card->ShowLevelInfo(currentLv);
        if (engine::RectTransform* rect = RectOf(card)) rect->SetAnchoredPosition(engine::Vector2::zero);
        card->transform()->SetLocalScale(engine::Vector3::one);
        currentLvImage = card;
    }
    ShowArrows(currentLv > 1, currentLv < save->playerUnlockedLv);
}

// Redraws the card when the carousel is shown again, as its level data may have changed meanwhile.
// _started filters out an enable that comes before Start has chosen a level.
void LevelsChoose::OnEnable() {
    if (_started && currentLvImage) currentLvImage->ShowLevelInfo(currentLv);
}

// Reuses a hidden card if there is one, otherwise clones the template, so lvImage must be set. The
// first slide creates a second card; after that the two alternate through the pool. The cards are
// children of this transform, and the pool merely points at them.
UI_LvImageWeight* LevelsChoose::TakeCard() {
    UI_LvImageWeight* card = nullptr;
    if (!_pool.empty()) {
        card = _pool.back();
        _pool.pop_back();
    } else {
        engine::GameObject* go = engine::Object::Instantiate(lvImage->gameObject(), transform(), false);
        card = go->GetComponent<UI_LvImageWeight>();
    }
    card->transform()->SetParent(transform(), false);
    // Above the background layers, below the arrows and markers.
    int32_t below = 0;
    // Sibling indexes count within one parent, so a layer placed elsewhere is ignored. With the
    // layers at indexes 0 and 1, below becomes 2 and the card lands right after them; with no
    // layer here it goes to 0.
    for (const auto& layer : {bgImage1Comp, bgImage2Comp})
        if (layer && layer->transform()->parent() == transform())
            below = std::max(below, layer->transform()->GetSiblingIndex() + 1);
    card->transform()->SetSiblingIndex(below);
    card->gameObject()->SetActive(true);
    return card;
}

// Hides the card instead of destroying it. Null is accepted because a move may have had no
// previous card.
void LevelsChoose::ReturnCard(UI_LvImageWeight* card) {
    if (!card) return;
    card->gameObject()->SetActive(false);
    _pool.push_back(card);
}

// Layer 1 means the first image and any other number the second. Only alpha changes; red, green
// and blue come from the colours recorded in Start.
void LevelsChoose::SetAlpha(int32_t layer, float alpha) {
    const engine::Ref<engine::Image>& image = layer == 1 ? bgImage1Comp : bgImage2Comp;
    const engine::Color& c = layer == 1 ? bgImage1Color : bgImage2Color;
    if (image) image->SetColor(engine::Color(c.r, c.g, c.b, alpha));
}

// Loads the map of the new currentLv into the layer that is now hidden, then fades that layer in
// and the other out. Move must therefore have stepped currentLv already. With currentbgImage 1,
// layer 2 gets the picture, alpha 1 runs from 1 to 0 and alpha 2 from 0 to 1. A level without a
// row gives an empty path.
void LevelsChoose::BgSwitch() {
    const bool twoInFront = currentbgImage == 2;
    const int32_t front = twoInFront ? 1 : 2;
    const auto& levels = cfg::Tables::Instance().TblGameLevel1();
    const auto row = levels.Inited() ? levels.GetOrDefault(currentLv) : nullptr;
    ImageModel& model = front == 1 ? bgImage1 : bgImage2;
    const engine::Ref<engine::Image>& image = front == 1 ? bgImage1Comp : bgImage2Comp;
    if (image) {
        model.Init(image.Get());
        model.SetResPath(row ? row->Map : std::string());
    }
    currentbgImage = front;
    // Old fades are cancelled first: without cards nothing blocks quick steps, and two motions
    // would then write the same alpha.
    handle3.Cancel();
    handle4.Cancel();
    handle3 = engine::Motion::Create(twoInFront ? 0.F : 1.F, twoInFront ? 1.F : 0.F, m_LevelChangeSpeed)
                  .Bind(this, [](LevelsChoose& self, const float& a) { self.SetAlpha(1, a); });
    handle4 = engine::Motion::Create(twoInFront ? 1.F : 0.F, twoInFront ? 0.F : 1.F, m_LevelChangeSpeed)
                  .Bind(this, [](LevelsChoose& self, const float& a) { self.SetAlpha(2, a); });
}

void LevelsChoose::Move(int32_t step) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    // Starts from the saved selection, not from what is displayed. At either end of the range, or
    // during a slide, the level stays as it is and the lines at the bottom just redraw it.
    currentLv = save->playerSelectedLv;
    const bool can = step < 0 ? currentLv > 1 : currentLv < save->playerUnlockedLv;
    if (can && !isPlayeAnim) {
        currentLv += step;
        BgSwitch();
        const int32_t unlocked = save->playerUnlockedLv;
        if (!lvImage) {
            // No cards to slide: the selection, texts and markers step alone.
            ShowArrows(currentLv > 1, currentLv < unlocked);
        } else {
            isPlayeAnim = true;
            ShowArrows(false, false);
            UI_LvImageWeight* fresh = TakeCard();
            fresh->ShowLevelInfo(currentLv);
            fresh->transform()->SetLocalScale(engine::Vector3::one);
            UI_LvImageWeight* old = currentLvImage.Get();
            // The new card enters from the side of the step and the old one leaves on the opposite
            // side. For step -1, from is -1500: the new card runs from -1500 to 0 and the old one
            // from 0 to 1500.
            const float from = step < 0 ? -kSlideX : kSlideX;
            handle1.Cancel();
            handle2.Cancel();
            if (engine::RectTransform* rect = RectOf(fresh)) {
                rect->SetAnchoredPosition(engine::Vector2(from, 0.F));
                handle1 = engine::Motion::Create(engine::Vector2(from, 0.F), engine::Vector2::zero, m_LevelChangeSpeed)
                              .Bind(rect, [](engine::RectTransform& r, const engine::Vector2& p) { r.SetAnchoredPosition(p); });
            }
            // Ends the slide: arrows return, the old card goes to the pool and the fresh one
            // becomes current. The flag is cleared last, so a new move finds currentLvImage
            // already updated.
            const auto finish = [this, old, fresh, unlocked] {
                ShowArrows(currentLv > 1, currentLv < unlocked);
                ReturnCard(old);
                currentLvImage = fresh;
                isPlayeAnim = false;
            };
            engine::RectTransform* oldRect = old ? RectOf(old) : nullptr;
            // finish hangs on the old card's motion. If there is no old card to move it runs at
            // once, as isPlayeAnim would otherwise stay true and block every later step.
            if (oldRect) {
                handle2 = engine::Motion::Create(engine::Vector2::zero, engine::Vector2(-from, 0.F), m_LevelChangeSpeed)
                              .WithOnComplete(lang::Action<>(this, finish))
                              .Bind(oldRect,
                                    [](engine::RectTransform& r, const engine::Vector2& p) { r.SetAnchoredPosition(p); });
            } else {
                finish();
            }
        }
    }
    // Saved right away, while the cards may still be sliding, so a start click in that time enters
    // the new level.
    save->playerSelectedLv = currentLv;
    showLv = currentLv;
    RefreshLvInfo();
    SetRewardTip();
}

void LevelsChoose::LeftMove() {
    Move(-1);
}

void LevelsChoose::RightMove() {
    Move(1);
}

void LevelsChoose::RefreshLvInformation(int32_t level) {
    showLv = level;
    RefreshLvInfo();
    SetRewardTip();
}

void LevelsChoose::RefreshLvInfo() {
    const GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    if (lvName) lvName->SetText(LanguageUtil::GetFormatText("ZJM1021", showLv));
    const auto& levels = cfg::Tables::Instance().TblGameLevel1();
    const auto row = levels.Inited() ? levels.GetOrDefault(showLv) : nullptr;
    const auto waves = static_cast<int32_t>(row ? row->EnemyList.size() : 0);
    if (!LevelProgress) return;
    const auto inList = [](const std::vector<int32_t>& list, int32_t i) {
        return i >= 0 && i < static_cast<int32_t>(list.size());
    };
    // The index is checked because the saved lists may be shorter than the level number; a level
    // without an entry shows 0 waves reached.
    if (inList(save->levelWave, currentLv)) {
        if (inList(save->levelStars, showLv) && save->levelStars[static_cast<std::size_t>(showLv)] > 2)
            LevelProgress->SetText(LanguageUtil::GetText("ZJM1018"));
        else
            LevelProgress->SetText(
                LanguageUtil::GetFormatText("ZJM1017", save->levelWave[static_cast<std::size_t>(currentLv)], waves));
    } else {
        LevelProgress->SetText(LanguageUtil::GetFormatText("ZJM1017", 0, waves));
    }
}

void LevelsChoose::SetRewardTip() {
    const LevelSaveData* levels = SaveDataModule::LevelSave();
    // Level 4 asks the left side with 10 and the right side with 12. Without level save data both
    // markers are hidden.
    const bool left = levels && levels->HasLeftReward(3 * currentLv - 2).first;
    const bool right = levels && levels->HasRightReward(3 * currentLv).first;
    if (LeftRewardTip) LeftRewardTip->SetActive(left);
    if (RightRewardTip) RightRewardTip->SetActive(right);
}

void LevelsChoose::OnPointerDown(engine::PointerEventData& eventData) {
    eventMoveX = eventData.position.x;
}

void LevelsChoose::OnPointerUp(engine::PointerEventData& eventData) {
    if (engine::RectTransform* rect = RectOf(this)) rect->SetAnchoredPosition(engine::Vector2::zero);
    // Compares the release with the press position, so the path between does not matter. Pressed
    // at 300 and released at 450 gives 150, a drag to the right, which brings the previous level;
    // exactly 100 either way does nothing.
    const float d = eventData.position.x - eventMoveX;
    if (d > kSwipe && !isPlayeAnim)
        LeftMove();
    else if (d < -kSwipe && !isPlayeAnim)
        RightMove();
}
