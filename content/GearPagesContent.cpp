/*
 * Builds the gear mode's gameplay page as a tree of layout objects and stores the parts that
 * change at run time in the fields of UI_GamePlay_Page. Positions are given as an anchor on the
 * parent plus an offset and a size. The effects and their start and end points sit together under
 * one stretched container. Registration ties the builder to the same page type that names its
 * root.
 */
#include "content/GearPagesContent.h"

#include "content/ContentLayout.h"
#include "game/ui/UI_BeltAndExportsAds.h"
#include "game/ui/UI_GamePlay_Page.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using layout::Child;
using layout::Label;
using layout::Stretched;

// Anchors are fractions of the parent, with 0 at the left and bottom and 1 at the right and top,
// so this is the middle of the top edge.
const Vector2 kTop(0.5F, 1.0F);
const Vector2 kCentre(0.5F, 0.5F);
const Vector2 kRight(1.0F, 0.5F);

// An inactive effect template on the page with its named end points.
GameObject* EffectTemplate(GameObject* parent, const std::string& name, std::initializer_list<const char*> points) {
    // The picture does not take touches, so an effect shown over a button leaves the button
    // usable. The end points are told apart by child name alone, as no reference to them is
    // stored; a renamed point has to be renamed wherever it is looked up. The object is switched
    // off last, once it is complete.
    GameObject* fx = Child(parent, name, kCentre, Vector2(120.F, 120.F));
    fx->AddComponent<engine::Image>()->SetRaycastTarget(false);
    for (const char* point : points) Child(fx, point, kCentre, Vector2(10.F, 10.F));
    fx->SetActive(false);
    return fx;
}

}  // namespace

GameObject* BuildGearGamePlayPage() {
    GameObject* root = CreatePageTemplateRoot(ToString(E_UIPageType::UI_GamePlay));
    auto* page = root->AddComponent<UI_GamePlay_Page>();

    // The strip is 220 high and its centre lies 110 below the top edge, so it touches the edge and
    // covers the first 220 units.
    GameObject* top = Child(root, "Top", kTop, Vector2(1080.F, 220.F), Vector2(0.F, -110.F));
    GameObject* bar = Child(top, "Progress", kCentre, Vector2(600.F, 40.F), Vector2(0.F, 40.F));
    bar->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* fill = Stretched(bar, "Fill")->AddComponent<engine::Image>();
    fill->SetRaycastTarget(false);
    page->progress = fill;
    page->waveText = Label(top, "WaveText", kCentre, Vector2(300.F, 60.F), Vector2(0.F, 40.F), 36.F);

    GameObject* gold = Child(top, "Gold", Vector2(0.F, 0.5F), Vector2(300.F, 90.F), Vector2(180.F, -40.F));
    page->CoinTransform = Child(gold, "Coin", Vector2(0.F, 0.5F), Vector2(80.F, 80.F), Vector2(40.F, 0.F))->transform();
    page->goldText = Label(gold, "Count", kCentre, Vector2(200.F, 80.F), Vector2(40.F, 0.F), 44.F,
                           engine::TextAnchor::MiddleLeft);

    UITweenButton* settings = layout::TweenButton(top, "BtnSetting", kRight, Vector2(100.F, 100.F),
                                                  Vector2(-80.F, 0.F), {}, layout::ButtonLook::Icon);
    page->settings = settings;
    page->settingBtn = settings->gameObject();

    // The resource panel slides in from the right edge (x 0 shown, 200 hidden).
    GameObject* res = Child(root, "HitRes", kRight, Vector2(240.F, 220.F), Vector2(200.F, 300.F));
    // The page gets the panel's rectangle, so moving this one object carries both gear counts
    // along. The panel is built at x 200, its hidden position.
    page->hitRes = layout::Rect(res);
    // With a height of 90 and centres at 50 and -50 the two rows cover 5 to 95 and -95 to -5. That
    // leaves a gap of 10 between them and fits the panel, which reaches 110 each way.
    GameObject* goldGear = Child(res, "GoldGear", kCentre, Vector2(220.F, 90.F), Vector2(0.F, 50.F));
    page->goldGearPos1 = Child(goldGear, "Icon", Vector2(0.F, 0.5F), Vector2(80.F, 80.F), Vector2(40.F, 0.F))->transform();
    page->goldGearText = Label(goldGear, "Count", kCentre, Vector2(120.F, 80.F), Vector2(40.F, 0.F), 40.F,
                               engine::TextAnchor::MiddleLeft);
    GameObject* silverGear = Child(res, "SliverGear", kCentre, Vector2(220.F, 90.F), Vector2(0.F, -50.F));
    page->sliverGearPos2 =
        Child(silverGear, "Icon", Vector2(0.F, 0.5F), Vector2(80.F, 80.F), Vector2(40.F, 0.F))->transform();
    page->sliverGearText = Label(silverGear, "Count", kCentre, Vector2(120.F, 80.F), Vector2(40.F, 0.F), 40.F,
                                 engine::TextAnchor::MiddleLeft);

    GameObject* fx = Stretched(root, "FxContainer");
    page->fxContainer = fx->transform();
    page->waveSuccessStartPos = Child(fx, "WaveSuccessStart", kCentre, Vector2(10.F, 10.F), Vector2(0.F, 200.F))->transform();
    // Two end points, one for each gear count of the panel, where the cargo effect below needs a
    // single one.
    page->waveSuccessFx = EffectTemplate(fx, "WaveSuccessFx", {"GoldGearEndPos", "SiverGearEndPos"});
    page->cargoConvertFx = EffectTemplate(fx, "CargoConvertFx", {"EndPos"});

    // The belt speed-up button, right of the belt.
    GameObject* adsGo = Child(root, "BeltAndExportsAds", kRight, Vector2(160.F, 160.F), Vector2(-100.F, -300.F));
    // The component sits on the parent of the button, so hiding the button does not switch the
    // component off.
    auto* ads = adsGo->AddComponent<UI_BeltAndExportsAds>();
    UITweenButton* speedUp = layout::TweenButton(adsGo, "SpeedUpBtn", kCentre, Vector2(150.F, 150.F),
                                                 Vector2::zero, {}, layout::ButtonLook::Advert);
    ads->SpeedUpBtn = speedUp;
    ads->text = Label(speedUp->gameObject(), "Label", kCentre, Vector2(150.F, 60.F), Vector2(0.F, -40.F), 34.F);
    return root;
}

void RegisterGearPagesContent() {
    layout::RegisterPage(E_UIPageType::UI_GamePlay, &BuildGearGamePlayPage);
}

}  // namespace KorvoContent
