#include "game/modes/BonusBattleScene.h"

#include <string>

#include "engine/assets/Sprite.h"
#include "framework/runtime/AssetModule.h"
#include "game/gears/GameSys_GearMainLoop.h"

void BonusBattleScene::Start() {
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    if (!loop || !loop->LevelConfig()) return;
    const std::string& address = loop->LevelConfig()->LevelImage;
    if (address.empty()) return;
    AssetModule::LoadAsset<engine::Sprite>(address,
                                           lang::Action<const std::string&, engine::Sprite*>(
                                               this, [this](const std::string&, engine::Sprite* sprite) {
                                                   if (sprite)
                                                       if (engine::SpriteRenderer* level = Level.Get())
                                                           level->SetSprite(sprite);
                                               }));
}
