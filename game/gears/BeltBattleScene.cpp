#include "game/gears/BeltBattleScene.h"

#include <memory>
#include <string>

#include "config/gen/Level.h"
#include "engine/assets/Sprite.h"
#include "framework/runtime/AssetModule.h"
#include "game/gears/GameSys_GearMainLoop.h"

namespace {

// Shows the picture at the running level's address (chosen by `pick`) on the renderer once it
// has loaded; nothing without a level, for an empty address or a picture that loads nothing.
template <class Owner>
void ShowLevelPicture(Owner* owner, const std::string& (*pick)(const cfg::GameLevelConfig1&),
                      engine::Ref<engine::SpriteRenderer> renderer) {
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    const auto level = loop ? loop->LevelConfig() : nullptr;
    if (!level || pick(*level).empty()) return;
    AssetModule::LoadSharedAsset<engine::Sprite>(
        pick(*level), lang::Action<const std::string&, std::shared_ptr<engine::Sprite>>(
                          owner, [renderer](const std::string&, std::shared_ptr<engine::Sprite> sprite) {
                              if (engine::SpriteRenderer* r = renderer.Get(); r && sprite) r->SetSprite(std::move(sprite));
                          }));
}

const std::string& LevelImage(const cfg::GameLevelConfig1& level) {
    return level.LevelImage;
}

const std::string& LevelGateImage(const cfg::GameLevelConfig1& level) {
    return level.LevelGateImage;
}

}  // namespace

namespace TransmissionBelt {

void BattleScene::OnInit() {
    Actor::OnInit();
    ShowLevelPicture(this, &LevelImage, Level);
}

}  // namespace TransmissionBelt

void UnitWallView::OnEnable() {
    ShowLevelPicture(this, &LevelGateImage, engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>()));
    engine::Transform* anchor = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    bloodCenter_ = engine::Ref<engine::Transform>(anchor);
}

void UnitWallView::OnDisable() {
    bloodCenter_ = {};
}
