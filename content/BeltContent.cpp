/*
 * Builds the conveyor belt and what travels on it: the ring of cells, the exports above it, the
 * cargo with its falling body, and the gates. Positions follow from one step of 1.3 units,
 * measured from the belt's centre, so the cells, the landing box and the export line fit together
 * only while they share it. RegisterBeltContent enters the pictures and skeletons in the catalogue
 * and then the template builders. The belt's builder loads the export template, and AddConveyBelt
 * loads the belt and both cargo templates onto the mode object, so registration must be done
 * before that.
 */
#include "content/BeltContent.h"

#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/Belt.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/BeltGridPhysicsCheck.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "game/belts/ExportAnim.h"
#include "game/belts/GateBuff.h"
#include "game/belts/GateSpine.h"
#include "game/belts/GridCreator.h"

namespace KorvoContent {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace TransmissionBelt;

// The ring: 8 × 5 cells around the gear board, a cell every 1.3 units (a 128-pixel picture
// at 100 pixels per unit and 0.02 spacing).
constexpr int kRingWidth = 8;
constexpr int kRingHeight = 5;
// The same value goes into the grid configuration, so the generated cells and the positions
// computed from kStep agree.
constexpr float kSpacing = 0.02F;
// The 1.28 is the cell picture's 128 pixels at 100 per unit. If the size in RegisterPictures
// changes, this number must change with it.
constexpr float kStep = 1.28F + kSpacing;
// The exports hang one cell above the top row; their rod reaches down to it.
constexpr float kExportHeight = kStep;

// Every address in this block needs its catalogue entry in RegisterPictures, because the builders
// load these assets by the same constants.
const char* const kCellSprite = "Belt/Cell";
const char* const kTipSprite = "Belt/Tip";
const char* const kRoadSprite = "Belt/Road";
const char* const kCargoOffSprite = "Belt/CargoOff";
const char* const kCargoOnSprite = "Belt/CargoOn";
const char* const kRodSprite = "Belt/Rod";
const char* const kClawSprite = "Belt/Claw";
const char* const kAdsCoverSprite = "Belt/AdsExport";
const char* const kSpringSkeleton = "Belt/SpringSpine";
const char* const kGateSkeleton = "Gates/GateSpine";

GameObject* Child(GameObject* parent, const std::string& name, const Vector3& local = Vector3::zero) {
    auto* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(local);
    return child;
}

// Returns shared ownership of the sprite, or null when the address yields nothing or an asset of
// another type.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& address) {
    return std::dynamic_pointer_cast<engine::Sprite>(
        engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::Sprite)));
}

std::shared_ptr<engine::SkeletonData> SkeletonAt(const std::string& address) {
    return std::dynamic_pointer_cast<engine::SkeletonData>(
        engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::SkeletonData)));
}

// The sorting orders used with it form one stack: road -1, placement tip 2, rod and claws 3, ads
// cover 4, cargo 5, and the goods on the cargo 6. A new picture has to be fitted into that order.
engine::SpriteRenderer* Picture(GameObject* go, const char* sprite, int order = 0) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(SpriteAt(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// ---- the export ----

GameObject* BuildExport() {
    // The object tree is anim, then rod, claw and catchParent nested in one another, with the
    // spring beside the rod. Moving the rod's object therefore carries the claw and whatever hangs
    // from it.
    auto* root = GameObject::CreateTemplate(kBeltExportAddress);
    auto* port = root->AddComponent<BeltExport>();
    // One step below the export is the centre of the top row: exports sit at y 3.9, and 3.9 - 1.3
    // = 2.6.
    port->checkPoint =
        engine::Ref<engine::Transform>(Child(root, "checkPoint", Vector3(0, -kExportHeight, 0))->transform());

    auto* animObject = Child(root, "anim");
    auto* anim = animObject->AddComponent<Export::ExportAnim>();
    auto* rodObject = Child(animObject, "rod");
    auto* rodPicture = Picture(rodObject, kRodSprite, 3);
    rodPicture->SetSize(Vector2(0.16F, kExportHeight));  // fully extended: down to the belt
    auto* rod = rodObject->AddComponent<Export::RodMove>();
    rod->sr = engine::Ref<engine::SpriteRenderer>(rodPicture);
    // The released length is 0.4 of the full one: 1.3 * 0.4 = 0.52 units.
    rod->relaseLength = kExportHeight * 0.4F;
    auto* clawObject = Child(rodObject, "claw");
    auto* claw = clawObject->AddComponent<Export::ClawRotate>();
    claw->catchParent =
        engine::Ref<engine::Transform>(Child(clawObject, "catchParent", Vector3(0, -0.2F, 0))->transform());
    // Both halves use the same picture and have their own transforms, 0.15 to either side, so that
    // ClawRotate can turn them separately.
    auto* left = Child(clawObject, "left", Vector3(-0.15F, 0, 0));
    Picture(left, kClawSprite, 3);
    auto* right = Child(clawObject, "right", Vector3(0.15F, 0, 0));
    Picture(right, kClawSprite, 3);
    claw->leftTrans = engine::Ref<engine::Transform>(left->transform());
    claw->rightTrans = engine::Ref<engine::Transform>(right->transform());
    rod->clawRotate = engine::Ref<Export::ClawRotate>(claw);

    auto* springObject = Child(animObject, "spring", Vector3(0, 0.3F, 0));
    auto* skeleton = springObject->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonAt(kSpringSkeleton));
    springObject->AddComponent<engine::MeshRenderer>();
    auto* spring = springObject->AddComponent<Export::SpringTrigger>();
    spring->sa = engine::Ref<engine::SkeletonAnimation>(skeleton);

    // The rod, the spring and the anim refer to one another, so the links are set here, once all
    // three components exist.
    rod->springTrigger = engine::Ref<Export::SpringTrigger>(spring);
    rod->exportAnim = engine::Ref<Export::ExportAnim>(anim);
    anim->rodMove = engine::Ref<Export::RodMove>(rod);
    anim->springTrigger = engine::Ref<Export::SpringTrigger>(spring);
    port->exportAnim = engine::Ref<Export::ExportAnim>(anim);

    // The cover: clicked through a box, hidden until the belt shows it.
    auto* cover = Child(root, "adsExport");
    Picture(cover, kAdsCoverSprite, 4);
    // The click box matches the cover's picture, 128 pixels at 100 per unit.
    cover->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(1.28F, 1.28F));
    cover->AddComponent<AdsExport>();
    cover->SetActive(false);
    port->adsExport = engine::Ref<GameObject>(cover);
    return root;
}

// ---- the belt ----

GameObject* BuildBelt() {
    // The order matters: the cells are generated first, the landing check picks from them, and the
    // export line is placed from the same row heights.
    auto* root = GameObject::CreateTemplate(kBeltAddress);
    auto* creator = root->AddComponent<GridCreator>();
    GridConfig& config = creator->gridConfig;
    config.width = kRingWidth;
    config.height = kRingHeight;
    config.cellSprite = SpriteAt(kCellSprite);
    config.spacing = kSpacing;
    config.exportCount = 0;  // the running belt lays out its own exports
    // The cells are generated into the template itself, under its root, so a belt made from the
    // template already has them.
    GameObject* grids = config.Generate(root->transform());
    creator->container = engine::Ref<GameObject>(grids);

    // Every cell: its placement tip (the first child, hidden) and its gate handler.
    engine::Transform* cells = grids->transform()->Find("Grids");
    // Keeps the cells in child order. The landing check below relies on that order beginning with
    // the bottom row from one end to the other.
    std::vector<BeltGrid*> ring;
    for (int i = 0; i < cells->childCount(); ++i) {
        GameObject* cellObject = cells->GetChild(i)->gameObject();
        auto* tip = Child(cellObject, "tip");
        Picture(tip, kTipSprite, 2)->SetColor(engine::Color(0.1882818F, 1.0F, 0.0F, 0.4901961F));
        // Hidden until a placement needs it. The tip must remain the cell's first child, so add
        // further children after it.
        tip->SetActive(false);
        auto* cell = cellObject->GetComponent<BeltGrid>();
        cell->tip = engine::Ref<GameObject>(tip);
        cellObject->AddComponent<Gate::GateBuff>();
        ring.push_back(cell);
    }

    auto* belt = root->AddComponent<Belt>();
    // Landing check: a thin box along the bottom row's centre line, on the check layer.
    const float bottomY = -kStep * static_cast<float>(kRingHeight - 1) * 0.5F;
    // The rows are centred on the root: -1.3 * 4 * 0.5 puts the bottom row at y -2.6. The box is
    // 10.4 wide, the full eight steps, but just 0.2 high, so it is met at the row's middle and not
    // at its upper edge.
    auto* checkObject = Child(root, "LandingCheck", Vector3(0, bottomY, 0));
    checkObject->SetLayer(BattleSys_ConveyBelt::kCheckLayer);
    checkObject->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(kStep * kRingWidth, 0.2F));
    // Takes the first eight cells of the ring as the bottom row. The ring must hold at least
    // kRingWidth cells, as the index is not checked.
    auto* check = checkObject->AddComponent<BeltGridPhysicsCheck>();
    for (int i = 0; i < kRingWidth; ++i)
        check->BottomBeltGrid.emplace_back(ring[static_cast<std::size_t>(i)]);
    belt->beltGridPhysicsCheck = engine::Ref<BeltGridPhysicsCheck>(check);

    // The export line: above the top row, from its second to its second-to-last cell.
    const float topY = -bottomY;
    // The row's outer cells are 3.5 steps from the centre and the second ones 2.5, hence the width
    // minus 3: 5 * 1.3 * 0.5 = 3.25 units to each side.
    const float lineHalf = kStep * static_cast<float>(kRingWidth - 3) * 0.5F;
    auto* layoutObject = Child(root, "Exports");
    auto* layout = layoutObject->AddComponent<ExportLayout>();
    // The loaded export is used at once without a null test, so its template must be registered
    // before a belt is built.
    layout->ExportPrefab =
        engine::Ref<BeltExport>(engine::AssetDatabase::LoadAssetImmediate<GameObject>(kBeltExportAddress)
                                    ->GetComponent<BeltExport>());
    // The two end markers are at y 2.6 + 1.3 = 3.9 and x -3.25 and 3.25; the layout gets these
    // transforms rather than numbers.
    layout->leftTrans = engine::Ref<engine::Transform>(
        Child(layoutObject, "left", Vector3(-lineHalf, topY + kExportHeight, 0))->transform());
    layout->rightTrans = engine::Ref<engine::Transform>(
        Child(layoutObject, "right", Vector3(lineHalf, topY + kExportHeight, 0))->transform());
    belt->exportLayout = engine::Ref<ExportLayout>(layout);

    auto* road = Child(root, "Road");
    auto* roadPicture = Picture(road, kRoadSprite, -1);
    belt->Road = engine::Ref<engine::SpriteRenderer>(roadPicture);
    // The renderer receives a plain pointer, so the shared pointer stored in scrollingBelt is what
    // keeps the material alive after this function. Both refer to one material, so a change made
    // through the belt shows on the road.
    auto surface = std::make_shared<engine::Material>("Korvo/ScrollingBelt", "BeltSurface");
    roadPicture->SetSharedMaterial(surface.get());
    belt->scrollingBelt = surface;
    auto* boost = Child(root, "BeltSpeedUpVFX");
    boost->SetActive(false);
    belt->BeltSpeedUpVFX = engine::Ref<GameObject>(boost);
    return root;
}

// ---- cargo ----

GameObject* BuildCargo() {
    // Starts with the picture for cargo off the belt; the component holds both pictures to switch
    // between them. The goods renderer gets no sprite here, just its place above the cargo.
    auto* root = GameObject::CreateTemplate(kCargoAddress);
    Picture(root, kCargoOffSprite, 5);
    auto* cargo = root->AddComponent<Cargo>();
    cargo->OutOfBeltSprite = SpriteAt(kCargoOffSprite);
    cargo->OnBeltSprite = SpriteAt(kCargoOnSprite);
    auto* goods = Child(root, "goods");
    goods->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(6);
    return root;
}

// The falling body is a separate template without a picture, so the visible cargo carries no rigid
// body or collider of its own.
GameObject* BuildCargoPhysics() {
    auto* root = GameObject::CreateTemplate(kCargoPhysicsAddress);
    root->SetLayer(BattleSys_ConveyBelt::kCargoLayer);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(1.0F);
    // The box is about half the cargo picture's width, 0.6 against 1.28.
    root->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(0.6F, 0.6F));
    root->AddComponent<CargoPhysics>();
    return root;
}

// The gates share one skeleton and differ here in their address alone.
GameObject* BuildGate(const std::string& address) {
    auto* root = GameObject::CreateTemplate(address);
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonAt(kGateSkeleton));
    auto* gate = root->AddComponent<Gate::GateSpine>();
    gate->sa = engine::Ref<engine::SkeletonAnimation>(skeleton);
    return root;
}

void AddSprite(const std::string& address, int width, int height) {
    engine::AssetDatabase::AddCatalogEntry(address, "Sprite", {{"width", width}, {"height", height}});
}

// Has to run before any template is built, because the builders load these sprites and skeletons
// straight away.
void RegisterPictures() {
    for (const char* sprite :
         {kCellSprite, kTipSprite, kCargoOffSprite, kCargoOnSprite, kClawSprite, kAdsCoverSprite})
        AddSprite(sprite, 128, 128);
    AddSprite(kRodSprite, 16, 128);
    // The road covers the whole ring with its spacing, about 1040 by 650 pixels; the casts drop
    // any fraction.
    AddSprite(kRoadSprite, static_cast<int>(kStep * kRingWidth * 100.0F),
              static_cast<int>(kStep * kRingHeight * 100.0F));
    for (const std::string& icon : GateIconAddresses())
        AddSprite(icon, 128, 128);
    engine::AssetDatabase::AddCatalogEntry(kSpringSkeleton, "SkeletonData",
                                           {{"animations", {{"Attack", 0.5}}}});
    engine::AssetDatabase::AddCatalogEntry(kGateSkeleton, "SkeletonData",
                                           {{"animations", {{"animation", 0.6}}}});
}

}  // namespace

// RegisterBeltContent registers a gate template for each address listed here. GateIconAddresses
// names the icons in the same order: attack up, double, burn.
const std::vector<std::string>& GateTemplateAddresses() {
    static const std::vector<std::string> addresses = {"Gates/Gate_AtkUp", "Gates/Gate_Double",
                                                       "Gates/Gate_Burn"};
    return addresses;
}

const std::vector<std::string>& GateIconAddresses() {
    static const std::vector<std::string> addresses = {"Icons/Gate/atk_up", "Icons/Gate/double",
                                                       "Icons/Gate/burn"};
    return addresses;
}

// All three templates must be registered beforehand, as the loaded objects are used without a null
// test. Loading the belt loads the export template too.
void AddConveyBelt(engine::GameObject* modeObject) {
    auto* system = modeObject->AddComponent<BattleSys_ConveyBelt>();
    auto load = [](const std::string& address) {
        return engine::AssetDatabase::LoadAssetImmediate<GameObject>(address);
    };
    system->BeltPrefab = engine::Ref<Belt>(load(kBeltAddress)->GetComponent<Belt>());
    system->cargo = engine::Ref<Cargo>(load(kCargoAddress)->GetComponent<Cargo>());
    system->cargoPhysics =
        engine::Ref<CargoPhysics>(load(kCargoPhysicsAddress)->GetComponent<CargoPhysics>());
}

// Pictures come first and the export before the belt, so each builder's needs are registered ahead
// of it.
void RegisterBeltContent() {
    RegisterPictures();
    engine::AssetDatabase::RegisterTemplate(kBeltExportAddress, &BuildExport);
    engine::AssetDatabase::RegisterTemplate(kBeltAddress, &BuildBelt);
    engine::AssetDatabase::RegisterTemplate(kCargoAddress, &BuildCargo);
    engine::AssetDatabase::RegisterTemplate(kCargoPhysicsAddress, &BuildCargoPhysics);
    // The lambda copies the address, so the builder does not depend on the loop variable.
    for (const std::string& address : GateTemplateAddresses())
        engine::AssetDatabase::RegisterTemplate(address, [address] { return BuildGate(address); });
}

}  // namespace KorvoContent
