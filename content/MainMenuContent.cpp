#include "content/MainMenuContent.h"

#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameMode_MainMenu.h"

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

}  // namespace

void RegisterMainMenuContent() {
    engine::AssetDatabase::RegisterTemplate(GameMode_MainMenu::kTemplateAddress, [] {
        engine::GameObject* go = engine::GameObject::CreateTemplate(GameMode_MainMenu::kTemplateAddress);
        go->AddComponent<GameMode_MainMenu>();
        return go;
    });
    engine::SceneManager::RegisterSceneBuilder(GameMode_MainMenu::kSceneAddress, &BuildMainMenuScene);
    RegisterPlaceholderPage(E_UIPageType::UI_MainTopMenu);
    RegisterPlaceholderPage(E_UIPageType::UI_MainBottomMenu);
}

}  // namespace KorvoContent
