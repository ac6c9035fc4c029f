#include "content/BonusGameContent.h"

#include "content/BattleContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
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
engine::GameObject* BuildPage(E_UIPageType type, void (*setUp)(Page*, E_UIPageType)) {
    const std::string address = ToString(type);
    engine::GameObject* root = engine::GameObject::CreateTemplate(address, true);
    auto* rect = static_cast<engine::RectTransform*>(root->transform());
    rect->SetAnchorMin(engine::Vector2::zero);
    rect->SetAnchorMax(engine::Vector2::one);
    rect->SetSizeDelta(engine::Vector2::zero);
    Page* page = root->AddComponent<Page>();
    if (setUp) setUp(page, type);
    return root;
}

void RegisterPage(E_UIPageType type) {
    const std::string address = ToString(type);
    if (type == E_UIPageType::UI_RevivePage) {
        engine::AssetDatabase::RegisterTemplate(
            address, [type] { return BuildPage<UIRevivePlaceholderPage>(type, nullptr); });
    } else if (type == E_UIPageType::UI_SettlementPage) {
        engine::AssetDatabase::RegisterTemplate(
            address, [type] { return BuildPage<UISettlementPlaceholderPage>(type, nullptr); });
    } else {
        engine::AssetDatabase::RegisterTemplate(address, [type] {
            return BuildPage<UILevelPlaceholderPage>(
                type, [](UILevelPlaceholderPage* page, E_UIPageType t) { page->pageType = t; });
        });
    }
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
    for (E_UIPageType type : LevelPageTypes())
        if (!engine::AssetDatabase::IsRegistered(ToString(type))) RegisterPage(type);
}

}  // namespace KorvoContent
