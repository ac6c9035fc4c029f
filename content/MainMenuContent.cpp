/*
 * Builds the main menu in code: a scene that holds just a camera, and the page templates for the
 * bottom menu, the top bar, the start page and the plot page. Each page builder makes a root named
 * after its page type, adds the page component, lays out children under the root and stores
 * pointers to them in the component's fields, so the pages need no lookup by name for those parts.
 * RegisterMainMenuContent ties the builders to their addresses and must run before anything asks
 * for these templates. Sibling order matters throughout, since later children draw over earlier
 * ones and are hit first by touches.
 */
#include "content/MainMenuContent.h"

#include "content/BagPagesContent.h"
#include "content/ContentLayout.h"
#include "content/NewGearTipContent.h"
#include "content/RewardWidgetsContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/core/GameMode_MainMenu.h"
#include "game/modes/Skins.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/BottomMenu.h"
#include "game/core/GameSystemModule.h"
#include "game/ui/PlayerInfo.h"
#include "game/ui/PlotPages.h"
#include "game/ui/UIResBar.h"
#include "game/ui/UIStartPage.h"
#include "game/ui/MoreGamePage.h"
#include "game/ui/BtnOnlineRewards.h"
#include "game/ui/OpenPageBtn.h"
#include "game/ui/UIByteSideBar.h"
#include "game/ui/UI_RewardWallPage.h"
#include "game/ui/UI_SignInPage.h"

namespace KorvoContent {
namespace {

// The camera stands at z -10 so that objects around z 0 lie in front of it. Orthographic size is
// half the height of the view: 9.6 shows 19.2 units, which is a 1920 high layout at 100 pixels per
// unit.
void BuildMainMenuScene(engine::Scene) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition(engine::Vector3(0.F, 0.F, -10.F));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(9.6F);
}

// The bottom menu: the tab bar along the bottom edge (shop, bag, battle, more games; each tab a
// pair of looks, the selected one hidden at first so that each unselected look's button takes
// its tab's number) and the skin button above it at the right, with its advert mark and the
// count of adverts watched towards the skin page ("0/2"); the more-games button at the bottom left;
// the row of reward buttons between them.
engine::GameObject* BuildMainBottomMenu() {
    using engine::Vector2;
    // The page type's name is both the root's name here and the address in
    // RegisterMainMenuContent. Both come from ToString, so the two can't drift apart.
    const std::string address = ToString(E_UIPageType::UI_MainBottomMenu);
    engine::GameObject* root = CreatePageTemplateRoot(address);
    auto* page = root->AddComponent<UIMainBottomMenuPage>();
    // The order is the tab order and has to match the label keys below: entry 1 is the bag page,
    // and Tab1 carries Menu_Bag. Moving a tab means changing both lists.
    page->pagePaths = {E_UIPageType::UI_ShopPage, E_UIPageType::UI_GameMode_GearBagMenu, E_UIPageType::UI_StartPage,
                       E_UIPageType::MoreGamePage};
    engine::GameObject* bar = layout::Child(root, "BottomMenu", Vector2(0.5F, 0.F), Vector2(1080.F, 150.F),
                                            Vector2(0.F, 75.F));
    const char* keys[] = {"Menu_Shop", "Menu_Bag", "Menu_Battle", "Menu_More"};
    for (int i = 0; i < 4; ++i) {
        // The four centres are -405, -135, 135 and 405, so each tab owns 270 of the bar's 1080
        // units. An unselected look is 260 wide and leaves a gap of 10 to its neighbour, while the
        // selected one is 300 wide and reaches 15 into the tab on either side.
        const float x = -405.F + 270.F * static_cast<float>(i);
        for (bool selected : {true, false}) {
            engine::GameObject* look =
                layout::Child(bar, "Tab" + std::to_string(i) + (selected ? "On" : "Off"), Vector2(0.5F, 0.5F),
                              Vector2(selected ? 300.F : 260.F, selected ? 150.F : 130.F), Vector2(x, 0.F));
            layout::ButtonPicture(look->AddComponent<engine::Image>(), layout::ButtonLook::Tab);
            look->AddComponent<UITweenButton>();
            auto* label = layout::Stretched(look, "Label")->AddComponent<engine::Text>();
            label->SetRaycastTarget(false);
            label->gameObject()->AddComponent<UILanguageLabel>()->key = keys[i];
            look->SetActive(!selected);
        }
    }
    // Added after the loop, when the looks exist and the selected ones are already hidden, because
    // the numbering of the tabs relies on that state.
    page->bottomMenu = bar->AddComponent<BottomMenu>();

    engine::GameObject* go =
        layout::Child(root, "SkinBtn", Vector2(0.88F, 0.12F), Vector2(140.F, 140.F));
    layout::ButtonPicture(go->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
    auto* button = go->AddComponent<SkinBtn>();
    engine::GameObject* tip =
        layout::Child(go, "ADtip", Vector2(0.85F, 0.85F), Vector2(48.F, 48.F));
    // The mark and the count below take no raycasts, so a tap on them lands on the skin button's
    // own picture.
    tip->AddComponent<engine::Image>()->SetRaycastTarget(false);
    button->ADtip = engine::Ref(tip);
    auto* count = layout::Child(go, "AdCount", Vector2(0.5F, 0.F), Vector2(140.F, 40.F))
                      ->AddComponent<engine::Text>();
    count->SetRaycastTarget(false);
    button->adCount = engine::Ref(count);
    // The entry to the side modes, at the bottom left.
    engine::GameObject* more =
        layout::Child(root, "MoreGameBtn", engine::Vector2(0.12F, 0.12F), engine::Vector2(140.F, 140.F));
    // The picture is more than decoration: the button has no other graphic on its object for a
    // touch to hit.
    layout::ButtonPicture(more->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
    more->AddComponent<engine::Button>();
    more->AddComponent<MoreGameBtn>();
    // The reward buttons in a row above the tab bar, between the more-games and skin buttons:
    // sign-in, reward wall, online reward (its timer inside), side-bar reward, rank list and
    // settings. Each is a tap area with its name inside and a red dot at its top right where
    // it has one.
    engine::GameObject* row = layout::Child(root, "RewardButtons", Vector2(0.5F, 0.F), Vector2(700.F, 100.F),
                                            Vector2(0.F, 205.F));
    // Places a button by its index in the row: x runs from -290 for index 0 to 290 for index 5, in
    // steps of 116, so buttons 100 wide stand 16 apart. The outer edges come to 340 either side,
    // inside the row's 350; a seventh button would need a new start and step. An empty key means
    // no label.
    const auto menuButton = [&](int index, const std::string& name, const std::string& key) {
        engine::GameObject* go = layout::Child(row, name, Vector2(0.5F, 0.5F), Vector2(100.F, 100.F),
                                               Vector2(-290.F + 116.F * static_cast<float>(index), 0.F));
        layout::ButtonPicture(go->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
        if (!key.empty())
            layout::Label(layout::Child(go, "Label", Vector2(0.5F, 0.F), Vector2(110.F, 30.F), Vector2(0.F, 15.F)),
                          22.F)
                ->gameObject()
                ->AddComponent<UILanguageLabel>()
                ->key = key;
        return go;
    };
    // The dot is 26 wide and shifted by half of that, so it sits flush inside the button's top
    // right corner. It starts hidden, and the button component that receives the reference is the
    // one that can show it.
    const auto redDot = [](engine::GameObject* button) {
        engine::GameObject* dot = layout::Child(button, "RedDot", Vector2(1.F, 1.F), Vector2(26.F, 26.F),
                                                Vector2(-13.F, -13.F));
        dot->AddComponent<engine::Image>()->SetRaycastTarget(false);
        dot->SetActive(false);
        return engine::Ref<engine::GameObject>(dot);
    };
    engine::GameObject* signIn = menuButton(0, "SignInBtn", "Menu_SignIn");
    // The right side of an assignment is evaluated first, so the dot already exists when SignInBtn
    // is added. The same holds for the wall and side-bar buttons.
    signIn->AddComponent<SignInBtn>()->redDot = redDot(signIn);
    engine::GameObject* wall = menuButton(1, "UI_RewardWallBtn", "Menu_RewardWall");
    wall->AddComponent<UI_RewardWallBtn>()->redDot = redDot(wall);
    // The key is empty because the timer made below takes the exact place where the other buttons
    // have their label.
    engine::GameObject* online = menuButton(2, "BtnOnlineRewards", "");
    auto* onlineBtn = online->AddComponent<BtnOnlineRewards>();
    // This is the image menuButton has already added to the object; adding another here would
    // leave the icon field pointing at a different picture from the one being tapped.
    onlineBtn->iconImage = online->GetComponent<engine::Image>();
    onlineBtn->redDot = redDot(online);
    // The advert mark takes the top left corner, so it and the red dot at the top right can show
    // together.
    engine::GameObject* adMark = layout::Child(online, "AdImage", Vector2(0.F, 1.F), Vector2(36.F, 36.F),
                                               Vector2(18.F, -18.F));
    adMark->AddComponent<engine::Image>()->SetRaycastTarget(false);
    onlineBtn->adImage = adMark;
    onlineBtn->timer =
        layout::Label(layout::Child(online, "Timer", Vector2(0.5F, 0.F), Vector2(110.F, 30.F), Vector2(0.F, 15.F)), 22.F);
    engine::GameObject* sideBar = menuButton(3, "BtnByteSideBar", "Menu_SideBar");
    sideBar->AddComponent<BtnByteSideBar>()->RedPoint = redDot(sideBar);
    engine::GameObject* rank = menuButton(4, "BtnByteRank", "Menu_Rank");
    // BtnByteRank is given its button explicitly. The tween button on the right side is added
    // first, so it is there by the time BtnByteRank is created.
    rank->AddComponent<BtnByteRank>()->button = rank->AddComponent<UITweenButton>();
    // Settings needs no component of its own: OpenPageBtn is told through its page field which
    // page it stands for.
    menuButton(5, "SettingBtn", "Menu_Settings")->AddComponent<OpenPageBtn>()->page = E_UIPageType::UI_SettingPage;
    return root;
}

using layout::Label;

// The plot task's buttons: the left column's plot button and the single plot button. They sit
// on the start page (the battle tab), above its carousel: on the top bar they lay over the
// other tabs' pages (the bag's first and last slot columns) and took their taps.
void AddPlotWidgets(engine::GameObject* root) {
    using engine::Vector2;
    engine::GameObject* left = layout::Child(root, "LeftButtons", Vector2(0.1F, 0.75F), Vector2(160.F, 400.F));
    auto* leftButtons = left->AddComponent<UIWidgetLeftButtons>();
    // The button hangs from the column's top edge: an offset of -70 is half its height of 140. The
    // timer below it hangs just under the button's lower edge in the same way, with -18 for a
    // height of 36.
    engine::GameObject* plot = layout::Child(left, "PlotBtn", Vector2(0.5F, 1.F), Vector2(140.F, 140.F),
                                             Vector2(0.F, -70.F));
    // The plot's picture replaces the button's once the game shows the plot.
    leftButtons->plotImageComp =
        layout::ButtonPicture(plot->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
    leftButtons->plotBtn = plot->AddComponent<UITweenButton>();
    leftButtons->plotTimerTxt = Label(layout::Child(plot, "PlotTimerTxt", Vector2(0.5F, 0.F), Vector2(160.F, 36.F),
                                                    Vector2(0.F, -18.F)),
                                      26.F);
    engine::GameObject* dot = layout::Child(plot, "RedDot", Vector2(1.F, 1.F), Vector2(30.F, 30.F),
                                            Vector2(-15.F, -15.F));
    dot->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // Hidden in the template, so no dot shows until the owner of the redDot field turns it on.
    dot->SetActive(false);
    leftButtons->redDot = dot;
    // Here the timer belongs to the 200 high box and not to the button. The button takes the top
    // 140 and the timer the bottom 36, which leaves 24 between them.
    engine::GameObject* single = layout::Child(root, "PlotButton", Vector2(0.9F, 0.75F), Vector2(160.F, 200.F));
    auto* plotButton = single->AddComponent<UIWidgetPlotButton>();
    engine::GameObject* singleBtn = layout::Child(single, "Btn", Vector2(0.5F, 1.F), Vector2(140.F, 140.F),
                                                  Vector2(0.F, -70.F));
    layout::ButtonPicture(singleBtn->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
    // PlotBtn shares the picture added one step earlier, so the image has to be there before
    // GetComponent asks for it; otherwise the field would be null.
    singleBtn->AddComponent<PlotBtn>()->plotImageComp = singleBtn->GetComponent<engine::Image>();
    plotButton->btn = singleBtn->AddComponent<UITweenButton>();
    plotButton->timerTxt = Label(layout::Child(single, "TimerTxt", Vector2(0.5F, 0.F), Vector2(160.F, 36.F),
                                               Vector2(0.F, 18.F)),
                                 26.F);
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
    // The info box is 100 high: the level text takes the upper 50 and this bar the lower 36, so 14
    // stay free between them.
    engine::GameObject* bar = layout::Child(info, "ProgressBar", Vector2(0.5F, 0.F), Vector2(260.F, 36.F),
                                            Vector2(0.F, 18.F));
    bar->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // The fill is a child of its own so that the bar's image stays whole behind it. The progress
    // text is made after it and is therefore drawn on top of both.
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
    // The button is centred 40 to the right of the widget's edge and is 80 wide, so it starts
    // exactly where the widget ends and doesn't cover the power count.
    engine::GameObject* adGo = layout::Child(powerGo, "AdBtn", Vector2(1.F, 0.5F), Vector2(80.F, 80.F),
                                             Vector2(40.F, 0.F));
    layout::ButtonPicture(adGo->AddComponent<engine::Image>(), layout::ButtonLook::Advert);
    power->AdBtn = adGo->AddComponent<UITweenButton>();

    // The counters: power in the power widget, gold or silver at the right.
    auto* powerBar = powerGo->AddComponent<UIResBar>();
    // UIResBar sits on the same object as UIPower; the type set here makes it the power counter,
    // just as the lambda below sets gold or silver.
    powerBar->CurrencyType = cfg::E_Currency::Power;
    powerBar->coinTxt = Label(layout::Stretched(powerGo, "CountTxt"), 32.F);
    // Gold and silver take the same spot at (0.85, 0.95) with the same size. The page gets the
    // whole object of each, not its UIResBar, so either can be switched as a unit.
    const auto counter = [&](const std::string& name, cfg::E_Currency type) {
        engine::GameObject* go = layout::Child(root, name, Vector2(0.85F, 0.95F), Vector2(240.F, 80.F));
        go->AddComponent<engine::Image>()->SetRaycastTarget(false);
        auto* bar = go->AddComponent<UIResBar>();
        bar->CurrencyType = type;
        bar->coinTxt = Label(layout::Stretched(go, "CountTxt"), 32.F);
        return go;
    };
    page->goldUIResBar = counter("GoldBar", cfg::E_Currency::Coin);
    page->silverUIResBar = counter("SilverBar", cfg::E_Currency::Silver);
    return root;
}

// The plot page: the row's picture and description with the time left, the collect button
// and its red dot while the reward is due, else the plain close button.
engine::GameObject* BuildPlotPage() {
    using engine::Vector2;
    const std::string address = ToString(E_UIPageType::UI_PlotPage);
    engine::GameObject* root = CreatePageTemplateRoot(address);
    // Made before the frame so that it lies behind it. Its raycasts stay on, unlike those of the
    // purely decorative pictures, so presses beside the frame stop at the mask and don't reach
    // what lies below.
    auto* mask = layout::Stretched(root, "Mask")->AddComponent<engine::Image>();
    mask->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    auto* page = root->AddComponent<UIPlotPage>();
    engine::GameObject* frame = layout::Child(root, "Frame", Vector2(0.5F, 0.5F), Vector2(900.F, 1100.F));
    frame->AddComponent<engine::Image>();
    auto* picture = layout::Child(frame, "PlotImage", Vector2(0.5F, 1.F), Vector2(800.F, 450.F), Vector2(0.F, -275.F))
                        ->AddComponent<engine::Image>();
    picture->SetRaycastTarget(false);
    page->plotImageComp = picture;
    page->desTxt = Label(layout::Child(frame, "DesTxt", Vector2(0.5F, 0.5F), Vector2(800.F, 300.F),
                                       Vector2(0.F, -50.F)),
                         32.F);
    // One key decides two things: with a key the button gets the primary look and a translated
    // label, and with an empty key the icon look and no text, as for the close button.
    const auto button = [&](const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                            const std::string& key) {
        engine::GameObject* go = layout::Child(frame, name, anchor, size, position);
        layout::ButtonPicture(go->AddComponent<engine::Image>(),
                              key.empty() ? layout::ButtonLook::Icon : layout::ButtonLook::Primary);
        auto* b = go->AddComponent<engine::Button>();
        if (!key.empty()) {
            auto* text = Label(layout::Stretched(go, "Label"), 36.F);
            text->gameObject()->AddComponent<UILanguageLabel>()->key = key;
        }
        return b;
    };
    page->getRewardBtn = button("GetRewardBtn", Vector2(0.5F, 0.F), Vector2(360.F, 120.F), Vector2(0.F, 120.F),
                                "Plot_GetReward");
    // As a child of the collect button the dot appears and disappears together with it, so it
    // isn't hidden on its own here.
    engine::GameObject* dot = layout::Child(page->getRewardBtn->gameObject(), "RedDot", Vector2(1.F, 1.F),
                                            Vector2(30.F, 30.F), Vector2(-15.F, -15.F));
    dot->AddComponent<engine::Image>()->SetRaycastTarget(false);
    page->redDot = dot;
    // Shares the collect button's place and size, since one stands in for the other. This field
    // holds the object, not the Button, which is why gameObject() ends the chain.
    page->confirmBtn = button("ConfirmBtn", Vector2(0.5F, 0.F), Vector2(360.F, 120.F), Vector2(0.F, 120.F),
                              "Plot_Confirm")
                           ->gameObject();
    page->closeBtn = button("CloseBtn", Vector2(1.F, 1.F), Vector2(90.F, 90.F), Vector2(-45.F, -45.F), "");
    return root;
}

// The start page: the level carousel in the middle (the level card, its two background
// layers, arrows, reward markers, name and progress), the start, task and carnival buttons and
// the settings button of play.
engine::GameObject* BuildStartPage() {
    using engine::Vector2;
    const std::string address = ToString(E_UIPageType::UI_StartPage);
    engine::GameObject* root = CreatePageTemplateRoot(address);
    auto* page = root->AddComponent<UIStartPage>();
    // Unlike the button helper further down it captures nothing and takes the parent as an
    // argument. The look follows the key as on the plot page: empty gives an icon without a label.
    const auto tweenButton = [](engine::GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                                Vector2 position, const std::string& key) {
        engine::GameObject* go = layout::Child(parent, name, anchor, size, position);
        layout::ButtonPicture(go->AddComponent<engine::Image>(),
                              key.empty() ? layout::ButtonLook::Icon : layout::ButtonLook::Primary);
        auto* b = go->AddComponent<UITweenButton>();
        if (!key.empty()) {
            auto* text = Label(layout::Stretched(go, "Label"), 40.F);
            text->gameObject()->AddComponent<UILanguageLabel>()->key = key;
        }
        return b;
    };
    // With its centre at 330 and a height of 150 the button's lower edge is at 255, which is also
    // the top of the bottom menu's reward row (205 + 50). Lowering this button or raising that row
    // makes them overlap.
    page->btnStart = tweenButton(root, "BtnStart", Vector2(0.5F, 0.F), Vector2(420.F, 150.F), Vector2(0.F, 330.F),
                                 "Start_Play");
    page->TaskBtn = tweenButton(root, "TaskBtn", Vector2(0.F, 0.5F), Vector2(120.F, 120.F), Vector2(80.F, -300.F), "");
    page->CarnivalBtn =
        tweenButton(root, "CarnivalBtn", Vector2(1.F, 0.5F), Vector2(120.F, 120.F), Vector2(-80.F, -300.F), "");
    // The settings of play (the in-game settings page, with the gift code) at the top right.
    root->AddComponent<SettingBtn>()->btnSetting =
        tweenButton(root, "BtnSetting", Vector2(1.F, 1.F), Vector2(100.F, 100.F), Vector2(-70.F, -240.F), "");

    engine::GameObject* carousel = layout::Child(root, "LevelsChoose", Vector2(0.5F, 0.5F), Vector2(900.F, 900.F),
                                                 Vector2(0.F, 100.F));
    // A graphic with alpha 0 draws nothing but still receives raycasts. Without it the carousel's
    // area would have nothing to hit and presses would pass through.
    carousel->AddComponent<engine::Image>()->SetColor(engine::Color(1.F, 1.F, 1.F, 0.F));  // takes the swipes
    auto* choose = carousel->AddComponent<LevelsChoose>();
    // Both layers leave raycasts to the carousel's own image. Bg2 is made second and covers Bg1,
    // and the card that follows covers both.
    for (int layer = 1; layer <= 2; ++layer) {
        auto* bg = layout::Stretched(carousel, "Bg" + std::to_string(layer))->AddComponent<engine::Image>();
        bg->SetRaycastTarget(false);
        (layer == 1 ? choose->bgImage1Comp : choose->bgImage2Comp) = bg;
    }
    engine::GameObject* card = MakeLevelCard(carousel);
    card->SetActive(false);
    // The component is asked of the card itself, so it is found although the card is inactive. The
    // field depends on MakeLevelCard putting a UI_LvImageWeight on the object it returns.
    choose->lvImage = card->GetComponent<UI_LvImageWeight>();
    // The arrows and reward buttons lie over the carousel but outside it: the carousel takes the
    // presses of its own area for the swipe.
    engine::GameObject* arrows = layout::Child(root, "LevelButtons", Vector2(0.5F, 0.5F), Vector2(900.F, 900.F),
                                               Vector2(0.F, 100.F));
    // The parent has the carousel's size and position, so an anchor here means the same point as
    // in the carousel. It has no image of its own, so presses between the buttons still fall
    // through to the swipe area.
    const auto button = [&](const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
        engine::GameObject* go = layout::Child(arrows, name, anchor, size, position);
        layout::ButtonPicture(go->AddComponent<engine::Image>(), layout::ButtonLook::Icon);
        return go->AddComponent<engine::Button>();
    };
    choose->leftBtn = button("LeftBtn", Vector2(0.F, 0.5F), Vector2(100.F, 140.F), Vector2(50.F, 0.F));
    choose->rightBtn = button("RightBtn", Vector2(1.F, 0.5F), Vector2(100.F, 140.F), Vector2(-50.F, 0.F));
    // Anchor 0.75 of the 900 high area puts the reward buttons 225 above the arrows, which stand
    // at half height.
    choose->LeftRewardBtn = button("LeftRewardBtn", Vector2(0.F, 0.75F), Vector2(80.F, 80.F), Vector2(50.F, 0.F));
    choose->RightRewardBtn = button("RightRewardBtn", Vector2(1.F, 0.75F), Vector2(80.F, 80.F), Vector2(-50.F, 0.F));
    // The conditional expressions yield the fields themselves, so one body serves both sides. Both
    // marks sit at the top right corner of their button; the left one is not mirrored.
    for (bool left : {true, false}) {
        engine::GameObject* tip = layout::Child((left ? choose->LeftRewardBtn : choose->RightRewardBtn)->gameObject(),
                                                "RewardTip", Vector2(1.F, 1.F), Vector2(30.F, 30.F),
                                                Vector2(-15.F, -15.F));
        tip->AddComponent<engine::Image>()->SetRaycastTarget(false);
        (left ? choose->LeftRewardTip : choose->RightRewardTip) = tip;
    }
    // Both texts hang below the carousel, clear of the card: the name spans 10 to 70 under its
    // edge and the progress 75 to 125.
    choose->lvName = Label(layout::Child(carousel, "LvName", Vector2(0.5F, 0.F), Vector2(600.F, 60.F),
                                         Vector2(0.F, -40.F)),
                           40.F);
    choose->LevelProgress = Label(layout::Child(carousel, "LevelProgress", Vector2(0.5F, 0.F), Vector2(600.F, 50.F),
                                                Vector2(0.F, -100.F)),
                                  32.F);
    // Called after the carousel is built, because the widgets must come later among the root's
    // children to lie above it and get their taps.
    AddPlotWidgets(root);
    // The new-gear tip's button under the task button, with its red point while a gear waits.
    engine::GameObject* newGear = MakeNewGearButton(root);
    // MakeNewGearButton places the button its own way, so the placement is overridden here. Both
    // anchors move to the same point to keep the button from stretching, and the offset then
    // shares x 80 with the task button, 150 below it.
    layout::Rect(newGear)->SetAnchorMin(Vector2(0.F, 0.5F));
    layout::Rect(newGear)->SetAnchorMax(Vector2(0.F, 0.5F));
    layout::Rect(newGear)->SetAnchoredPosition(Vector2(80.F, -450.F));
    return root;
}

}  // namespace

// Kept by hand: a key given to a label in the builders above has to be repeated here. The list
// also carries keys no builder in this code sets, such as Power_1001, so an entry is not unused
// just because no label above has it. It is built on the first call, and the returned reference
// stays valid afterwards.
const std::vector<std::string>& MainMenuLanguageKeys() {
    static const std::vector<std::string> keys = {"Menu_Shop", "Menu_Bag", "Menu_Battle", "Menu_More",
                                                  "Plot_GetReward", "Plot_Confirm", "Power_1001", "Power_1002",
                                                  "Start_Play", "Tips_EquipCards", "ZJM1017", "ZJM1018", "ZJM1021",
                                                  "Menu_SignIn", "Menu_RewardWall", "Menu_SideBar", "Menu_Rank",
                                                  "Menu_Settings"};
    return keys;
}

// Two families of four pictures, under Icons/Plot and under Plots, with the same numbers 0 to 3. A
// new plot picture needs an entry in both.
const std::vector<std::string>& PlotPictureAddresses() {
    static const std::vector<std::string> addresses = {"Icons/Plot/plot_0", "Icons/Plot/plot_1", "Icons/Plot/plot_2",
                                                       "Icons/Plot/plot_3", "Plots/plot_0",      "Plots/plot_1",
                                                       "Plots/plot_2",      "Plots/plot_3"};
    return addresses;
}

// Entries guarded by IsRegistered keep whatever was registered earlier, so content registered
// before this call wins and a second call leaves them alone. The subsystem, the bag pages, the
// mode template and the scene builder are passed on every call without a check here.
void RegisterMainMenuContent() {
    GameSystemModule::SetSubSystem<GameSystem_GameOver>(E_GameSubSystem::GameOver);
    for (const std::string& address : PlotPictureAddresses())
        if (!engine::AssetDatabase::IsRegistered(address))
            engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", 128}, {"height", 128}});
    const std::string plotPage = ToString(E_UIPageType::UI_PlotPage);
    if (!engine::AssetDatabase::IsRegistered(plotPage)) engine::AssetDatabase::RegisterTemplate(plotPage, &BuildPlotPage);
    RegisterBagPagesContent();
    // The mode's template is a bare root with the mode component; the camera comes from the scene
    // builder and the menus from their own page templates.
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
    const std::string start = ToString(E_UIPageType::UI_StartPage);
    if (!engine::AssetDatabase::IsRegistered(start)) engine::AssetDatabase::RegisterTemplate(start, &BuildStartPage);
}

}  // namespace KorvoContent
