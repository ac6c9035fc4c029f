#pragma once
// The board game's content: the mode object "GameMode_BonusGame" (the mode with the battle
// systems of the gameplay mode), the battle scene "GamePlay" with its backdrop, the levels'
// backdrop sprites and music (assets/Catalog/BonusGame.json), and the pages the level loop
// opens: the built level pages (content/LevelPagesContent: gameplay, overlay, settings,
// revive), and for the others pages of their type that show nothing until they are built:
//   UI_BonusGameShop, UI_BonusChoosePage  (placeholder pages),
//   UI_SettlementPage  (ShowAwardItem; the last call kept).
// Registered by RegisterRuntimeContent after every engine reset.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/ui/UIPageBase.h"
#include "game/modes/ISettlementAwards.h"

namespace KorvoContent {

inline const std::string kBonusGameModeAddress = "GameMode_BonusGame";

// The page types the level loop opens, each registered as a page of that type.
const std::vector<E_UIPageType>& LevelPageTypes();

void RegisterBonusGameContent();

}  // namespace KorvoContent

// The settlement page's stand-in: keeps what it was asked to show.
class UISettlementPlaceholderPage : public UIPageBase<>, public ISettlementAwards {
public:
    UISettlementPlaceholderPage() = default;
    UISettlementPlaceholderPage(const UISettlementPlaceholderPage& other) : UIPageBase<>(other) {}

    bool shown = false;
    bool win = false;
    int32_t waveIndex = -1;
    int32_t waveCount = 0;

    E_UIPageType PageType() const override { return E_UIPageType::UI_SettlementPage; }
    void OnOpen() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}
    void ShowAwardItem(bool winOrLose, const std::vector<cfg::WaveInfo>& waveInfos,
                       int32_t currentWaveIndex) override {
        shown = true;
        win = winOrLose;
        waveIndex = currentWaveIndex;
        waveCount = static_cast<int32_t>(waveInfos.size());
    }
};
