#include "content/BonusGameContent.h"

#include "content/BattleContent.h"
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

engine::GameObject* BuildBonusGameMode() {
    auto* root = engine::GameObject::CreateTemplate(kBonusGameModeAddress);
    root->AddComponent<GameMode_BonusGame>();
    AddBattleSystems(root);
    return root;
}

// The battle scene: the backdrop with its sprite renderer.
void BuildGamePlayScene(engine::Scene) {
    auto* backdrop = engine::GameObject::Create("BonusBattleScene");
    auto* level = engine::GameObject::Create("Level");
    level->transform()->SetParent(backdrop->transform(), false);
    backdrop->AddComponent<BonusBattleScene>()->Level =
        engine::Ref<engine::SpriteRenderer>(level->AddComponent<engine::SpriteRenderer>());
}

template <class Page>
void RegisterTypedPage(E_UIPageType type) {
    const std::string address = ToString(type);
    engine::AssetDatabase::RegisterTemplate(address, [address] {
        engine::GameObject* root = CreatePageTemplateRoot(address);
        root->AddComponent<Page>();
        return root;
    });
}

void RegisterPage(E_UIPageType type) {
    if (type == E_UIPageType::UI_RevivePage)
        RegisterTypedPage<UIRevivePlaceholderPage>(type);
    else if (type == E_UIPageType::UI_SettlementPage)
        RegisterTypedPage<UISettlementPlaceholderPage>(type);
    else
        RegisterPlaceholderPage(type);
}

}  // namespace

const std::vector<E_UIPageType>& LevelPageTypes() {
    static const std::vector<E_UIPageType> types = {
        E_UIPageType::UI_BonusGamePlay,   E_UIPageType::UI_Template,   E_UIPageType::UI_BonusGameShop,
        E_UIPageType::UI_BonusChoosePage, E_UIPageType::UI_RevivePage, E_UIPageType::UI_SettlementPage};
    return types;
}

void RegisterBonusGameContent() {
    engine::AssetDatabase::RegisterTemplate(kBonusGameModeAddress, &BuildBonusGameMode);
    engine::SceneManager::RegisterSceneBuilder("GamePlay", &BuildGamePlayScene);
    RegisterLevelShopPagesContent();
    for (E_UIPageType type : LevelPageTypes())
        if (!engine::AssetDatabase::IsRegistered(ToString(type))) RegisterPage(type);
}

}  // namespace KorvoContent
