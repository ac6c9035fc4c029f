/*
 * Builds the templates of five menu pages in code and pairs each with its page type. Each builder
 * makes a root with the page's component, hangs named widgets under a panel, and stores the
 * widgets in the component's public fields, so the page code reaches them without looking up
 * names. RegisterMenuRewardsContent hands the builders to the layout helper. The two list
 * functions at the end repeat by hand which language keys and page types are involved, so a new
 * page or text has to be entered there as well as in its builder.
 */
#include "content/MenuRewardsContent.h"

#include "config/gen/Tables.h"
#include "content/ContentLayout.h"
#include "content/LevelPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/core/SignInSaveData.h"
#include "game/ui/UI_CdkeyPage.h"
#include "game/ui/UI_RewardWallPage.h"
#include "game/ui/UI_SignInPage.h"
#include "game/ui/SettingViews.h"
#include "game/ui/UISettingPage.h"
#include "game/ui/UIByteSideBar.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Stretched;

// Anchor points as fractions of the parent, with (0, 0) at the lower left and (1, 1) at the upper
// right. Offsets from kTop are therefore negative to move down into the panel, and offsets from
// kBottom positive to move up into it.
const Vector2 kTop(0.5F, 1.0F);
const Vector2 kBottom(0.5F, 0.0F);
const Vector2 kCentre(0.5F, 0.5F);

using layout::ButtonLook;
using layout::KeyLabel;
using layout::Label;
using layout::TweenButton;

// Returns the panel and not the page root, because nearly all widgets go on the panel. Callers
// fetch the root as the panel's parent, so the panel must stay a direct child of the root. The
// page component goes on that root, which is also what the builder returns.
GameObject* Dialog(E_UIPageType type, Vector2 size) {
    GameObject* root = layout::DimmedPage(type);
    GameObject* panel = Child(root, "Panel", kCentre, size);
    panel->AddComponent<engine::Image>();
    return panel;
}

// Makes one column per sign-in day. The column itself is the button, and its SignInDailyEntry
// gathers the title, the item and the claimed mark, which are children of the same column.
GameObject* BuildSignInPage() {
    GameObject* panel = Dialog(E_UIPageType::UI_SignInPage, Vector2(960.F, 900.F));
    GameObject* root = panel->transform()->parent()->gameObject();
    auto* page = root->AddComponent<SignInPage>();
    KeyLabel(panel, "Title", "SignIn_Title", kTop, Vector2(600.F, 70.F), Vector2(0.F, -50.F), 44.F);
    // Days count from 1, since the number goes into the object name, the sign-in id and the title
    // key.
    for (int day = 1; day <= SignInSaveData::MAX_SIGNIN_DAYS; ++day) {
        // Columns are 180 apart and 170 wide, which leaves a gap of 10. Day 1 stands at -360, day
        // 3 at 0 and day 5 at 360, so five days fill 890 of the panel's 960. A sixth would be
        // centred at 540, past the panel's edge at 480, so a larger MAX_SIGNIN_DAYS needs a new
        // layout.
        const float x = -360.F + 180.F * static_cast<float>(day - 1);
        GameObject* go = Child(panel, "Day" + std::to_string(day), kCentre, Vector2(170.F, 300.F), Vector2(x, 40.F));
        layout::ButtonPicture(go->AddComponent<engine::Image>(), ButtonLook::Secondary);
        auto* entry = go->AddComponent<SignInDailyEntry>();
        entry->button = go->AddComponent<UITweenButton>();
        entry->signInID = std::to_string(day);
        // The key is built from the day number, so each day needs its own entry in
        // MenuRewardsLanguageKeys. The label below is made without a key; the entry holds it
        // instead.
        entry->titleKey = "SignIn_Day" + std::to_string(day);
        entry->title = Label(go, "Title", kTop, Vector2(160.F, 50.F), Vector2(0.F, -30.F), 28.F);
        GameObject* itemGo = Child(go, "Item", kCentre, Vector2(150.F, 150.F));
        auto* item = itemGo->AddComponent<SignInDailyItem>();
        item->cmptRes = MakeResWidget(itemGo)->GetComponent<CmptRes>();
        item->countTextUGUI = Label(itemGo, "Count", kBottom, Vector2(150.F, 40.F), Vector2(0.F, -20.F), 26.F);
        entry->items.emplace_back(item);
        // Made after the item so that the mark lies over it. Its picture takes no raycasts, which
        // keeps it from becoming the pointer's target in the middle of the day's button.
        GameObject* gained = Child(go, "Gained", kCentre, Vector2(120.F, 120.F));
        gained->AddComponent<engine::Image>()->SetRaycastTarget(false);
        entry->gained = gained;
    }
    page->closeBtn = TweenButton(panel, "CloseBtn", kBottom, Vector2(260.F, 80.F), Vector2(0.F, 70.F),
                                 "Shop_Close", ButtonLook::Secondary);
    return root;
}

// The gift-code page: one input line and one confirm button. The title reuses the key
// Settings_Cdkey.
GameObject* BuildCdkeyPage() {
    GameObject* panel = Dialog(E_UIPageType::UI_CdkeyPag, Vector2(860.F, 520.F));
    GameObject* root = panel->transform()->parent()->gameObject();
    auto* page = root->AddComponent<UI_CdkeyPage>();
    KeyLabel(panel, "Title", "Settings_Cdkey", kTop, Vector2(600.F, 70.F), Vector2(0.F, -50.F), 44.F);
    GameObject* input = Child(panel, "CdkInputField", kCentre, Vector2(700.F, 100.F), Vector2(0.F, 30.F));
    input->AddComponent<engine::Image>();
    auto* field = input->AddComponent<UIInputField>();
    // The text area is 20 narrower and 10 lower than the field's picture, which leaves a margin on
    // each side, and it is aligned left so that typed text grows from the left edge.
    field->textComponent = Label(input, "Text", kCentre, Vector2(680.F, 90.F), Vector2::zero, 36.F,
                                 engine::TextAnchor::MiddleLeft);
    page->CdkInputField = field;
    page->ConfirmBtn = TweenButton(panel, "ConfirmBtn", kBottom, Vector2(260.F, 80.F), Vector2(0.F, 70.F), "Cdkey_Confirm");
    return root;
}

// Builds the wall's cards from left to right. Each card gets two resource slots, a free and an
// advert button group, and a lock mark.
GameObject* BuildRewardWallPage() {
    GameObject* panel = Dialog(E_UIPageType::UI_RewardWallPage, Vector2(1040.F, 760.F));
    GameObject* root = panel->transform()->parent()->gameObject();
    auto* page = root->AddComponent<UI_RewardWallPage>();
    KeyLabel(panel, "Title", "RewardWall_Title", kTop, Vector2(600.F, 70.F), Vector2(0.F, -50.F), 44.F);
    page->timeUIGUI = Label(panel, "Time", kTop, Vector2(400.F, 50.F), Vector2(0.F, -120.F));
    for (int i = 0; i < 6; ++i) {
        // Cards are 160 wide at steps of 170, from -425 for the first to 425 for the sixth. The
        // row spans 1010 of the panel's 1040, so there is no room for a seventh card.
        const float x = -425.F + 170.F * static_cast<float>(i);
        GameObject* go = Child(panel, "Card" + std::to_string(i + 1), kCentre, Vector2(160.F, 320.F), Vector2(x, 20.F));
        go->AddComponent<engine::Image>()->SetRaycastTarget(false);
        auto* card = go->AddComponent<UI_RewardWallItem>();
        // The slots are 100 high and 110 apart, at -70 and -180 from the card's top. They enter
        // cmptRes in that order, upper one first.
        for (int r = 0; r < 2; ++r) {
            GameObject* slot = Child(go, "Res" + std::to_string(r + 1), kTop, Vector2(140.F, 100.F),
                                     Vector2(0.F, -70.F - 110.F * static_cast<float>(r)));
            card->cmptRes.emplace_back(MakeResWidget(slot)->GetComponent<CmptRes>());
        }
        // The Free and AD groups have the same anchor, size and offset, so they cover each other
        // exactly. The card keeps both group objects besides their buttons, so that a whole group
        // can be switched; with both active, the later AD group lies on top.
        GameObject* free = Child(go, "Free", kBottom, Vector2(150.F, 70.F), Vector2(0.F, 45.F));
        card->Free = free;
        card->FreeOKButton = TweenButton(free, "FreeOKButton", kCentre, Vector2(150.F, 70.F), Vector2::zero, "Shop_Free");
        GameObject* ad = Child(go, "AD", kBottom, Vector2(150.F, 70.F), Vector2(0.F, 45.F));
        card->AD = ad;
        card->ADOKButton = TweenButton(ad, "ADOKButton", kCentre, Vector2(150.F, 70.F), Vector2::zero,
                                       "Shop_Ads", ButtonLook::Advert);
        GameObject* lock = Child(go, "Lock", kCentre, Vector2(80.F, 80.F));
        lock->AddComponent<engine::Image>()->SetRaycastTarget(false);
        card->lockMark = lock;
        // Added in creation order, so index 0 is "Card1" and index 5 is "Card6".
        page->rewardWallItems.emplace_back(card);
    }
    page->ClostBtn = TweenButton(panel, "ClostBtn", kBottom, Vector2(260.F, 80.F), Vector2(0.F, 60.F),
                                 "Shop_Close", ButtonLook::Secondary);
    return root;
}

// Makes its own backdrop instead of calling Dialog, because here the dark full-screen area is
// itself a button that the page holds as blankBtn. The panel is created after it and so lies in
// front.
GameObject* BuildSettingPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_SettingPage));
    auto* page = root->AddComponent<UISettingPage>();
    GameObject* blank = Stretched(root, "Blank");
    blank->AddComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    page->blankBtn = blank->AddComponent<UITweenButton>();
    GameObject* panel = Child(root, "Panel", kCentre, Vector2(860.F, 900.F));
    panel->AddComponent<engine::Image>();
    KeyLabel(panel, "Title", "Settings_Title", kTop, Vector2(600.F, 70.F), Vector2(0.F, -50.F), 44.F);
    // Builds one switch row, a key label on the left and a button on the right. The button and its
    // picture are written straight into the page fields passed by reference. The picture is taken
    // from the button's own object, so this relies on TweenButton putting an Image there.
    const auto toggle = [&](const std::string& name, const std::string& key, float y,
                            engine::Ref<UITweenButton>& button, engine::Ref<engine::Image>& image) {
        KeyLabel(panel, name + "Label", key, kTop, Vector2(300.F, 60.F), Vector2(-150.F, y), 36.F,
                 engine::TextAnchor::MiddleLeft);
        button = TweenButton(panel, name, kTop, Vector2(160.F, 80.F), Vector2(200.F, y));
        image = button->gameObject()->GetComponent<engine::Image>();
    };
    // The rows are 120 apart. The language row below continues the same step at -540, so another
    // switch means moving the rows under it.
    toggle("MusicBtn", "Settings_Music", -180.F, page->MusicBtn, page->MusicImage);
    toggle("VoiceBtn", "Settings_Sound", -300.F, page->VoiceBtn, page->VoiceImage);
    toggle("ShakeBtn", "Settings_Vibrate", -420.F, page->ShakeBtn, page->ShakeImage);
    page->uid = Label(panel, "Uid", kTop, Vector2(760.F, 50.F), Vector2(0.F, -640.F), 28.F);
    page->menuBtn = TweenButton(panel, "MenuBtn", kBottom, Vector2(300.F, 80.F), Vector2(0.F, 180.F),
                                "Settings_Return", ButtonLook::Secondary);
    // The menu button's object is also listed in gameplayState, the page's group of objects tied
    // to being in a level.
    page->gameplayState.emplace_back(page->menuBtn->gameObject());
    page->closeBtn = TweenButton(panel, "CloseBtn", kBottom, Vector2(260.F, 80.F), Vector2(0.F, 70.F),
                                 "Shop_Close", ButtonLook::Secondary);
    // The language drop-down (last, so that its open list lies over the buttons below it).
    KeyLabel(panel, "LangLabel", "Settings_Language", kTop, Vector2(300.F, 60.F), Vector2(-150.F, -540.F),
             36.F, engine::TextAnchor::MiddleLeft);
    GameObject* dropdownGo = Child(panel, "DropdownLang", kTop, Vector2(260.F, 80.F), Vector2(200.F, -540.F));
    layout::ButtonPicture(dropdownGo->AddComponent<engine::Image>(), ButtonLook::Secondary);
    auto* dropdown = dropdownGo->AddComponent<UIDropdown>();
    dropdown->captionText = Label(dropdown->gameObject(), "Caption", kCentre, Vector2(240.F, 70.F), Vector2::zero, 30.F);
    // The list has no height of its own and hangs from the button's lower edge. The item's offset
    // of -40 is half its height of 80, which places the first row directly under that edge.
    GameObject* list = Child(dropdown->gameObject(), "List", kBottom, Vector2(260.F, 0.F), Vector2::zero);
    dropdown->list = list;
    // The row that serves as the drop-down's item template. No language key is passed, as a row's
    // text depends on the option it shows; the plain "Text" label takes that place.
    UITweenButton* item =
        TweenButton(list, "Item", kTop, Vector2(260.F, 80.F), Vector2(0.F, -40.F), {}, ButtonLook::Secondary);
    Label(item->gameObject(), "Text", kCentre, Vector2(240.F, 70.F), Vector2::zero, 30.F);
    dropdown->itemTemplate = item;
    panel->AddComponent<LangSettingView>()->dropdownLang = dropdown;
    return root;
}

// The side-bar reward page: a grid for the awards, a pointing finger and two buttons sharing one
// place.
GameObject* BuildSideBarPage() {
    GameObject* panel = Dialog(E_UIPageType::UI_ByteSideBar, Vector2(860.F, 700.F));
    GameObject* root = panel->transform()->parent()->gameObject();
    auto* page = root->AddComponent<UIByteSideBar>();
    KeyLabel(panel, "Title", "SideBar_Title", kTop, Vector2(600.F, 70.F), Vector2(0.F, -50.F), 44.F);
    // An inactive holder for the award widget. The page can use the widget as a pattern for its
    // awards, while the pattern itself stays hidden because its parent is off.
    GameObject* templates = Child(root, "Templates", kCentre, Vector2::zero);
    templates->SetActive(false);
    page->awardItem = MakeResWidget(templates)->GetComponent<CmptRes>();
    GameObject* items = Child(panel, "Items", kCentre, Vector2(760.F, 220.F), Vector2(0.F, 60.F));
    // Cells are 200 wide with a spacing of 20. Three take 640 of the 760 available, while a fourth
    // would need 860, so a row has room for three.
    auto* grid = items->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(Vector2(200.F, 200.F));
    grid->SetSpacing(Vector2(20.F, 20.F));
    page->itemParent = layout::Rect(items);
    // The buttons sit 80 above the panel's lower edge, which is -270 from its centre, and reach
    // 150 to the right. The finger at (231, -203) is thus just above and to the right of them.
    // Moving the buttons means moving the finger too.
    GameObject* finger = Child(panel, "Finger", kCentre, Vector2(80.F, 80.F), Vector2(231.F, -203.F));
    finger->AddComponent<engine::Image>()->SetRaycastTarget(false);
    page->finger = finger;
    page->btnGetReward = TweenButton(panel, "btnGetReward", kBottom, Vector2(300.F, 80.F), Vector2(0.F, 80.F), "SideBar_Get");
    // Lies exactly over btnGetReward, so just one of the two can be usable at a time. Both are
    // active in the template.
    page->btnNavigateToSideBar =
        TweenButton(panel, "btnNavigateToSideBar", kBottom, Vector2(300.F, 80.F), Vector2(0.F, 80.F), "SideBar_Go");
    return root;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// may be kept. It also holds keys that no builder above sets, such as the claimed texts and the
// language names. The sign-in day keys are spelled out here but composed from a number in
// BuildSignInPage, so a search for the full key does not find that use.
const std::vector<std::string>& MenuRewardsLanguageKeys() {
    static const std::vector<std::string> keys = {
        "SignIn_Title", "SignIn_Day1",    "SignIn_Day2", "SignIn_Day3",    "SignIn_Day4",   "SignIn_Day5",
        "QD_Claimed",   "QD_Unclaimable", "Shop_Close",  "Settings_Cdkey", "Cdkey_Confirm", "UI_1016",
        "UI_1017",      "UI_1018",        "RewardWall_Title", "JLQ_Unclaimable", "Shop_Free", "Shop_Ads", "Settings_Title", "Settings_Music",
        "Settings_Sound", "Settings_Vibrate", "Settings_Return", "Settings_Language", "Lang_Chinese", "Lang_English", "SideBar_Title", "SideBar_Get", "SideBar_Go"};
    return keys;
}

// The same five types that RegisterMenuRewardsContent registers; the two lists have to change
// together.
const std::vector<E_UIPageType>& MenuRewardsPageTypes() {
    static const std::vector<E_UIPageType> types = {E_UIPageType::UI_SignInPage, E_UIPageType::UI_CdkeyPag,
                                                    E_UIPageType::UI_RewardWallPage, E_UIPageType::UI_SettingPage,
                                                    E_UIPageType::UI_ByteSideBar};
    return types;
}

void RegisterMenuRewardsContent() {
    layout::RegisterPage(E_UIPageType::UI_SignInPage, &BuildSignInPage);
    layout::RegisterPage(E_UIPageType::UI_CdkeyPag, &BuildCdkeyPage);
    layout::RegisterPage(E_UIPageType::UI_RewardWallPage, &BuildRewardWallPage);
    layout::RegisterPage(E_UIPageType::UI_SettingPage, &BuildSettingPage);
    layout::RegisterPage(E_UIPageType::UI_ByteSideBar, &BuildSideBarPage);
}

}  // namespace KorvoContent
