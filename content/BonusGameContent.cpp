/*
 * Registers the bonus game's mode object, its battle scene and the pages its level loop opens.
 * Built pages are registered first, and placeholders then fill the page types that have no
 * template yet.
 */
#include "content/BonusGameContent.h"

#include "content/BattleContent.h"
#include "content/LevelPagesContent.h"
#include "content/LevelShopPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/BonusBattleScene.h"
#include "game/modes/GameMode_BonusGame.h"

namespace KorvoContent {

namespace {

// The mode component is added first, so the battle systems join an object that already carries it.
engine::GameObject* BuildBonusGameMode() {
    auto* root = engine::GameObject::CreateTemplate(kBonusGameModeAddress);
    root->AddComponent<GameMode_BonusGame>();
    AddBattleSystems(root);
    return root;
}

// The battle scene: the backdrop with its sprite renderer.
void BuildGamePlayScene(engine::Scene) {
    // The scene argument is not used. The backdrop's component draws through the renderer of its
    // child "Level".
    auto* backdrop = engine::GameObject::Create("BonusBattleScene");
    auto* level = engine::GameObject::Create("Level");
    level->transform()->SetParent(backdrop->transform(), false);
    backdrop->AddComponent<BonusBattleScene>()->Level =
        engine::Ref<engine::SpriteRenderer>(level->AddComponent<engine::SpriteRenderer>());
}

void RegisterPage(E_UIPageType type) { RegisterPlaceholderPage(type); }

}  // namespace

// Lists built pages and placeholders alike; the registration loop decides which is which.
const std::vector<E_UIPageType>& LevelPageTypes() {
    static const std::vector<E_UIPageType> types = {
        E_UIPageType::UI_BonusGamePlay,   E_UIPageType::UI_Template,   E_UIPageType::UI_BonusGameShop,
        E_UIPageType::UI_BonusChoosePage, E_UIPageType::UI_RevivePage, E_UIPageType::UI_SettlementPage};
    return types;
}

void RegisterBonusGameContent() {
    engine::AssetDatabase::RegisterTemplate(kBonusGameModeAddress, &BuildBonusGameMode);
    engine::SceneManager::RegisterSceneBuilder("GamePlay", &BuildGamePlayScene);
    // The level's built pages first; the placeholders take only the types still free.
    RegisterLevelPagesContent();
    RegisterLevelShopPagesContent();
    // The check keeps a placeholder from replacing a built page, so it must follow both page
    // registrations above.
    for (E_UIPageType type : LevelPageTypes())
        if (!engine::AssetDatabase::IsRegistered(ToString(type))) RegisterPage(type);
}

}  // namespace KorvoContent
