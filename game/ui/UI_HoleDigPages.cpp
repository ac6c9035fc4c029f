/*
 * Drives the screens of the hole-digging run: the play page with its progress bar, the shop, the
 * choice of upgrades, the result and the boss's health bars. The play page takes gold, lives and
 * phase from events, while energy, experience and progress are read every frame. Kept run pointers
 * are compared with HoleDiggingGameData::Current() before the per-frame reads, since a run can be
 * replaced while a page still holds the old one. Purchases go through Spend, which takes the gold
 * before the goods are given. The pages hand changes of phase to HoleDigGameLoop, which links
 * shop, battle and boss bar.
 */
#include "game/ui/UI_HoleDigPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/hole/HoleBackGround.h"
#include "game/modes/hole/HoleDigGameLoop.h"
#include "game/modes/hole/HoleDiggingGameData.h"
#include "game/modes/hole/HoleFlash.h"
#include "engine/core/RectTransform.h"
#include "game/ui/PageLayout.h"
#include "game/ui/TestBall.h"

namespace {

using Korvo::Engine::GameObjUitl;

const std::string kNotEnoughGold = "Tips_GameNotEnoughGold";
constexpr float kTipSeconds = 3.0F;

// An unset component reference is skipped here, because its game object could not be reached.
template <class C>
void Show(const engine::Ref<C>& ref, bool active) {
    if (C* c = ref.Get()) GameObjUitl::SetObjActive(c->gameObject(), active);
}
void Show(const engine::Ref<engine::GameObject>& ref, bool active) {
    GameObjUitl::SetObjActive(ref.Get(), active);
}

void Close(UIPageBase<>* page) {
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(page);
}

// Takes `cost` gold of the run; false (with the tip) when there is not enough.
bool Spend(int32_t cost) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    // A missing run counts as too little gold and shows the same tip. Callers must pass a cost of
    // zero or more: a negative one would pass this test and add gold.
    if (!data || data->Gold() < cost) {
        UITipsModule::ShowDictTips(kNotEnoughGold, kTipSeconds);
        return false;
    }
    data->SetGold(data->Gold() - cost);
    return true;
}

}  // namespace

// ---- UI_HoleDiggingGame ----

void UI_HoleDiggingGame::OnOpen() {
    gameData_ = HoleDiggingGameData::Current();
    Bind(true);
    // Counting from zero means RefreshHp can only add marks during opening, so the hurt flash does
    // not play for lives the player already had.
    uiHp_ = 0;
    hphurts_.clear();
    OnCoinChange();
    if (Flash* flash = hurtFlash.Get()) flash->Hide();
    RefreshHp();
    if (GameProgressSlider* slider = progressSlider.Get()) slider->Init();
}

// With the pointer cleared, Update and RefreshHp return at their first line until the next
// opening.
void UI_HoleDiggingGame::OnClose() {
    Bind(false);
    gameData_ = nullptr;
}

// listening_ guards the event registrations, so repeated calls with the same value neither double
// nor drop them. The actions are rebuilt on each call from the same object and method, which is
// what lets Off find what On registered.
void UI_HoleDiggingGame::Bind(bool on) {
    KorvoUI::BindClick(jumpBtn.Get(), lang::Action<>(this, &UI_HoleDiggingGame::JumpBtnClick), on);
    KorvoUI::BindClick(settingBtn.Get(), lang::Action<>(this, &UI_HoleDiggingGame::Setting), on);
    const lang::Action<E_Phase, E_Phase> phase(this, &UI_HoleDiggingGame::OnPhaseChange);
    const lang::Action<> coin(this, &UI_HoleDiggingGame::OnCoinChange);
    const lang::Action<> hp(this, &UI_HoleDiggingGame::RefreshHp);
    const lang::Action<> boss(this, &UI_HoleDiggingGame::BossComing);
    if (on && !listening_) {
        KorvoEventSystem::On(E_CustomEvent::HoleDigPhaseChange, phase);
        KorvoEventSystem::On(E_CustomEvent::BonusGoldChange, coin);
        KorvoEventSystem::On(E_CustomEvent::HoleHpChange, hp);
        KorvoEventSystem::On(E_CustomEvent::BossComing, boss);
    } else if (!on && listening_) {
        KorvoEventSystem::Off(E_CustomEvent::HoleDigPhaseChange, phase);
        KorvoEventSystem::Off(E_CustomEvent::BonusGoldChange, coin);
        KorvoEventSystem::Off(E_CustomEvent::HoleHpChange, hp);
        KorvoEventSystem::Off(E_CustomEvent::BossComing, boss);
    }
    listening_ = on;
}

void UI_HoleDiggingGame::OnCoinChange() {
    if (engine::Text* text = goldText.Get(); text && gameData_) text->SetText(std::to_string(gameData_->Gold()));
}

void UI_HoleDiggingGame::RefreshHp() {
    // The pointers are compared before gameData_ is read, so an event that arrives after the run
    // was replaced touches nothing of the old one.
    if (!gameData_ || gameData_ != HoleDiggingGameData::Current()) return;
    // Lives below zero count as zero, which keeps the removal loop from aiming at a negative
    // number of marks.
    const int32_t hp = std::max(gameData_->CurHp(), 0);
    engine::Transform* parent = hpGridsTrans.Get();
    engine::GameObject* mark = hpPre.Get();
    // uiHp_ equals the size of hphurts_ after every step. Without a parent or a template no mark
    // is made and uiHp_ stays behind, so a later call can try again.
    while (uiHp_ < hp && parent && mark) {
        engine::GameObject* copy = engine::Object::Instantiate(mark, parent);
        copy->SetActive(true);
        hphurts_.push_back(copy);
        ++uiHp_;
    }
    // Going from 3 lives to 1 removes the two oldest marks and calls Play on the flash twice.
    while (uiHp_ > hp && !hphurts_.empty()) {
        engine::Object::Destroy(hphurts_.front());
        hphurts_.erase(hphurts_.begin());
        --uiHp_;
        if (Flash* flash = hurtFlash.Get()) flash->Play();
    }
}

void UI_HoleDiggingGame::BossComing() {
    if (Flash* flash = bossFlash.Get()) flash->Play();
}

// Only the new phase matters: the jump button and the life marks are hidden in Main and shown in
// every other phase.
void UI_HoleDiggingGame::OnPhaseChange(E_Phase, E_Phase current) {
    const bool show = current != E_Phase::Main;
    Show(jumpBtn, show);
    if (engine::Transform* marks = hpGridsTrans.Get()) GameObjUitl::SetObjActive(marks->gameObject(), show);
}

void UI_HoleDiggingGame::Update() {
    if (!gameData_ || gameData_ != HoleDiggingGameData::Current()) return;
    // A maximum of zero would divide by zero, so the fill keeps its last value until there is a
    // real maximum.
    if (engine::Image* fill = powerFill.Get(); fill && gameData_->MaxEnergy() > 0.0F)
        fill->SetFillAmount(gameData_->CurEnergy() / gameData_->MaxEnergy());
    // Both numbers are cast to float first, as integer division would leave the bar empty until
    // the level is full: 30 of 40 gives 0.75.
    if (engine::Image* fill = expSliderFillImage.Get(); fill && gameData_->MaxExpCurLv() > 0)
        fill->SetFillAmount(static_cast<float>(gameData_->Exp()) / static_cast<float>(gameData_->MaxExpCurLv()));
    // One rule with the jump itself: usable with more than 1 energy.
    const bool usable = gameData_->CanJump();
    // The colour is written only when the state flips. curJumpState_ starts as true, so the first
    // frame without enough energy turns the button grey.
    if (usable != curJumpState_) {
        curJumpState_ = usable;
        if (engine::Image* image = jumpButton.Get())
            image->SetColor(usable ? engine::Color::white : engine::Color(0.5F, 0.5F, 0.5F, 1.0F));
    }
    if (engine::Text* text = lvText.Get()) text->SetText(std::to_string(gameData_->ChooseLv()));
}

// The grey tint does not disable the button; the click is passed on regardless of it.
void UI_HoleDiggingGame::JumpBtnClick() {
    if (HoleBackGround* back = HoleBackGround::Instance()) back->Jump();
}

void UI_HoleDiggingGame::Setting() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_InnerSettingsPage).Forget();
}

// ---- UI_SideModeShop ----

void UI_SideModeShop::RefreshButton() {
    // This version of the shop has no free or advert offers, so those widgets are switched off on
    // every refresh and the gold price is shown instead.
    Show(btnAllFree, false);
    Show(btnRefresh, true);
    Show(refreshAdTag, false);
    Show(refreshCostObj, true);
    if (engine::Text* text = refreshCost.Get())
        text->SetText(std::to_string(cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost()));
    RefreshBtnBuyBall();
}

// A price of zero still counts as an offer and is shown as 0; a negative one hides the button and
// empties the label.
void UI_SideModeShop::RefreshBtnBuyBall() {
    const int32_t price = NextBallPrice();
    Show(btnBuyBall, price >= 0);
    if (engine::Text* text = buyBallSpend.Get()) text->SetText(price >= 0 ? std::to_string(price) : "");
}

void UI_SideModeShop::OnClickBuyBall() {
    const int32_t price = NextBallPrice();
    Bonus_GameData* data = Bonus_GameData::Instance();
    // The negative price must be stopped before Spend: with −1 the gold test would pass and the
    // player would gain 1 gold.
    if (price < 0 || !data) return;
    if (!Spend(price)) return;
    data->SetBallCount(data->BallCount() + 1);
    // The price is asked for again after the purchase, so the button shows the next price or
    // disappears.
    RefreshBtnBuyBall();
}

void UI_SideModeShop::OnClickRefreshShop() {
    engine::Debug::Log("刷新商城");
    // Payment comes first, and a refused one leaves the current goods in place.
    if (!Spend(cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost())) return;
    RefreshShop();
}

// ---- GameProgressSlider ----

void GameProgressSlider::Init() {
    auto& tables = cfg::Tables::Instance();
    const auto& rows = tables.TblHoleDigEnemyConfig().DataList();
    engine::RectTransform* parent = spawnMonsterTrans.Get();
    // The length comes from the marker parent's rectangle, so Init has to run when that rectangle
    // has its height; GetSliderPos reads these three lengths.
    sliderTotalLength = parent ? parent->rect().height() : 0.0F;
    spacing = tables.TblHoleDigGameConfig().BlockSpacing();
    boardTotalLength = spacing * static_cast<float>(rows.size());
    // Markers of an earlier Init are destroyed first, otherwise reopening the page would stack a
    // second set over them.
    for (const auto& marker : markers_)
        if (engine::Image* image = marker.Get()) engine::Object::Destroy(image->gameObject());
    markers_.clear();
    // k is the row number in the whole table, not a count of markers, so the rows skipped below
    // still take up their space on the bar.
    for (std::size_t k = 0; k < rows.size() && parent; ++k) {
        const cfg::E_BlockType type = rows[k]->BlockType;
        if (type != cfg::E_BlockType::Monster && type != cfg::E_BlockType::Boss) continue;
        auto* object = engine::GameObject::Create(type == cfg::E_BlockType::Boss ? "BossMarker" : "MonsterMarker", true);
        object->transform()->SetParent(parent, false);
        auto* image = object->AddComponent<engine::Image>();
        // The markers are decoration and must not catch taps meant for what lies under them.
        image->SetRaycastTarget(false);
        if (type == cfg::E_BlockType::Monster) {
            image->SetSprite(monsterIcon);
            image->SetNativeSize();
            object->transform()->SetLocalPosition(GetSliderPos(static_cast<int32_t>(k)));
        } else {
            image->SetSprite(bossIcon);
            // The boss is pinned to the lower end instead of using its row: with a length of 400
            // it sits at −200, where the last of 10 rows would come out at −160.
            object->transform()->SetLocalPosition(engine::Vector3(0.0F, -sliderTotalLength * 0.5F, 0.0F));
        }
        markers_.emplace_back(image);
    }
    data_ = HoleDiggingGameData::Current();
}

// The top of the bar is +L/2 and larger rows go down. With a length of 400, a spacing of 2 and 10
// rows, row 0 is at 200 and row 5 at 200 − 400 × 10/20 = 0. An empty table has no length to divide
// by and gives the top.
engine::Vector3 GameProgressSlider::GetSliderPos(int32_t index) const {
    const float l = sliderTotalLength;
    const float t = boardTotalLength > 0.0F ? std::clamp(spacing * static_cast<float>(index) / boardTotalLength, 0.0F, 1.0F)
                                            : 0.0F;
    return {0.0F, l * 0.5F - l * t, 0.0F};
}

void GameProgressSlider::SetValue(float value) {
    if (engine::Image* fill = progressFill.Get()) fill->SetFillAmount(value);
}

void GameProgressSlider::Update() {
    // A total of zero is skipped, as it could not be divided by.
    if (!data_ || data_ != HoleDiggingGameData::Current() || data_->Total() <= 0.0F) return;
    SetValue(data_->Progress() / data_->Total());
}

// ---- UI_HoleDigShop ----

void UI_HoleDigShop::OnShow() {
    SetAllFreeCount(0);
    UI_BonusGameShopPage::OnShow();
    // Called directly and not through OnClickRefreshShop, so showing the shop does not go through
    // Spend.
    RefreshShop();
}

// Without a run the answer is −1, which the base page treats as no ball to buy: the button is
// hidden and a click does nothing.
int32_t UI_HoleDigShop::NextBallPrice() const {
    const HoleDiggingGameData* data = HoleDiggingGameData::Current();
    return data ? data->NextBallPrice() : -1;
}

void UI_HoleDigShop::OnClickStartBattle() {
    TestBall* ball = TestBall::Instance();
    // The battle cannot start until the test ball has measured some damage; a missing ball counts
    // as none.
    if (ball == nullptr || ball->TestDamage() <= 0.0F) {
        UITipsModule::ShowDictTips(kNoDamageKey, kTipSeconds);
        return;
    }
    // The phase is checked because NextPhase moves on from wherever the loop is: a second click
    // after the battle has begun must not skip a phase.
    if (HoleDigGameLoop* loop = HoleDigGameLoop::Instance(); loop && HoleDigGameLoop::CurPhase() == E_Phase::Main)
        loop->NextPhase();
}

// ---- UI_SideModeChoose ----

void UI_SideModeChoose::OnOpen() {
    Bind(true);
    Refresh();
    // The two costs are written once per opening; Refresh changes the cards but not these labels.
    if (engine::Text* text = getAllText.Get()) text->SetText(std::to_string(GetAllCost()));
    if (engine::Text* text = changeABatchText.Get()) text->SetText(std::to_string(RefreshCost()));
}

void UI_SideModeChoose::OnHide() {
    Bind(false);
}

void UI_SideModeChoose::Bind(bool on) {
    KorvoUI::BindClick(getAll.Get(), lang::Action<>(this, &UI_SideModeChoose::GetAll), on);
    KorvoUI::BindClick(changeABatch.Get(), lang::Action<>(this, &UI_SideModeChoose::ChangeABatch), on);
}

void UI_SideModeChoose::Refresh() {
    Bonus_ChooseSystem* choose = Bonus_ChooseSystem::Instance();
    // Random fills cache_ and returns how many entries are valid. Without the choose system
    // nothing is dealt and the cards are all hidden.
    dealt_ = choose ? choose->Random(cache_) : 0;
    for (int32_t j = 0; j < dealt_ && static_cast<std::size_t>(j) >= chooseItems_.size(); ) {
        Cmpt_BonusChooseItem* card = cardTemplate.Get();
        // A card with no entry of its own in itemParents is placed under the page itself.
        engine::Transform* place = static_cast<std::size_t>(j) < itemParents.size() ? itemParents[j].Get() : transform();
        if (!card || !place) break;
        chooseItems_.emplace_back(engine::Object::Instantiate(card, place));
        ++j;
    }
    // Cards are reused from deal to deal: those within dealt_ get the new row, the others are only
    // hidden and keep their old content.
    for (std::size_t j = 0; j < chooseItems_.size(); ++j) {
        Cmpt_BonusChooseItem* card = chooseItems_[j].Get();
        if (!card) continue;
        const bool shown = static_cast<int32_t>(j) < dealt_;
        card->gameObject()->SetActive(shown);
        // The callback keeps a Ref to the page and the position, not the row. It checks that the
        // page still exists, and Take then reads whatever cache_[j] holds at the time of the
        // click.
        if (shown)
            card->Init(cache_[j], lang::Action<>::Lambda([self = engine::Ref<UI_SideModeChoose>(this), j] {
                           if (UI_SideModeChoose* page = self.Get()) page->Take(j);
                       }));
    }
}

// Both limits are needed: chooseItems_ can hold hidden cards from a larger deal, and GetAll must
// not grant those.
std::vector<Cmpt_BonusChooseItem*> UI_SideModeChoose::Cards() const {
    std::vector<Cmpt_BonusChooseItem*> cards;
    for (std::size_t j = 0; j < chooseItems_.size() && static_cast<int32_t>(j) < dealt_; ++j)
        if (Cmpt_BonusChooseItem* card = chooseItems_[j].Get()) cards.push_back(card);
    return cards;
}

void UI_SideModeChoose::Take(std::size_t j) {
    // Positions outside the cache and empty entries are ignored, and the page then stays open.
    if (j >= cache_.size() || !cache_[j]) return;
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->AddChoose(*cache_[j], 1);
    // The hook runs after the choice is stored and before the page closes, so a subclass can
    // change the phase with the new level already counted.
    OnTaken();
    Close(this);
}

void UI_SideModeChoose::GetAll() {
    // Nothing is granted and the page stays open when the gold is not enough.
    if (!Spend(GetAllCost())) return;
    Bonus_GameData* data = Bonus_GameData::Instance();
    for (Cmpt_BonusChooseItem* card : Cards())
        if (card->Config && data) data->AddChoose(*card->Config, 1);
    // The choose phase decides what follows (another page while a level is due).
    Close(this);
}

void UI_SideModeChoose::ChangeABatch() {
    // The same price applies to every new batch within an opening as long as RefreshCost returns
    // the same value; a refused payment keeps the cards shown now.
    if (!Spend(RefreshCost())) return;
    Refresh();
}

// ---- UI_HoleBonusChoose ----

void UI_HoleBonusChoose::OnTaken() {
    // Reached from Take; GetAll closes the page without passing through here.
    if (HoleDigGameLoop* loop = HoleDigGameLoop::Instance()) loop->ChangePhase(E_Phase::Battle);
}

int32_t UI_HoleBonusChoose::GetAllCost() const {
    return cfg::Tables::Instance().TblHoleDigGameConfig().ChooseAllSpend();
}

int32_t UI_HoleBonusChoose::RefreshCost() const {
    return cfg::Tables::Instance().TblHoleDigGameConfig().ChooseRefreshSpend();
}

// ---- UI_HoleSettle ----

void UI_HoleSettle::OnOpen() {
    KorvoUI::BindClick(confirmButton.Get(), lang::Action<>(this, &UI_HoleSettle::ConfirmButtonClick), true);
    // Everything is switched off before one panel is chosen, so a result from an earlier opening
    // cannot remain visible beside the new one.
    GameObjUitl::SetObjActive(failurePanel.Get(), false);
    GameObjUitl::SetObjActive(successPanel.Get(), false);
    GameObjUitl::SetObjActive(confettiFullscreen.Get(), false);
    const HoleDigGameLoop* loop = HoleDigGameLoop::Instance();
    // A missing loop is shown as a loss, since a win needs a loop that reports it.
    const bool win = loop && loop->GameResult() == E_GameResult::Win;
    GameObjUitl::SetObjActive(win ? successPanel.Get() : failurePanel.Get(), true);
    if (win) GameObjUitl::SetObjActive(confettiFullscreen.Get(), true);
}

// Undoes the binding of OnOpen with an action made from the same object and method.
void UI_HoleSettle::OnClose() {
    KorvoUI::BindClick(confirmButton.Get(), lang::Action<>(this, &UI_HoleSettle::ConfirmButtonClick), false);
}

void UI_HoleSettle::ConfirmButtonClick() {
    engine::Debug::Log("确认返回主界面");
    // The page is closed before the mode change is requested.
    Close(this);
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::MainMenu, false);
}

// ---- BossBloodBar ----

void BossBloodBar::OnOpen(UnitActor* const& boss) {
    // The boss is kept as an ActorGuid and not as a pointer, so Update looks it up each frame and
    // stops when it can no longer be found.
    boss_ = ActorGuid<UnitActor>(boss);
    const auto& rows = cfg::Tables::Instance().TblHoleDigEnemyConfig().DataList();
    // The reward comes from the last row of the enemy table; with an empty table there is no row
    // and no gold is paid.
    bossConfig_ = rows.empty() ? nullptr : rows.back();
    bar_.reset();
    // If building the bars throws, the error is logged and bar_ stays empty. The page then remains
    // open but Update leaves it alone.
    try {
        bar_.emplace(cfg::Tables::Instance().TblHoleDigGameConfig().BossHpBarValue(), boss ? boss->Health() : 0.0F,
                     "tblholediggameconfig");
    } catch (const lang::InvalidOperationException& e) {
        engine::Debug::LogError(std::string("BossBloodBar: ") + e.what());
    }
}

// This test protects UpdateBloodBar, which reads bar_ without checking it.
void BossBloodBar::Update() {
    const UnitActor* boss = boss_.Actor();
    if (!boss || !bar_) return;
    UpdateBloodBar(boss->Health());
}

void BossBloodBar::UpdateBloodBar(float hp) {
    const HoleBossBar::Change change = bar_->Update(hp);
    // Text and colours change only with the number of bars, while the fill below follows the
    // health on every call.
    if (change.changed) {
        ChangeColor(change.bars);
        if (change.reward) BossLoseOneBlood();
    }
    if (engine::Image* top = imageFills[0].Get()) top->SetFillAmount(bar_->TopFill(hp));
}

void BossBloodBar::ChangeColor(int32_t bars) {
    // The count is written before the colour check, so it works with no colours set.
    if (engine::Text* text = fillNumText.Get()) text->SetText("x" + std::to_string(bars));
    if (colors.empty()) return;
    const auto n = static_cast<int32_t>(colors.size());
    // Adding n before the second remainder keeps k in 0 to n − 1 for negative counts too: with 3
    // colours, 4 bars give 1 and −1 gives 2.
    const int32_t k = ((bars % n) + n) % n;
    if (engine::Image* top = imageFills[0].Get()) top->SetColor(colors[static_cast<std::size_t>(k)]);
    engine::Image* lower = imageFills[1].Get();
    if (!lower) return;
    // No bar lies under the last one, so the lower image is hidden at zero.
    GameObjUitl::SetObjActive(lower->gameObject(), bars > 0);
    if (bars > 0) {
        // The lower bar wears the colour the top will have after the next loss. With 3 colours, 3
        // bars give top 0 and lower 2, and at 2 bars the top becomes 2.
        lower->SetColor(colors[static_cast<std::size_t>(k == 0 ? n - 1 : k - 1)]);
        lower->SetFillAmount(1.0F);
    }
}

// The gold is added before the phase changes, so it is there when the Main phase begins. The
// change of phase does not depend on the payment and happens even without a reward row.
void BossBloodBar::BossLoseOneBlood() {
    if (HoleDiggingGameData* data = HoleDiggingGameData::Current(); data && bossConfig_)
        data->SetGold(data->Gold() + bossConfig_->GoldNum);
    if (HoleDigGameLoop* loop = HoleDigGameLoop::Instance()) loop->ChangePhase(E_Phase::Main);
}
