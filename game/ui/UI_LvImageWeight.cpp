/*
 * Fills a level card: ShowLevelInfo updates the reward boxes and picks the picture's path, LoadRes
 * starts the load, and OnLoaded puts the picture under the card. The path kept in _requested ties
 * the last two steps together.
 */
#include "game/ui/UI_LvImageWeight.h"

#include "config/gen/Tables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/AssetModule.h"

void UI_LvImageWeight::ShowLevelInfo(int32_t curLevel) {
    if (auto* picture = gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true))
        engine::Object::Destroy(picture->gameObject());
    for (std::size_t i = 0; i < RewardBoxes.size(); ++i)
        if (RewardBoxes[i]) RewardBoxes[i]->SetReawrdBox(curLevel, static_cast<int32_t>(i));
    const auto& table = cfg::Tables::Instance().TblGameLevel1();
    auto row = table.GetOrDefault(curLevel);
    if (!row) row = table.GetOrDefault(1);
    if (row) LoadRes(row->MapImage);
}

void UI_LvImageWeight::LoadRes(const std::string& resPath) {
    if (resPath.empty()) return;
    _requested = resPath;
    AssetModule::LoadAsset<engine::GameObject>(
        resPath, lang::Action<const std::string&, engine::GameObject*>(this, &UI_LvImageWeight::OnLoaded));
}

void UI_LvImageWeight::OnLoaded(const std::string& path, engine::GameObject* asset) {
    // Loads can finish out of order: if level 3's picture arrives after level 4's was asked for,
    // its path differs from _requested and it is dropped.
    if (path != _requested || !asset) return;
    engine::Object::Instantiate(asset, transform());
}
