/*
 * Asks for the level's backdrop sprite when the scene starts and puts it on the scene's renderer
 * once the load calls back.
 */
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
    AssetModule::LoadSharedAsset<engine::Sprite>(
        address, lang::Action<const std::string&, std::shared_ptr<engine::Sprite>>(
                     this, [this](const std::string&, std::shared_ptr<engine::Sprite> sprite) {
                         if (!sprite) return;
                         // Level is read only when the sprite arrives, since the renderer may be
                         // gone by then.
                         if (engine::SpriteRenderer* level = Level.Get()) level->SetSprite(std::move(sprite));
                     }));
}
