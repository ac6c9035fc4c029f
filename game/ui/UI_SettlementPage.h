#pragma once
// The settlement page (UI_SettlementPage, 20900), shown when a level ends: victory or defeat,
// the awards of the waves cleared (granted as the page fills), a grid of award cells, an
// advert that doubles them once, and the confirm button back to the main menu (during the
// first tutorial it lets the level go on instead). Closing a won level 3, 10 or 20 asks for a
// rating once (the score page), until the rating rewards were granted.
//
//   AwardItem           one cell of the grid: background, icon, count, fragment mark
//   AwardItemGenerator  the grid: cells made from its template once and reused
//   UI_SettlementPage   the page (the loop's ISettlementAwards)
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "config/gen/Level.h"
#include "engine/animation/Animation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/GameSaveData.h"
#include "game/modes/ISettlementAwards.h"

class AwardItemGenerator;

class AwardItem : public engine::MonoBehaviour {
public:
    AwardItem() = default;
    AwardItem(const AwardItem& other)
        : engine::MonoBehaviour(other),
          bg(other.bg),
          icon(other.icon),
          icon1(other.icon1),
          count(other.count),
          chip(other.chip) {}

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::GameObject> chip;
    engine::Ref<AwardItemGenerator> awardItemGenerator;

    // Shows entry `index` of the generator's list.
    void OnGenerate(int32_t index);
    void Init(const ResInfo& info);

    const std::string& BgShown() const { return _bgPath; }
    const std::string& IconShown() const { return _iconPath; }
    const std::string& Icon1Shown() const { return _icon1Path; }

private:
    void InitCurrency(const ResInfo& info);
    void InitConvert(const ResInfo& info);
    void InitCard(const ResInfo& info);
    void InitImage(const std::string& bgPath, const std::string& iconPath, const std::string& icon1Path);

    ImageModel _bgModel;
    ImageModel _iconModel;
    ImageModel _icon1Model;
    std::string _bgPath;
    std::string _iconPath;
    std::string _icon1Path;
};

class AwardItemGenerator : public engine::MonoBehaviour {
public:
    AwardItemGenerator() = default;
    AwardItemGenerator(const AwardItemGenerator& other)
        : engine::MonoBehaviour(other), cell(other.cell), content(other.content) {}

    // The cell template (inactive) and the parent of the cells.
    engine::Ref<AwardItem> cell;
    engine::Ref<engine::Transform> content;

    // Shows `list`: one cell per entry, made when missing, the others hidden.
    void Generate(const std::vector<ResInfo>& list);
    void Clear();
    const std::vector<ResInfo>& ItemDatas() const { return awardItemDatas; }
    // The cells made so far (shown or not), in order.
    const std::vector<engine::Ref<AwardItem>>& Cells() const { return _cells; }

private:
    std::vector<ResInfo> awardItemDatas;
    std::vector<engine::Ref<AwardItem>> _cells;
};

class UI_SettlementPage : public UIPageBase<>, public ISettlementAwards {
public:
    static inline const std::string kDoubleAd = "DoubleRewards";
    static inline const std::string kWinClip = "Anim_SettlementPage_A";
    static inline const std::string kLoseClip = "Anim_SettlementPage_B";

    UI_SettlementPage() = default;
    UI_SettlementPage(const UI_SettlementPage& other)
        : UIPageBase<>(other),
          successPanel(other.successPanel),
          failurePanel(other.failurePanel),
          confirmButton(other.confirmButton),
          adButton(other.adButton),
          awardGenerator(other.awardGenerator),
          anims(other.anims) {}

    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> failurePanel;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<AwardItemGenerator> awardGenerator;
    // The page's animation: kWinClip or kLoseClip plays as the page fills; the awards are
    // granted and shown once it has stopped playing.
    engine::Ref<engine::Animation> anims;

    E_UIPageType PageType() const override { return E_UIPageType::UI_SettlementPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override;

    // Plays the result's clip, then (in a later frame, once the clip has stopped) grants the
    // awards of the waves reached and shows them.
    void ShowAwardItem(bool winOrLose, const std::vector<cfg::WaveInfo>& waveInfos,
                       int32_t currentWaveIndex) override;
    // The number of waves whose awards a result grants (at least 1).
    static int32_t WavesGranted(bool win, int32_t currentWaveIndex, int32_t waveCount);

    void AdButtonClick();
    void AdDoubleAwardClick(bool success);
    void ConfirmButtonClick();

    bool IsWin = false;
    // What the last ShowAwardItem was given.
    int32_t ShownWaveIndex() const { return _waveIndex; }
    int32_t ShownWaveCount() const { return _waveCount; }
    const std::vector<ResInfo>& ResInfos() const { return resInfos; }
    const std::vector<ResSave>& ResSaves() const { return resSaves; }
    // True from ShowAwardItem until the awards are granted.
    bool AwardsPending() const { return _pending; }

protected:
    void Update() override;

private:
    void Bind(bool on);
    void GrantAwards();

    std::vector<ResInfo> resInfos;
    std::vector<ResSave> resSaves;
    bool _doubled = false;
    int32_t _waveIndex = -1;
    int32_t _waveCount = 0;
    bool _pending = false;
    std::vector<cfg::WaveInfo> _pendingWaves;
};
