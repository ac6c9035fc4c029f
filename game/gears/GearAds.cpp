/*
 * Shows a gear that is offered for an advert and swaps it for the real one on the board. A tap
 * only starts the advert; its result callback leads to OnAdWatched, which reports the reward and
 * replaces this gear with a driven gear built from the same row on the same cell.
 */
#include "game/gears/GearAds.h"

#include <string>

#include "game/core/AdsUtils.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GearManager.h"
#include "game/ui/AnalyticsManager.h"

void GearAds::InitAdsGear(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int location) {
    gearConfig = std::move(config);
    loc = location;
    _location = location;
    bgModel.Init(bgMod.Get());
    fgModel.Init(fgMod.Get());
    if (gearConfig) {
        bgModel.SetResPath(gearConfig->Gear);
        fgModel.SetResPath(gearConfig->Image);
    }
}

void GearAds::OnPointerClick(engine::PointerEventData&) {
    // The advert ends later, when this gear may be gone, so the callback holds a Ref and checks it
    // before use.
    AdsUtils::OpenAds({}, {}, lang::Action<bool>::Lambda([self = engine::Ref<GearAds>(this)](bool watched) {
                          if (GearAds* gear = self.Get(); gear && watched) gear->OnAdWatched();
                      }));
}

void GearAds::OnAdWatched() {
    using Korvo::Analytics::LunvikEvent;
    using Korvo::Analytics::Manager;
    Manager::SendLunvikEvent(LunvikEvent::Video, "get_fixed");
    const GameSaveData* save = SaveDataModule::GameSave();
    Manager::SendLunvikEvent(LunvikEvent::Pay, "get_fixed_" + std::to_string(save ? save->playerSelectedLv : 0));
    GearManager* board = GearManager::Instance();
    if (!board) return;
    // Keep what this gear holds: removing it ends this object's part in the board.
    const std::shared_ptr<const cfg::GearConfig> reward = gearConfig;
    const engine::Vector2Int at = loc;
    // Removal comes first, so the advert gear has left the cell before its reward is added.
    board->RemoveGearDriven(at);
    // The reward goes straight onto the cell: the tutorial's one-cell rule is for drops.
    board->AddGearDriven(reward, at);
}
