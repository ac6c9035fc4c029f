/*
 * Builds the object trees of the daily and the carnival task page in code, from shared helpers for
 * labels, buttons, tabs, task rows and chests. Each page builder creates a dimmed root, adds the
 * page component and stores its children in that component's public members, through which the
 * game code reaches them. A task row, the daily page's chest and the carnival page's day tab are
 * built once, switched off and stored as templates. The carnival page's chests are the exception:
 * they are built in full number, placed and left on.
 */
#include "content/TaskPagesContent.h"

#include <type_traits>
#include <utility>

#include "content/ContentLayout.h"
#include "content/LevelPagesContent.h"
#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/buttons/KorvoButton.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/ui/TaskElements.h"
#include "game/ui/UICarnivalTaskPage.h"
#include "game/ui/UIDailyTaskPage.h"
#include "game/core/E_RedPoint.h"
#include "game/core/RedPointUIItem.h"
#include "game/ui/UIPageClose.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Rect;
using layout::Stretched;

// Anchors as fractions of the parent: a child on kLeft moves inwards with a positive x, one on
// kRight with a negative x.
const Vector2 kCentre(0.5F, 0.5F);
const Vector2 kLeft(0.F, 0.5F);
const Vector2 kRight(1.F, 0.5F);

using layout::ButtonLook;
using layout::Label;

// Adds a label over the whole parent. Only the font size and the key are set here; the wording is
// left to the language component, so the key also belongs in TaskPageLanguageKeys.
void KeyLabel(GameObject* parent, const std::string& key) {
    GameObject* label = Stretched(parent, "Label");
    Label(label, 32.F);
    label->AddComponent<UILanguageLabel>()->key = key;
}

// Picture and button go on the same object, so the pressed area is the picture's own rect. With an
// empty key no "Label" child is made at all, so code looking for that child must allow for its
// absence.
engine::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 size,
                           Vector2 at, const std::string& key, ButtonLook look = ButtonLook::Primary) {
    GameObject* go = Child(parent, name, anchor, size, at);
    layout::ButtonPicture(go->AddComponent<engine::Image>(), look);
    auto* button = go->AddComponent<engine::Button>();
    if (!key.empty()) KeyLabel(go, key);
    return button;
}

// A mark covers its whole parent, so it must not be a raycast target: otherwise it would take the
// touches meant for the button under it.
GameObject* Mark(GameObject* parent, const std::string& name) {
    GameObject* go = Stretched(parent, name);
    go->AddComponent<engine::Image>()->SetRaycastTarget(false);
    return go;
}

// A tab's two looks over all of it: "Chosen", and "Other" shaded.
std::pair<GameObject*, GameObject*> TabLooks(GameObject* go) {
    GameObject* chosen = Mark(go, "Chosen");
    layout::ButtonPicture(chosen->GetComponent<engine::Image>(), ButtonLook::Tab);
    GameObject* other = Mark(go, "Other");
    // The same tab picture as "Chosen", only tinted, so the shape stays put when the looks change.
    // A channel at full brightness comes out at 0.65, blue at 0.7.
    layout::ButtonPicture(other->GetComponent<engine::Image>(), ButtonLook::Tab)
        ->SetColor(engine::Color(0.65F, 0.65F, 0.7F, 1.F));
    return {chosen, other};
}

// Builds a tab whose button switches between two looks. The label is added after the looks, so it
// lies above both and one label serves either state.
KorvoButton* MakeTab(GameObject* parent, const std::string& name, Vector2 at, const std::string& key) {
    GameObject* go = Child(parent, name, kCentre, Vector2(300.F, 110.F), at);
    layout::ButtonPicture(go->AddComponent<engine::Image>(), ButtonLook::Tab);
    auto* tab = go->AddComponent<KorvoButton>();
    const auto [chosen, other] = TabLooks(go);
    // Entry 0 keeps its default id and holds the chosen look; entry 1 gets id 1 and holds the
    // other. Mind the direction: 1 stands for a tab that is not chosen. MakeDayTab follows the
    // same numbering.
    tab->ButtonStates.resize(2);
    tab->ButtonStates[1].StateId = 1;
    tab->ButtonStates[0].StateObjects.emplace_back(chosen);
    tab->ButtonStates[1].StateObjects.emplace_back(other);
    KeyLabel(go, key);
    return tab;
}

// Builds one task row for either page; Row is the component that receives the children, so it must
// have the members assigned below. The caller switches the row off and fetches the component again
// by the same type.
template <class Row = UIDailyTaskElement>
GameObject* MakeTaskRow(GameObject* parent) {
    GameObject* go = Child(parent, "TaskRow", kCentre, Vector2(900.F, 160.F));
    go->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* row = go->AddComponent<Row>();
    // The branch is dropped at compile time for other row types, which therefore need no
    // ActivityAmount member. A plain if would not compile for them.
    if constexpr (std::is_same_v<Row, UICarnivalTaskElement>)
        row->ActivityAmount = Label(Child(go, "Points", kLeft, Vector2(100.F, 50.F), Vector2(60.F, 0.F)), 30.F);
    row->descTxt = Label(Child(go, "Desc", kLeft, Vector2(420.F, 50.F), Vector2(230.F, 40.F)), 32.F,
                         engine::TextAnchor::MiddleLeft);
    GameObject* bar = Child(go, "Progress", kLeft, Vector2(420.F, 30.F), Vector2(230.F, -20.F));
    row->progressBar = bar->AddComponent<engine::Image>();
    row->progressBar->SetRaycastTarget(false);
    row->progressTxt = Label(Stretched(bar, "Text"), 24.F);
    GameObject* rewards = Child(go, "Rewards", kCentre, Vector2(240.F, 120.F), Vector2(90.F, 0.F));
    row->rewardRoot = rewards;
    // The reward icon is a template too: it is switched off and hangs on the row rather than in
    // "Rewards", which starts out empty.
    GameObject* icon = MakeResWidget(go);
    icon->SetActive(false);
    row->inventoryPref = icon->GetComponent<CmptRes>();
    // The claim, advert and go-to buttons and the "Rewarded" picture share one place and size at
    // the right edge. They stand for different states of a task, so only one should be on at a
    // time.
    row->btnReward = MakeButton(go, "BtnReward", kRight, Vector2(200.F, 100.F), Vector2(-120.F, 0.F), "Task_Claim");
    row->btnAds = MakeButton(go, "BtnAds", kRight, Vector2(200.F, 100.F), Vector2(-120.F, 0.F), "Task_Ads",
                             ButtonLook::Advert);
    row->btnGoto = MakeButton(go, "BtnGoto", kRight, Vector2(200.F, 100.F), Vector2(-120.F, 0.F), "Task_Goto",
                              ButtonLook::Secondary);
    GameObject* rewarded = Child(go, "Rewarded", kRight, Vector2(200.F, 100.F), Vector2(-120.F, 0.F));
    rewarded->AddComponent<engine::Image>()->SetRaycastTarget(false);
    KeyLabel(rewarded, "QD_Claimed");
    row->objRewarded = rewarded;
    // Added last, so it lies over the whole row, buttons included. It only shades them: as a mark
    // it lets touches through.
    row->objRewardedMask = Mark(go, "RewardedMask");
    return go;
}

// Builds a reward chest with three stacked looks, normal, open and finished. The button sits on
// the chest itself, outside the looks, so it keeps working whichever of them is on.
GameObject* MakeChest(GameObject* parent) {
    GameObject* go = Child(parent, "Chest", kCentre, Vector2(100.F, 100.F));
    layout::ButtonPicture(go->AddComponent<engine::Image>(), ButtonLook::Icon);
    auto* chest = go->AddComponent<UIDailyActivityElement>();
    chest->btnGetReward = go->AddComponent<engine::Button>();
    // Makes one look and gives back two things: the state object as the result and its picture
    // through the reference. The picture is a child of the state object, so switching the state
    // off hides it as well.
    auto look = [&](const std::string& name, engine::Ref<engine::Image>& icon) {
        GameObject* state = Stretched(go, name);
        icon = Mark(state, "Icon")->GetComponent<engine::Image>();
        return state;
    };
    chest->m_imgNormal = look("Normal", chest->NormalIcon);
    chest->m_imgOpen = look("Open", chest->OpenIcon);
    chest->m_imgFinished = look("Finished", chest->FinishIcon);
    // Anchored to the chest's bottom edge and moved 30 down, so the amount stands below the
    // picture.
    chest->ActivityAmount = Label(Child(go, "Amount", Vector2(0.5F, 0.F), Vector2(100.F, 40.F), Vector2(0.F, -30.F)), 26.F);
    return go;
}

// Builds the daily page, whose two tabs share one title, one activity bar and one list. Rows and
// chests exist only as templates here; the list and the chest root start empty.
GameObject* BuildDailyTaskPage() {
    GameObject* root = layout::DimmedPage(E_UIPageType::UI_DailyTaskPage);
    auto* page = root->AddComponent<UIDailyTaskPage>();
    // Language keys, not wording, in the order of the tabs: daily at 0, weekly at 1.
    page->titleTextArray = {"Task_Daily_Title", "Task_Weekly_Title"};
    page->titleText = Label(Child(root, "Title", kCentre, Vector2(800.F, 100.F), Vector2(0.F, 800.F)), 56.F);
    page->tabDaily = MakeTab(root, "TabDaily", Vector2(-170.F, 680.F), "Task_Tab_Daily");
    page->tabWeekly = MakeTab(root, "TabWeekly", Vector2(170.F, 680.F), "Task_Tab_Weekly");
    GameObject* barGo = Child(root, "ActivityBar", kCentre, Vector2(KorvoContent::kActivityBarWidth, 30.F),
                              Vector2(0.F, 520.F));
    page->activityBar = barGo->AddComponent<engine::Image>();
    page->activityBar->SetRaycastTarget(false);
    // The chest root has the bar's own width and centre, so an x worked out along the bar holds
    // for a chest in it unchanged. Both widths come from the one constant.
    GameObject* chests = Child(barGo, "Chests", kCentre, Vector2(KorvoContent::kActivityBarWidth, 30.F));
    page->activityTaskRoot = Rect(chests);
    page->txtActiveCount = Label(Child(barGo, "ActiveCount", kLeft, Vector2(100.F, 60.F), Vector2(-80.F, 0.F)), 36.F);
    page->RefreshTimeText = Label(Child(root, "RefreshTime", kCentre, Vector2(600.F, 50.F), Vector2(0.F, 420.F)), 30.F);
    GameObject* daily = Child(root, "DailyRoot", kCentre, Vector2(900.F, 900.F), Vector2(0.F, -100.F));
    page->DailyRootObj = daily;
    GameObject* list = Child(daily, "List", kCentre, Vector2(900.F, 900.F));
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    // A single column as wide as the list. Rows follow every 160 + 10 = 170, so five take 840 of
    // the 900 height and a sixth runs past it.
    grid->SetCellSize(Vector2(900.F, 160.F));
    grid->SetSpacing(Vector2(0.F, 10.F));
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    page->dailyTaskRoot = Rect(list);
    // The list starts hidden, so it has to be switched on before any row can be seen.
    daily->SetActive(false);
    // The template hangs on the root, not in the list, where the grid would treat it as one of its
    // children. The chest below is kept out of its own root in the same way.
    GameObject* row = MakeTaskRow(root);
    row->SetActive(false);
    page->dailyTaskElement = row->GetComponent<UIDailyTaskElement>();
    GameObject* chest = MakeChest(root);
    chest->SetActive(false);
    page->activityElement = chest->GetComponent<UIDailyActivityElement>();
    // The close button is not stored in the page: UIPageClose on the same object stands for its
    // action.
    GameObject* close = Child(root, "BtnClose", kCentre, Vector2(100.F, 100.F), Vector2(420.F, 800.F));
    layout::ButtonPicture(close->AddComponent<engine::Image>(), ButtonLook::Icon);
    close->AddComponent<engine::Button>();
    close->AddComponent<UIPageClose>();
    return root;
}

// Builds the day tab template. It differs from MakeTab in its text: each look has a label of its
// own, so the text changes with the look, and both labels have to be given the same day. They
// carry no language key.
GameObject* MakeDayTab(GameObject* parent) {
    GameObject* go = Child(parent, "DayTab", kCentre, Vector2(130.F, 110.F));
    auto* tab = go->AddComponent<UICarnivalDailyTab>();
    layout::ButtonPicture(go->AddComponent<engine::Image>(), ButtonLook::Tab);
    auto* button = go->AddComponent<KorvoButton>();
    const auto [chosen, other] = TabLooks(go);
    button->ButtonStates.resize(2);
    button->ButtonStates[1].StateId = 1;
    button->ButtonStates[0].StateObjects.emplace_back(chosen);
    button->ButtonStates[1].StateObjects.emplace_back(other);
    tab->Tab = button;
    tab->TabText1 = Label(Stretched(chosen, "Text"), 28.F);
    tab->TabText2 = Label(Stretched(other, "Text"), 28.F);
    // Created after the looks and left a raycast target, so while it is on it takes the touch
    // instead of the tab's button. TabBtn is this cover's button, not the tab's.
    GameObject* lock = Stretched(go, "Lock");  // shades a day not reached yet
    lock->AddComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.45F));
    tab->TabBtn = lock->AddComponent<engine::Button>();
    GameObject* badge = Child(go, "RedPoint", Vector2(1.F, 1.F), Vector2(30.F, 30.F), Vector2(-15.F, -15.F));
    badge->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* red = badge->AddComponent<RedPointUIItem>();
    // The keys are the same on every copy, so they alone can't tell one day's badge from
    // another's. With autoBind off, the binding is left to be done explicitly.
    red->rootKey = E_RedPoint::Carnival_Task_Root;
    red->nodeKey = E_RedPoint::Carnival_Task_Tab_List;
    red->autoBind = false;
    tab->redPointUI = red;
    return go;
}

// Builds the carnival page: a row of day tabs, an activity bar with its chests, and one task list.
GameObject* BuildCarnivalTaskPage() {
    GameObject* root = layout::DimmedPage(E_UIPageType::UI_CarnivalTaskPage);
    auto* page = root->AddComponent<UICarnivalTaskPage>();
    GameObject* tabs = Child(root, "Tabs", kCentre, Vector2(980.F, 120.F), Vector2(0.F, 680.F));
    auto* tabGrid = tabs->AddComponent<engine::GridLayoutGroup>();
    // One row of tabs: seven take 7 * 130 + 6 * 10 = 970 of the 980 width, an eighth would not
    // fit.
    tabGrid->SetCellSize(Vector2(130.F, 110.F));
    tabGrid->SetSpacing(Vector2(10.F, 0.F));
    tabGrid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    tabGrid->SetConstraintCount(1);
    page->TabRoot = Rect(tabs);
    GameObject* barGo = Child(root, "ActivityBar", kCentre, Vector2(KorvoContent::kActivityBarWidth, 30.F),
                              Vector2(0.F, 520.F));
    page->ActivityBar = barGo->AddComponent<engine::Image>();
    page->ActivityBar->SetRaycastTarget(false);
    page->txtActiveCount = Label(Child(barGo, "ActiveCount", kLeft, Vector2(100.F, 60.F), Vector2(-80.F, 0.F)), 36.F);
    // One chest per carnival activity row, placed along the bar.
    for (int i = 0; i < kCarnivalChests; ++i) {
        GameObject* chest = MakeChest(barGo);
        // The x counts from the bar's middle, and i + 1 leaves the left end free and puts the last
        // chest on the right end. For example, a bar 800 wide with 4 chests gives -400 + 200, so
        // -200, then 0, 200 and 400.
        Rect(chest)->SetAnchoredPosition(
            Vector2(-KorvoContent::kActivityBarWidth / 2 + KorvoContent::kActivityBarWidth * static_cast<float>(i + 1) /
                                                           static_cast<float>(kCarnivalChests),
                    0.F));
        // Added in order from left to right, so an element's index is also its place along the
        // bar.
        page->ActivityElements.emplace_back(chest->GetComponent<UIDailyActivityElement>());
    }
    GameObject* list = Child(root, "List", kCentre, Vector2(900.F, 900.F), Vector2(0.F, -100.F));
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(Vector2(900.F, 160.F));
    grid->SetSpacing(Vector2(0.F, 10.F));
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    page->TaskRoot = Rect(list);
    // The type is named here because the default would build a daily row, and the lookup of the
    // carnival element below would then find nothing.
    GameObject* row = MakeTaskRow<UICarnivalTaskElement>(root);
    row->SetActive(false);
    page->TaskElement = row->GetComponent<UICarnivalTaskElement>();
    GameObject* tab = MakeDayTab(root);
    tab->SetActive(false);
    page->TabElement = tab->GetComponent<UICarnivalDailyTab>();
    GameObject* close = Child(root, "BtnClose", kCentre, Vector2(100.F, 100.F), Vector2(420.F, 800.F));
    layout::ButtonPicture(close->AddComponent<engine::Image>(), ButtonLook::Icon);
    close->AddComponent<engine::Button>();
    close->AddComponent<UIPageClose>();
    return root;
}

}  // namespace

// Two entries are taken from the page classes' own constants, so they follow if those change; the
// literal ones have to be kept equal to the keys used above by hand.
const std::vector<std::string>& TaskPageLanguageKeys() {
    static const std::vector<std::string> keys = {
        "Task_Daily_Title", "Task_Weekly_Title", "Task_Tab_Daily", "Task_Tab_Weekly", "Task_Claim",
        "Task_Ads",         "Task_Goto",         "QD_Claimed",     UIDailyTaskPage::kCountdownKey,
        "CTKJM1003",        "CTKJM1004",         "CTKJM1005",      "CTKJM1006",
        "CTKJM1007",        "CTKJM1008",         "CTKJM1009",      UICarnivalDailyTab::kLockedTipKey};
    return keys;
}

// Only the builder functions are handed over, one for each page type; each makes a complete new
// tree when it is called.
void RegisterTaskPagesContent() {
    layout::RegisterPage(E_UIPageType::UI_DailyTaskPage, &BuildDailyTaskPage);
    layout::RegisterPage(E_UIPageType::UI_CarnivalTaskPage, &BuildCarnivalTaskPage);
}

}  // namespace KorvoContent
