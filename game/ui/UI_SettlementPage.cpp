/*
 * Turns the result of a finished level into saved awards and into cells on screen. ShowAwardItem
 * only stores the waves and starts the clip; GrantAwards does the work later, called from Update,
 * from the advert callback or from OnHide, whichever comes first while _pending is set. It adds
 * the awards to the game save and collects them in resInfos, which the generator copies and its
 * cells read back by index. The advert path adds the same list a second time and redraws the grid.
 */
#include "game/ui/UI_SettlementPage.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/PathHelper.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusBoardParam.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/PageLayout.h"
#include "game/teach/TeachModule.h"

namespace {

using Korvo::Engine::GameObjUitl;

// The levels after whose win the rating is asked (once it was granted, never again).
constexpr int32_t kRatingLevels[] = {3, 10, 20};

// Goes through SaveRecordNow and also sets the module's dirty flag, so both saving paths learn of
// the change.
void StoreGameSave(GameSaveData* save) {
    SaveRecordNow(save);
    SaveDataModule::dirty = true;
}

}  // namespace

// ---- one cell ----

void AwardItem::OnGenerate(int32_t index) {
    // The cell has no data of its own: it looks up its entry in the generator's list, so that list
    // must be set before this call. A missing generator or an index outside the list leaves the
    // cell as it was.
    const AwardItemGenerator* generator = awardItemGenerator.Get();
    if (!generator || index < 0 || index >= static_cast<int32_t>(generator->ItemDatas().size())) return;
    Init(generator->ItemDatas()[static_cast<std::size_t>(index)]);
}

void AwardItem::Init(const ResInfo& info) {
    // Cells are reused, so the mark a card may have left is hidden first; InitCard is the one
    // branch that can show it again.
    GameObjUitl::SetObjActive(chip.Get(), false);
    switch (info.type) {
        case cfg::E_ResType::Convert:
            InitConvert(info);
            break;
        case cfg::E_ResType::BoardCard:
            InitCard(info);
            break;
        case cfg::E_ResType::Currency:
            InitCurrency(info);
            break;
        default:
            break;
    }
}

void AwardItem::InitCurrency(const ResInfo& info) {
    const auto row = cfg::Tables::Instance().TblCurrency().GetById(info.id);
    if (!row) return;
    InitImage(PathHelper::GetRareBg(static_cast<int32_t>(row->Rare)), row->Icon, std::string());
    if (engine::Text* text = count.Get()) text->SetText(std::to_string(info.count));
}

void AwardItem::InitConvert(const ResInfo& info) {
    const auto row = cfg::Tables::Instance().TblConvert().GetOrDefault(info.id);
    if (!row) return;
    InitImage(PathHelper::GetRareBg(static_cast<int32_t>(row->Rare)), row->Icon, std::string());
    if (engine::Text* text = count.Get()) text->SetText(std::to_string(info.count));
}

// The board row is found by walking the table. The walk does not stop at a match, so with
// duplicate ids the last row would win.
void AwardItem::InitCard(const ResInfo& info) {
    std::shared_ptr<const cfg::BonusBoardConfig> board;
    for (const auto& row : cfg::Tables::Instance().TblBonusBoard().DataList())
        if (row && row->Id == info.id) board = row;
    if (!board) return;
    InitImage(BonusBoardParam::GetBgPath(board->Notch, 1), std::string(), board->Icon);
    engine::Text* text = count.Get();
    // A non-zero level takes the place of the count and leaves the chip hidden: lv 3 shows 3. With
    // lv 0, a count of 5 shows 5 with the chip, and a count of -2 is raised to 0 and shows no
    // chip.
    if (info.lv != 0) {
        if (text) text->SetText(LanguageUtil::GetFormatNum(info.lv));
        return;
    }
    const int32_t shown = std::max(0, info.count);
    if (text) text->SetText(LanguageUtil::GetFormatNum(shown));
    GameObjUitl::SetObjActive(chip.Get(), shown > 0);
}

// Records the paths for the Shown getters even when an image is not wired up. The second icon's
// object is active only when it has a path, which here means for cards, since currencies and
// converts pass an empty one.
void AwardItem::InitImage(const std::string& bgPath, const std::string& iconPath,
                          const std::string& icon1Path) {
    _bgPath = bgPath;
    _iconPath = iconPath;
    _icon1Path = icon1Path;
    if (engine::Image* image = bg.Get()) {
        _bgModel.Init(image);
        _bgModel.SetResPath(bgPath);
    }
    if (engine::Image* image = icon.Get()) {
        _iconModel.Init(image);
        _iconModel.SetNativeSize(true);
        if (!iconPath.empty()) _iconModel.SetResPath(iconPath);
    }
    if (engine::Image* image = icon1.Get()) {
        GameObjUitl::SetObjActive(image->gameObject(), !icon1Path.empty());
        _icon1Model.Init(image);
        _icon1Model.SetNativeSize(true);
        if (!icon1Path.empty()) _icon1Model.SetResPath(icon1Path);
    }
}

// ---- the grid ----

void AwardItemGenerator::Generate(const std::vector<ResInfo>& list) {
    Clear();
    // Copied before any cell is filled, because OnGenerate reads from ItemDatas() and not from the
    // argument.
    awardItemDatas = list;
    AwardItem* prototype = cell.Get();
    engine::Transform* parent = content.Get() ? content.Get() : transform();
    // Makes only the cells still lacking. With 5 cells and 3 entries nothing is made, and the last
    // two stay hidden from Clear. Without a template the loop does not run, so it cannot spin
    // forever.
    while (prototype && _cells.size() < list.size()) {
        AwardItem* made = engine::Object::Instantiate(prototype, parent);
        // The copy constructor of AwardItem leaves this reference out, so it must be set here;
        // without it OnGenerate returns at once.
        made->awardItemGenerator = engine::Ref<AwardItemGenerator>(this);
        _cells.emplace_back(made);
    }
    for (std::size_t i = 0; i < list.size() && i < _cells.size(); ++i) {
        AwardItem* item = _cells[i].Get();
        if (!item) continue;
        // Needed for new cells, whose template is inactive, as well as for the ones Clear has just
        // hidden.
        item->gameObject()->SetActive(true);
        item->OnGenerate(static_cast<int32_t>(i));
    }
}

// Hides the cells but keeps them and the data list, so a later Generate can reuse them.
void AwardItemGenerator::Clear() {
    for (const auto& ref : _cells)
        if (AwardItem* item = ref.Get()) item->gameObject()->SetActive(false);
}

// ---- the page ----

void UI_SettlementPage::Bind(bool on) {
    KorvoUI::BindClick(adButton.Get(), lang::Action<>(this, &UI_SettlementPage::AdButtonClick), on);
    KorvoUI::BindClick(confirmButton.Get(), lang::Action<>(this, &UI_SettlementPage::ConfirmButtonClick), on);
}

void UI_SettlementPage::OnOpen() {
    Bind(true);
}
void UI_SettlementPage::OnClose() {
    Bind(false);
}

// The wave at currentWaveIndex counts only when the level was won on the last wave. Of 5 waves,
// index 4 gives 5 on a win and 4 on a loss. Index 0 with a loss gives 0, raised to 1. With no
// waves the result is still 1, so callers must check the list size themselves.
int32_t UI_SettlementPage::WavesGranted(bool win, int32_t currentWaveIndex, int32_t waveCount) {
    int32_t n = std::max(0, currentWaveIndex);
    if (win && currentWaveIndex == waveCount - 1) ++n;
    return std::max(1, std::min(n, waveCount > 0 ? waveCount : 1));
}

void UI_SettlementPage::ShowAwardItem(bool winOrLose, const std::vector<cfg::WaveInfo>& waveInfos,
                                      int32_t currentWaveIndex) {
    IsWin = winOrLose;
    _doubled = false;
    _waveIndex = currentWaveIndex;
    _waveCount = static_cast<int32_t>(waveInfos.size());
    // A doubling in an earlier showing hides this button, so it is shown again together with the
    // reset of _doubled.
    if (engine::Button* b = adButton.Get()) GameObjUitl::SetObjActive(b->gameObject(), true);
    if (AwardItemGenerator* grid = awardGenerator.Get()) grid->Clear();
    resInfos.clear();
    resSaves.clear();
    GameObjUitl::SetObjActive(successPanel.Get(), winOrLose);
    GameObjUitl::SetObjActive(failurePanel.Get(), !winOrLose);
    if (engine::Animation* anim = anims.Get()) anim->Play(winOrLose ? kWinClip : kLoseClip);
    _pendingWaves = waveInfos;
    _pending = true;
}

void UI_SettlementPage::Update() {
    if (!_pending) return;
    // Without an animation the awards are granted on the first Update after ShowAwardItem.
    if (const engine::Animation* anim = anims.Get(); anim && anim->isPlaying()) return;
    GrantAwards();
}

void UI_SettlementPage::GrantAwards() {
    // Cleared before any award is added: the three callers test this flag, so the same waves
    // cannot be granted twice.
    _pending = false;
    const std::vector<cfg::WaveInfo> waveInfos = std::move(_pendingWaves);
    // A moved-from vector has no specified content, so it is emptied explicitly.
    _pendingWaves.clear();
    const int32_t n = WavesGranted(IsWin, _waveIndex, static_cast<int32_t>(waveInfos.size()));
    GameSaveData* save = SaveDataModule::GameSave();
    // The second bound matters for an empty wave list, where WavesGranted still answers 1.
    for (int32_t wave = 0; wave < n && wave < static_cast<int32_t>(waveInfos.size()); ++wave) {
        for (const ResSave& award : waveInfos[static_cast<std::size_t>(wave)].AwardList) {
            resSaves.push_back(award);
            if (save) save->AddRes(award, resInfos, false, true);
        }
    }
    StoreGameSave(save);
    if (AwardItemGenerator* grid = awardGenerator.Get()) grid->Generate(resInfos);
}

void UI_SettlementPage::AdButtonClick() {
    BonusAdvert::Open(kDoubleAd, kDoubleAd, lang::Action<bool>(this, &UI_SettlementPage::AdDoubleAwardClick));
}

void UI_SettlementPage::AdDoubleAwardClick(bool success) {
    if (!success || _doubled) return;
    // The advert can finish while the clip is still playing. resInfos is empty until the grant, so
    // doubling first would add nothing.
    if (_pending) GrantAwards();
    _doubled = true;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("settlement_double");
    engine::Debug::Log("获取双倍奖励");
    GameSaveData* save = SaveDataModule::GameSave();
    // The loop passes resInfos to AddResInfo, which may change it, so it walks a copy to keep its
    // iterators valid and to add just the first grant.
    const std::vector<ResInfo> granted = resInfos;
    for (const ResInfo& info : granted) {
        if (save) save->AddRes(info.ToResSave(), false, true);
        ResExtensions::AddResInfo(resInfos, info);
    }
    StoreGameSave(save);
    if (engine::Button* b = adButton.Get()) GameObjUitl::SetObjActive(b->gameObject(), false);
    if (AwardItemGenerator* grid = awardGenerator.Get()) grid->Generate(resInfos);
}

void UI_SettlementPage::ConfirmButtonClick() {
    CloseSelf();
    const auto* teach = Korvo::Script::TeachModule::Instance();
    // While this tutorial state is incomplete the level is revived and the mode stays as it is;
    // the return skips the main menu even if there is no loop.
    if (teach && teach->Enabled() && TeachSaveData::NotComplete(Korvo::Script::TeachModule::GetState(1))) {
        if (GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance()) loop->Revive();
        return;
    }
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::MainMenu, false);
}

void UI_SettlementPage::OnHide() {
    // A page left before its clip ended still grants what it showed the player won.
    if (_pending) GrantAwards();
    const GameSaveData* save = SaveDataModule::GameSave();
    // Placed after the pending grant, so a lost level or a recorded rating skips the rating
    // question but not the awards.
    if (!IsWin || !save || save->OverseaScoreRecord) return;
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    if (!loop) return;
    const int32_t level = loop->CurLevel();
    if (std::find(std::begin(kRatingLevels), std::end(kRatingLevels), level) == std::end(kRatingLevels))
        return;
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_ScorePage).Forget();
}
