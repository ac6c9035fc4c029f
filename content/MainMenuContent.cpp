#include "content/MainMenuContent.h"

#include "content/ContentLayout.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode_MainMenu.h"
#include "game/modes/Skins.h"
#include "game/ui/MoreGamePage.h"

namespace KorvoContent {
namespace {

void BuildMainMenuScene(engine::Scene) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition(engine::Vector3(0.F, 0.F, -10.F));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(9.6F);
}

// The bottom menu: the skin button, at the bottom right, with its advert mark and the count
// of adverts watched towards the skin page ("0/2"); the more-games button at the bottom left.
engine::GameObject* BuildMainBottomMenu() {
    const std::string address = ToString(E_UIPageType::UI_MainBottomMenu);
    engine::GameObject* root = CreatePageTemplateRoot(address);
    root->AddComponent<UIPlaceholderPage>()->pageType = E_UIPageType::UI_MainBottomMenu;
    engine::GameObject* go =
        layout::Child(root, "SkinBtn", engine::Vector2(0.88F, 0.12F), engine::Vector2(140.F, 140.F));
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<SkinBtn>();
    engine::GameObject* tip =
        layout::Child(go, "ADtip", engine::Vector2(0.85F, 0.85F), engine::Vector2(48.F, 48.F));
    tip->AddComponent<engine::Image>()->SetRaycastTarget(false);
    button->ADtip = engine::Ref(tip);
    auto* count = layout::Child(go, "AdCount", engine::Vector2(0.5F, 0.F), engine::Vector2(140.F, 40.F))
                      ->AddComponent<engine::Text>();
    count->SetRaycastTarget(false);
    button->adCount = engine::Ref(count);
    // The entry to the side modes, at the bottom left.
    engine::GameObject* more =
        layout::Child(root, "MoreGameBtn", engine::Vector2(0.12F, 0.12F), engine::Vector2(140.F, 140.F));
    more->AddComponent<engine::Image>();
    more->AddComponent<engine::Button>();
    more->AddComponent<MoreGameBtn>();
    return root;
}

}  // namespace

void RegisterMainMenuContent() {
    engine::AssetDatabase::RegisterTemplate(GameMode_MainMenu::kTemplateAddress, [] {
        engine::GameObject* go = engine::GameObject::CreateTemplate(GameMode_MainMenu::kTemplateAddress);
        go->AddComponent<GameMode_MainMenu>();
        return go;
    });
    engine::SceneManager::RegisterSceneBuilder(GameMode_MainMenu::kSceneAddress, &BuildMainMenuScene);
    const std::string bottom = ToString(E_UIPageType::UI_MainBottomMenu);
    if (!engine::AssetDatabase::IsRegistered(bottom))
        engine::AssetDatabase::RegisterTemplate(bottom, &BuildMainBottomMenu);
    RegisterPlaceholderPage(E_UIPageType::UI_MainTopMenu);
}

}  // namespace KorvoContent
