/*
 * Deals up to three bonus cards, lets the player take one, or all of them after an advert, and
 * closes once the selection animation ends. Refresh fills _cache from Bonus_ChooseSystem and hands
 * each card a callback that leads to Take; choices are written to Bonus_GameData. After a pick,
 * WaitForCard blocks clicks and Update polls the animation until Finish can close the page. _taken
 * is the shared gate: once set, further picks, late adverts and the show-buttons event have no
 * effect.
 */
#include "game/ui/UI_BonusChoosePage.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_GameData.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/PageLayout.h"
#include "lang/Format.h"

namespace {

using Korvo::Engine::GameObjUitl;

// Seven significant digits hide the rounding noise of a float: 0.1F prints as "0.1", not as
// 0.100000001.
std::string Number(float value) {
    return lang::FormatNumber(value, "G7");
}

}  // namespace

// ---- one card ----

void Cmpt_BonusChooseItem::Awake() {
    if (engine::Button* b = button.Get())
        b->onClick().AddListener(lang::Action<>(this, &Cmpt_BonusChooseItem::OnClick));
}

// Takes off the same target and method that Awake added, so the button does not keep calling a
// destroyed card.
void Cmpt_BonusChooseItem::OnDestroy() {
    if (engine::Button* b = button.Get())
        b->onClick().RemoveListener(lang::Action<>(this, &Cmpt_BonusChooseItem::OnClick));
}

// The path and scale are remembered even when there is no image to show them on.
void Cmpt_BonusChooseItem::ShowIcon(const std::string& path, float scale) {
    _iconPath = path;
    _iconScale = scale;
    if (engine::Image* image = icon.Get()) {
        _iconModel.Init(image);
        _iconModel.SetResPath(path);
        image->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0F));
    }
}

// Fills the card in one of three ways: a cut for a carried board, a new board (Property None), or
// a plain property with its own icon. Config is stored before InitStar, which reads it. A null
// config still replaces the callback but leaves icon and text alone.
void Cmpt_BonusChooseItem::Init(Row config, lang::Action<> onClick) {
    Config = std::move(config);
    InitStar();
    _actOnClick = std::move(onClick);
    if (!Config) return;
    auto& tables = cfg::Tables::Instance();
    const auto property = static_cast<int32_t>(Config->Property);
    const auto buyOff1 = static_cast<int32_t>(cfg::E_BonusChooseProperty::BuyOff1);
    const auto buyOff8 = static_cast<int32_t>(cfg::E_BonusChooseProperty::BuyOff8);
    engine::Text* text = desc.Get();
    if (property >= buyOff1 && property <= buyOff8) {
        // The eight cuts are treated as consecutive enum values, so the distance from BuyOff1 is
        // the position in the carried list. BuyOff3 gives slot 2, the third carried board; with
        // two boards carried it fails the size check below.
        const int32_t slot = property - buyOff1;
        const std::vector<int32_t> carried = BonusCardsMgr::Instance().GetList(true);
        // A cut for a slot the player does not fill keeps the card as it was.
        if (slot >= static_cast<int32_t>(carried.size())) return;
        std::shared_ptr<const cfg::BonusBoardConfig> board;
        // The carried list holds row ids, hence the search by Id, while the board branch further
        // down uses GetByKey with Config->Board.
        for (const auto& row : tables.TblBonusBoard().DataList())
            if (row && row->Id == carried[static_cast<std::size_t>(slot)]) board = row;
        if (board) {
            ShowIcon(board->Icon, 2.0F);
            if (text)
                text->SetText(
                    LanguageUtil::FormatWith(Config->Desc, LanguageUtil::GetText(Config->Desc),
                                             {Number(Config->Value), LanguageUtil::GetText(board->Name)}));
        }
        GameObjUitl::SetObjActive(offTag.Get(), true);
        return;
    }
    GameObjUitl::SetObjActive(offTag.Get(), false);
    if (Config->Property == cfg::E_BonusChooseProperty::None) {
        const auto board = tables.TblBonusBoard().GetByKey(Config->Board);
        if (!board) return;
        ShowIcon(board->Icon, 2.0F);
        // The name is the first argument here, followed by the extra values in table order; in a
        // cut the value comes first and the name second. The Desc texts depend on that order.
        std::vector<std::string> args{LanguageUtil::GetText(board->Name)};
        for (const auto& extra : Config->BoardProperties)
            args.push_back(Number(extra.Value));
        if (text)
            text->SetText(LanguageUtil::FormatWith(Config->Desc, LanguageUtil::GetText(Config->Desc), args));
        return;
    }
    ShowIcon(Config->Icon, 1.0F);
    if (text)
        text->SetText(LanguageUtil::FormatWith(Config->Desc, LanguageUtil::GetText(Config->Desc),
                                               {Number(Config->Value)}));
}

// Lights as many stars as the bonus has been taken. With taken = 2 the frames 0 and 1 show their
// first child and the rest hide it. A missing config or a negative MaxLv hides the whole row, and
// without game data no star is lit.
void Cmpt_BonusChooseItem::InitStar() {
    engine::Transform* frames = stars.Get();
    if (!frames) return;
    if (!Config || Config->MaxLv < 0) {
        frames->gameObject()->SetActive(false);
        return;
    }
    frames->gameObject()->SetActive(true);
    const Bonus_GameData* data = Bonus_GameData::Instance();
    const int32_t taken = data ? data->GetChooseLv(Config->Key) : 0;
    for (int32_t i = 0; i < frames->childCount(); ++i) {
        engine::Transform* frame = frames->GetChild(i);
        if (frame->childCount() > 0) frame->GetChild(0)->gameObject()->SetActive(i < taken);
    }
}

void Cmpt_BonusChooseItem::OnClick() {
    // The callback is moved out and the field emptied before the call, so a second click finds
    // nothing to run, and a callback that calls Init again does not have its new action wiped.
    lang::Action<> callback = std::move(_actOnClick);
    _actOnClick = lang::Action<>();
    if (!callback.IsEmpty()) callback();
}

// ---- the level widget ----

void Cmpt_BonusChooseLevel::SetProgress(float progress) {
    // The value is clamped, so surplus experience cannot push the marker beyond the bar. Setting
    // both anchors to the same x places the node at that fraction of its parent's width.
    _progress = std::clamp(progress, 0.0F, 1.0F);
    if (engine::Image* bar = shaderProgressBar.Get()) bar->SetFillAmount(_progress);
    if (engine::RectTransform* node = progressNode.Get()) {
        node->SetAnchorMin(engine::Vector2(_progress, 0.5F));
        node->SetAnchorMax(engine::Vector2(_progress, 0.5F));
    }
}

void Cmpt_BonusChooseLevel::Refresh() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (!data) return;
    if (engine::Text* lv = textLv.Get()) lv->SetText(std::to_string(data->ChooseLv()));
    const auto next = cfg::Tables::Instance().TblBonusChooseLv().GetOrDefault(data->ChooseLv() + 1);
    // The target is the row of the following level. With 30 of 120 experience the text is "30/120"
    // and the bar stands at 0.25. No such row, or an Exp of 0, means there is nothing to divide
    // by, so the bar is shown full with "-".
    if (next && next->Exp > 0) {
        if (engine::Text* exp = textExp.Get())
            exp->SetText(std::to_string(data->Exp()) + "/" + std::to_string(next->Exp));
        SetProgress(static_cast<float>(data->Exp()) / static_cast<float>(next->Exp));
    } else {
        if (engine::Text* exp = textExp.Get()) exp->SetText("-");
        SetProgress(1.0F);
    }
}

// ---- the page ----

void UI_BonusChoosePage::Bind(bool on) {
    using A0 = lang::Action<>;
    // One routine serves both directions, so the actions removed are the same as those added.
    // _listening stops event subscriptions from doubling when it is called twice with the same
    // value.
    KorvoUI::BindClick(btnRefresh.Get(), A0(this, &UI_BonusChoosePage::OnClickRefresh), on);
    KorvoUI::BindClick(btnGetAll.Get(), A0(this, &UI_BonusChoosePage::OnClickGetAll), on);
    const A0 countRefresh(this, &UI_BonusChoosePage::RefreshBtnRefresh);
    const A0 countGetAll(this, &UI_BonusChoosePage::RefreshBtnGetAll);
    if (on && !_listening) {
        KorvoEventSystem::On(E_CustomEvent::BonusChooseRefreshCountChange, countRefresh);
        KorvoEventSystem::On(E_CustomEvent::BonusChooseGetAllCountChange, countGetAll);
    } else if (!on && _listening) {
        KorvoEventSystem::Off(E_CustomEvent::BonusChooseRefreshCountChange, countRefresh);
        KorvoEventSystem::Off(E_CustomEvent::BonusChooseGetAllCountChange, countGetAll);
    }
    _listening = on;
}

void UI_BonusChoosePage::OnOpen() {
    // Has to be reset before Refresh, since the event that shows the buttons is ignored while
    // _taken is set.
    _taken = false;
    RefreshBtnRefresh();
    RefreshBtnGetAll();
    Refresh();
    Bind(true);
}

void UI_BonusChoosePage::OnHide() {
    Bind(false);
    // A page hidden while it waited gives its click block back.
    if (_waitCard) TopBlock::RemoveBlock(kClickBlockReason);
    _waitCard = false;
    _cardAnim = {};
}

// Also runs on the count-change event, so the button vanishes as soon as no refresh is left.
// Missing game data counts as 0 left.
void UI_BonusChoosePage::RefreshBtnRefresh() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    const int32_t left = data ? data->ChooseRefreshCount() : 0;
    if (engine::Button* b = btnRefresh.Get()) GameObjUitl::SetObjActive(b->gameObject(), left > 0);
    if (engine::Text* text = textRemainTimeRefresh.Get())
        text->SetText(LanguageUtil::GetFormatText(
            kRemainKey, left, cfg::Tables::Instance().TblGlobal().BonusAdChooseRefreshCount()));
}

void UI_BonusChoosePage::RefreshBtnGetAll() {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    const int32_t left = data ? data->ChooseGetAllCount() : 0;
    if (engine::Button* b = btnGetAll.Get()) GameObjUitl::SetObjActive(b->gameObject(), left > 0);
    if (engine::Text* text = textRemainTimeGetAll.Get())
        text->SetText(LanguageUtil::GetFormatText(
            kRemainKey, left, cfg::Tables::Instance().TblGlobal().BonusAdChooseGetAllGCount()));
}

void UI_BonusChoosePage::Refresh() {
    // Hidden first, so the buttons cannot be clicked while the cards are being dealt.
    GameObjUitl::SetObjActive(buttonGroup.Get(), false);
    for (const auto& parent : itemParents)
        if (engine::Transform* t = parent.Get()) t->SetLocalScale(engine::Vector3::one);
    // Emptied before drawing: if there is no choose system, the entries stay null and the cards
    // are hidden instead of showing the previous deal.
    _cache = {};
    if (Bonus_ChooseSystem* system = Bonus_ChooseSystem::Instance()) system->Random(_cache);
    Cmpt_BonusChooseItem* prototype = cardTemplate.Get();
    // Cards are created on the first deal and reused later, when the size condition already fails.
    // The count is limited by three and by the number of parents.
    while (prototype && _chooseItems.size() < 3 && _chooseItems.size() < itemParents.size()) {
        engine::Transform* parent = itemParents[_chooseItems.size()].Get();
        Cmpt_BonusChooseItem* card = engine::Object::Instantiate(prototype, parent);
        card->gameObject()->SetActive(true);
        _chooseItems.emplace_back(card);
    }
    for (std::size_t j = 0; j < _chooseItems.size(); ++j) {
        Cmpt_BonusChooseItem* card = _chooseItems[j].Get();
        if (!card) continue;
        const bool dealt = _cache[j] != nullptr;
        card->gameObject()->SetActive(dealt);
        if (!dealt) {
            // Clearing Config matters beyond this card's look: the get-all path adds the cards
            // whose Config is set.
            card->Config = nullptr;
            continue;
        }
        const auto index = static_cast<int32_t>(j);
        // The callback carries the position, not the bonus; Take looks it up in _cache at click
        // time, so _cache must stay in step with the cards.
        card->Init(_cache[j], lang::Action<>::Lambda([this, index] { Take(index); }));
    }
    // The dealing animation shows the buttons again; without one they show at once.
    engine::Animation* flip = animFlipCard.Get();
    if (!flip || !flip->Play()) GameObjUitl::SetObjActive(buttonGroup.Get(), true);
}

void UI_BonusChoosePage::OnAnimationEvent(const std::string&, const engine::AnimationEvent& animationEvent) {
    // A dealing animation may still fire this after a pick; the _taken test keeps the buttons
    // hidden then.
    if (animationEvent.functionName == kShowButtonsEvent && !_taken)
        GameObjUitl::SetObjActive(buttonGroup.Get(), true);
}

void UI_BonusChoosePage::PlayClip(const engine::Ref<engine::Animation>& anim, const std::string& name) {
    if (engine::Animation* a = anim.Get()) a->Play(name);
}

// Must be called after the clip has been started, because an animation that is not playing closes
// the page at once. Otherwise the click block stays until Update, or OnHide, removes it.
void UI_BonusChoosePage::WaitForCard(engine::Animation* anim) {
    if (!anim || !anim->isPlaying()) {
        Finish();
        return;
    }
    TopBlock::AddBlock(kClickBlockReason);
    _waitCard = true;
    _cardAnim = engine::Ref<engine::Animation>(anim);
}

void UI_BonusChoosePage::Update() {
    if (!_waitCard) return;
    // An animation that has disappeared counts as finished, so the page cannot wait for it
    // forever.
    if (const engine::Animation* anim = _cardAnim.Get(); anim && anim->isPlaying()) return;
    // Block and flag are cleared before Finish, so an OnHide caused by closing does not remove the
    // block a second time.
    TopBlock::RemoveBlock(kClickBlockReason);
    _waitCard = false;
    _cardAnim = {};
    Finish();
}

// Records the bonus and then plays the animations. With index 1 of three, card 1 plays the select
// clip while 0 and 2 play the hide clip, and the page waits for card 1. An index with no animation
// closes at once.
void UI_BonusChoosePage::Take(int32_t index) {
    if (_taken) return;
    const auto& choice = _cache[static_cast<std::size_t>(index)];
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (!choice || !data) return;
    // Set only after the checks, so a click that yields nothing does not lock the page.
    _taken = true;
    data->AddChoose(*choice, 1);
    for (std::size_t i = 0; i < cardAnimList.size(); ++i)
        PlayClip(cardAnimList[i], static_cast<int32_t>(i) == index ? kCardSelect : kCardHide);
    const auto at = static_cast<std::size_t>(index);
    WaitForCard(at < cardAnimList.size() ? cardAnimList[at].Get() : nullptr);
    GameObjUitl::SetObjActive(buttonGroup.Get(), false);
}

void UI_BonusChoosePage::Finish() {
    CloseSelf();
}

void UI_BonusChoosePage::OnClickRefresh() {
    BonusAdvert::Open(kRefreshAd, kRefreshAd,
                      lang::Action<bool>(this, &UI_BonusChoosePage::OnRefreshAdClosed));
}

void UI_BonusChoosePage::OnRefreshAdClosed(bool success) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    // The state is tested again when the advert closes, not just at the click. A failed advert, or
    // one that ends after a card was taken, costs no refresh and deals nothing.
    if (!success || !data || _taken) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("choose_refresh");
    // The use is paid for before the new deal: with 2 left, 1 remains and Refresh draws a fresh
    // set.
    data->SetChooseRefreshCount(data->ChooseRefreshCount() - 1);
    Refresh();
}

void UI_BonusChoosePage::OnClickGetAll() {
    BonusAdvert::Open(kGetAllAd, kGetAllAd, lang::Action<bool>(this, &UI_BonusChoosePage::OnGetAllAdClosed));
}

void UI_BonusChoosePage::OnGetAllAdClosed(bool success) {
    Bonus_GameData* data = Bonus_GameData::Instance();
    if (!success || !data || _taken) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("choose_getAll");
    data->SetChooseGetAllCount(data->ChooseGetAllCount() - 1);
    _taken = true;
    // Undealt cards have a null Config and are skipped, so two dealt cards add two bonuses.
    for (const auto& ref : _chooseItems)
        if (const Cmpt_BonusChooseItem* card = ref.Get(); card && card->Config)
            data->AddChoose(*card->Config, 1);
    for (const auto& anim : cardAnimList)
        PlayClip(anim, kCardSelect);
    // All cards were told to play the same clip, so the first one stands in for the group; with no
    // animations the page closes immediately.
    WaitForCard(cardAnimList.empty() ? nullptr : cardAnimList.front().Get());
    GameObjUitl::SetObjActive(buttonGroup.Get(), false);
}
