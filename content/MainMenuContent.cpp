#include "content/MainMenuContent.h"

#include "content/BagPagesContent.h"
#include "content/ContentLayout.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/core/GameMode_MainMenu.h"
#include "game/modes/Skins.h"
#include "game/ui/PlayerInfo.h"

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

// The bottom menu: for now only the skin button, at the bottom right, with its advert mark
// and the count of adverts watched towards the skin page ("0/2").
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
    return root;
}

engine::Text* Label(engine::GameObject* go, float fontSize) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetRaycastTarget(false);
    return text;
}

// The top bar: the player's level and experience bar at the left, the power counter with its
// countdown and advert button in the middle, the gold and silver counters at the right.
engine::GameObject* BuildMainTopMenu() {
    using engine::Vector2;
    const std::string address = ToString(E_UIPageType::UI_MainTopMenu);
    engine::GameObject* root = CreatePageTemplateRoot(address);
    auto* page = root->AddComponent<PlayerInfoPage>();

    engine::GameObject* info = layout::Child(root, "PlayerInfo", Vector2(0.15F, 0.95F), Vector2(280.F, 100.F));
    auto* player = info->AddComponent<UIPlayerInfo>();
    player->LevelTxt = Label(layout::Child(info, "LevelTxt", Vector2(0.5F, 1.F), Vector2(280.F, 50.F),
                                           Vector2(0.F, -25.F)),
                             36.F);
    engine::GameObject* bar = layout::Child(info, "ProgressBar", Vector2(0.5F, 0.F), Vector2(260.F, 36.F),
                                            Vector2(0.F, 18.F));
    bar->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* fill = layout::Stretched(bar, "Fill")->AddComponent<engine::Image>();
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    player->ProgressFillAmount = fill;
    player->ProgressTxt = Label(layout::Stretched(bar, "ProgressTxt"), 28.F);

    engine::GameObject* powerGo = layout::Child(root, "Power", Vector2(0.5F, 0.95F), Vector2(260.F, 100.F));
    powerGo->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* power = powerGo->AddComponent<UIPower>();
    power->TimerTxt = Label(layout::Child(powerGo, "TimerTxt", Vector2(0.5F, 0.F), Vector2(200.F, 40.F),
                                          Vector2(0.F, -20.F)),
                            28.F);
    engine::GameObject* adGo = layout::Child(powerGo, "AdBtn", Vector2(1.F, 0.5F), Vector2(80.F, 80.F),
                                             Vector2(40.F, 0.F));
    adGo->AddComponent<engine::Image>();
    power->AdBtn = adGo->AddComponent<UITweenButton>();

    page->goldUIResBar = layout::Child(root, "GoldBar", Vector2(0.85F, 0.95F), Vector2(240.F, 80.F));
    page->silverUIResBar = layout::Child(root, "SilverBar", Vector2(0.85F, 0.95F), Vector2(240.F, 80.F));
    return root;
}

}  // namespace

void RegisterMainMenuContent() {
    RegisterBagPagesContent();
    engine::AssetDatabase::RegisterTemplate(GameMode_MainMenu::kTemplateAddress, [] {
        engine::GameObject* go = engine::GameObject::CreateTemplate(GameMode_MainMenu::kTemplateAddress);
        go->AddComponent<GameMode_MainMenu>();
        return go;
    });
    engine::SceneManager::RegisterSceneBuilder(GameMode_MainMenu::kSceneAddress, &BuildMainMenuScene);
    const std::string bottom = ToString(E_UIPageType::UI_MainBottomMenu);
    if (!engine::AssetDatabase::IsRegistered(bottom))
        engine::AssetDatabase::RegisterTemplate(bottom, &BuildMainBottomMenu);
    const std::string top = ToString(E_UIPageType::UI_MainTopMenu);
    if (!engine::AssetDatabase::IsRegistered(top)) engine::AssetDatabase::RegisterTemplate(top, &BuildMainTopMenu);
}

}  // namespace KorvoContent
