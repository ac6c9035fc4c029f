/*
 * Draws the engine's current scenes, canvases and immediate-mode GUI through an SDL renderer.
 * DrawFrame walks the object trees with Collect, which fills two lists: world items, and canvases
 * that lie on the screen. The lists are sorted and drawn back to front, world first, then
 * canvases, then the GUI. The drawing helpers turn positions into target pixels through
 * ScreenOfWorld and queue triangles in one shared Batch, so painting order is the order of the
 * calls. They rely on the height, scale and camera that DrawFrame stores in State beforehand.
 * DrawFrame itself does not call SDL_RenderPresent.
 */
#include "present/Presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/math/Matrix4x4.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "present/Batch.h"
#include "present/SpriteTextures.h"
#include "present/TextDrawer.h"

namespace present {
namespace {

SDL_Color ColorOf(const engine::Color& c, float alpha = 1.0F) {
    // The clamp comes before the cast, since a float outside the byte's range has no defined
    // result. Adding 0.5 makes the truncation round to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0F, 1.0F) * 255.0F + 0.5F); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

SDL_Color Tint(SDL_Color a, SDL_Color b) {
    // Treats 255 as one. The product is computed as int, so it cannot overflow, and 127 rounds it:
    // 200 with 255 is 51127 / 255 = 200, so white leaves a colour unchanged.
    auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return SDL_Color{mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

// dynamic_cast of a component through the engine's per-type cast cache (the general cast
// compares type names along the class tree: a frame casts every component it walks).
template <class T>
T* As(const engine::Component* c) {
    // Constness is dropped just for the lookup; the return type puts it back when T is const. Null
    // means the component is not a T, which is what the callers' if-chains test.
    return engine::detail::ComponentCast<std::remove_const_t<T>>(const_cast<engine::Component*>(c));
}

// The last part of an address, for a placeholder's label.
std::string_view LabelOf(const std::string& address) {
    // Both separators count, so "Units\hero.png" and "Units/hero.png" both give "hero". The view
    // points into the caller's string and must not outlive it.
    const size_t slash = address.find_last_of("/\\");
    std::string_view label = slash == std::string::npos ? std::string_view(address) : std::string_view(address).substr(slash + 1);
    const size_t dot = label.rfind('.');
    // Cuts the last extension alone, "hero.idle.png" to "hero.idle". A dot in first place is kept,
    // as cutting there would leave an empty label.
    if (dot != std::string_view::npos && dot > 0) label = label.substr(0, dot);
    return label;
}

// A sprite's picture address: its catalogue address, else its name.
const std::string& AddressOf(const engine::Sprite& sprite) {
    return sprite.address().empty() ? sprite.name() : sprite.address();
}

// An entry in the world's painting list. The sequence is the order of collection and settles equal
// orders, which std::sort alone would leave in no fixed order. The pointer is borrowed from the
// scene and used within the same DrawFrame.
struct WorldItem {
    int32_t order;
    int32_t sequence;
    const engine::Component* renderer;  // a renderer, a skeletal animation, a particle system or a world-space canvas
};

// The group is compared before the order, so a camera canvas of order 100 still lies beneath an
// overlay of order -5.
struct CanvasItem {
    int32_t group;  // 0: drawn by a camera, 1: overlay
    int32_t order;
    int32_t sequence;
    const engine::Canvas* canvas;
};

}  // namespace

// Holds what the drawing helpers share. The lists are members so that their storage is reused from
// frame to frame; their contents are rebuilt in each DrawFrame.
struct Presenter::State {
    // Borrowed: the Presenter does not destroy it, so the caller keeps it alive for as long as
    // frames are drawn.
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Batch> batch;
    std::unique_ptr<SpriteTextures> textures;
    std::unique_ptr<TextDrawer> text;
    std::vector<engine::GameObject*> roots;
    std::vector<WorldItem> world;
    std::vector<CanvasItem> canvases;
    // Stack of mask rectangles in target pixels. An entry is already cut by the one beneath it, so
    // the top one is the whole clip in force.
    std::vector<SDL_Rect> clips;
    int32_t height = 0;  // of the engine's screen, for the flip of y
    int32_t outputHeight = 0;
    float scale = 1.0F;  // target pixels per screen pixel
    // The main camera of this frame, set before DrawWorld. It also serves world-space canvases
    // that name no camera.
    const engine::Camera* camera = nullptr;
    // The batch's counters run on across frames. DrawFrame notes them at its start and stores the
    // difference at its end.
    int64_t batchesBefore = 0;
    int64_t lastBatches = 0;
    int64_t trianglesBefore = 0;
    int64_t lastTriangles = 0;

    // Result is in target pixels with y running down. Without a camera, p is taken as screen
    // pixels from the bottom left: with height 1080 and scale 0.5, (100, 80) becomes (50, 500).
    SDL_FPoint ScreenOfWorld(const engine::Vector3& p, const engine::Camera* cam) const {
        if (cam == nullptr) return SDL_FPoint{p.x * scale, (static_cast<float>(height) - p.y) * scale};
        const engine::Vector3 s = cam->WorldToScreenPoint(p);
        return SDL_FPoint{s.x * scale, (static_cast<float>(height) - s.y) * scale};
    }

    void Collect(engine::GameObject* go, int32_t& sequence);
    void DrawWorld();
    void DrawSprite(const engine::SpriteRenderer& sr);
    void DrawTrail(const engine::TrailRenderer& trail);
    void DrawSkeleton(const engine::SkeletonAnimation& skeleton);
    void DrawParticles(const engine::ParticleSystem& system);
    void DrawCanvas(const engine::Canvas& canvas);
    void DrawCanvasNode(const engine::Transform* t, const engine::Canvas& canvas, const engine::Camera* cam,
                        float alpha, bool top);
    void DrawGraphic(const engine::Graphic& g, const engine::Camera* cam, float alpha);
    void DrawText(const engine::Text& text, const engine::Camera* cam, float alpha);
    void Label(const std::string& address, const SDL_FPoint (&xy)[4]);
    void DrawGui();
    void Fill(const SDL_FRect& r, SDL_Color color);
    // Flat colour: the white texture, opaque.
    void UseWhite() { batch->Use(textures->White(), true, true); }
};

Presenter::Presenter() : state_(std::make_unique<State>()) {}
// Defined here because destroying State needs its full definition, which this source file holds.
Presenter::~Presenter() = default;

std::unique_ptr<Presenter> Presenter::Create(SDL_Renderer* renderer, std::string& error,
                                             std::filesystem::path artFolder) {
    std::unique_ptr<Presenter> p(new Presenter());
    State& s = *p->state_;
    s.renderer = renderer;
    // The font is the one part whose failure is checked: without it Create returns null, and error
    // holds what TextDrawer::Open left there. It is opened first, so nothing else has been built
    // by then.
    s.text = TextDrawer::Open(renderer, FindFontFile(), error);
    if (!s.text) return nullptr;
    if (artFolder.empty()) artFolder = engine::Application::dataPath() / "Art";
    s.textures = std::make_unique<SpriteTextures>(renderer, artFolder);
    s.batch = std::make_unique<Batch>(renderer);
    s.roots.reserve(256);
    s.world.reserve(4096);
    s.canvases.reserve(64);
    s.clips.reserve(16);
    return p;
}

// Both figures belong to the last finished DrawFrame and are zero before the first one.
int64_t Presenter::lastFrameBatches() const { return state_->lastBatches; }
int64_t Presenter::lastFrameTriangles() const { return state_->lastTriangles; }
void Presenter::RecordTriangles(std::vector<SDL_Vertex>* sink) { state_->batch->Record(sink); }

// Walks depth first, an object's own components before its children, so on equal orders a child is
// painted over its parent and a later sibling over an earlier one. An inactive object ends the
// walk for its whole subtree.
void Presenter::State::Collect(engine::GameObject* go, int32_t& sequence) {
    if (go == nullptr || !go->activeInHierarchy()) return;
    const int32_t count = go->componentCount();
    for (int32_t i = 0; i < count; ++i) {
        engine::Component* c = go->GetComponentAtIndex(i);
        if (auto* r = As<engine::Renderer>(c); r != nullptr) {
            if (r->enabled()) world.push_back(WorldItem{r->sortingOrder(), sequence++, r});
        } else if (auto* skeleton = As<engine::SkeletonAnimation>(c); skeleton != nullptr) {
            // Skeletons have no sorting order here and count as 0: above a renderer of order -1,
            // below one of order 1, and by place in the tree among the zeros. DrawSkeleton relies
            // on the valid() test, as it uses the skeleton data without a null check.
            if (skeleton->isActiveAndEnabled() && skeleton->valid())
                world.push_back(WorldItem{0, sequence++, skeleton});
        } else if (auto* particles = As<engine::ParticleSystem>(c); particles != nullptr) {
            if (particles->particleCount() > 0) world.push_back(WorldItem{0, sequence++, particles});
        } else if (auto* canvas = As<engine::Canvas>(c); canvas != nullptr) {
            // A nested canvas without its own sorting is left out here; DrawCanvasNode reaches it
            // while walking the canvas above it. Listing it too would paint it twice.
            if (canvas->isActiveAndEnabled() && (canvas->isRootCanvas() || canvas->overrideSorting())) {
                const engine::Canvas* root = canvas->rootCanvas();
                // A world-space canvas is drawn in the world, among the renderers by its order.
                if (root != nullptr && root->renderMode() == engine::RenderMode::WorldSpace) {
                    world.push_back(WorldItem{canvas->sortingOrder(), sequence++, canvas});
                    // Keeps the canvas out of the screen list below, where it would be drawn a
                    // second time.
                    continue;
                }
                // A canvas whose root has no camera counts as overlay. DrawCanvas comes to the
                // same answer and passes a null camera, so its positions are read as screen
                // pixels.
                const bool overlay = root == nullptr || root->renderMode() == engine::RenderMode::ScreenSpaceOverlay ||
                                     root->worldCamera() == nullptr;
                canvases.push_back(CanvasItem{overlay ? 1 : 0, canvas->sortingOrder(), sequence++, canvas});
            }
        }
    }
    const engine::Transform* t = go->transform();
    const int32_t children = t->childCount();
    for (int32_t i = 0; i < children; ++i)
        Collect(t->GetChild(i)->gameObject(), sequence);
}

void Presenter::DrawFrame() {
    State& s = *state_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    // The engine's screen is drawn scaled to the target (the window shows the game's layout
    // at its own size).
    s.height = engine::Screen::height();
    s.outputHeight = h;
    // One factor, taken from the heights, serves both axes and so keeps proportions: a 1080-high
    // screen on a 540-high target gives 0.5.
    s.scale = static_cast<float>(h) / static_cast<float>(s.height);
    s.batch->Target(w, h);
    s.batchesBefore = s.batch->calls();
    s.trianglesBefore = s.batch->triangles();
    SDL_SetRenderDrawColor(s.renderer, 28, 32, 44, 255);
    SDL_RenderClear(s.renderer);

    // Entries from the previous frame may point at objects destroyed since, so both lists are
    // emptied before collecting.
    s.world.clear();
    s.canvases.clear();
    int32_t sequence = 0;
    const int32_t scenes = engine::SceneManager::sceneCount();
    // The extra step past the last index takes the DontDestroyOnLoad scene: with two scenes, i
    // runs 0, 1, then 2 for it. Its objects get the highest sequences and lie on top among equal
    // orders.
    for (int32_t i = 0; i <= scenes; ++i) {
        const engine::Scene scene = i < scenes ? engine::SceneManager::GetSceneAt(i)
                                               : engine::SceneManager::GetDontDestroyOnLoadScene();
        if (!scene.IsValid()) continue;
        scene.GetRootGameObjects(s.roots);
        for (engine::GameObject* go : s.roots)
            s.Collect(go, sequence);
    }
    s.camera = engine::Camera::main();
    s.DrawWorld();
    std::sort(s.canvases.begin(), s.canvases.end(), [](const CanvasItem& a, const CanvasItem& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const CanvasItem& c : s.canvases)
        s.DrawCanvas(*c.canvas);
    s.DrawGui();
    // Sends out what is still queued. It has to come before the clip is lifted and before the
    // counters are read, so that the last batch is drawn and counted with this frame.
    s.batch->Flush();
    s.batch->Clip(nullptr);
    s.lastBatches = s.batch->calls() - s.batchesBefore;
    s.lastTriangles = s.batch->triangles() - s.trianglesBefore;
}

void Presenter::State::DrawWorld() {
    // With no main camera nothing in the world is drawn, world-space canvases included; the screen
    // canvases and the GUI still are.
    if (camera == nullptr) return;
    std::sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const WorldItem& item : world) {
        // Collect takes in any enabled engine::Renderer, but a renderer that is neither a sprite
        // nor a trail matches no branch and draws nothing.
        if (const auto* sr = As<const engine::SpriteRenderer>(item.renderer)) DrawSprite(*sr);
        else if (const auto* trail = As<const engine::TrailRenderer>(item.renderer)) DrawTrail(*trail);
        else if (const auto* sk = As<const engine::SkeletonAnimation>(item.renderer)) DrawSkeleton(*sk);
        else if (const auto* ps = As<const engine::ParticleSystem>(item.renderer)) DrawParticles(*ps);
        else if (const auto* canvas = As<const engine::Canvas>(item.renderer)) DrawCanvas(*canvas);
    }
}

void Presenter::State::DrawParticles(const engine::ParticleSystem& system) {
    // Each live particle: a square of its size on its world position, in its colour, fading
    // out over the last half of its life.
    UseWhite();
    const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (const engine::Particle& p : system.particles()) {
        const float half = p.size * 0.5F;
        // A start lifetime of zero would divide by zero; such a particle counts as fully alive.
        const float life = p.startLifetime > 0.0F ? p.remainingLifetime / p.startLifetime : 1.0F;
        // The offsets are along the world's x and y, so the square does not turn with the system's
        // transform or with the camera.
        const SDL_FPoint xy[4] = {ScreenOfWorld(p.position + engine::Vector3(-half, -half, 0), camera),
                                  ScreenOfWorld(p.position + engine::Vector3(-half, half, 0), camera),
                                  ScreenOfWorld(p.position + engine::Vector3(half, half, 0), camera),
                                  ScreenOfWorld(p.position + engine::Vector3(half, -half, 0), camera)};
        // Doubling and capping gives the fade: with 0.75 of the life left the factor is 1, with
        // 0.25 left it is 0.5.
        batch->Quad(xy, uv, ColorOf(p.color, std::min(1.0F, life * 2.0F)));
    }
}

void Presenter::State::DrawSprite(const engine::SpriteRenderer& sr) {
    const engine::Vector2 size = sr.size();
    if (size.x == 0.0F || size.y == 0.0F) return;
    const engine::Sprite* sprite = sr.sprite();
    const engine::Vector2 pivot = sprite != nullptr ? sprite->normalizedPivot() : engine::Vector2(0.5F, 0.5F);
    // Local edges around the pivot, which lies at the origin: a 2 by 3 sprite with pivot (0.5, 0)
    // spans x from -1 to 1 and y from 0 to 3.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const engine::Matrix4x4& m = sr.transform()->localToWorldMatrix();
    // Corners run bottom left, top left, top right, bottom right. The uv array below must keep the
    // same order.
    const SDL_FPoint xy[4] = {ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(x0, y0, 0)), camera),
                              ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(x0, y1, 0)), camera),
                              ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(x1, y1, 0)), camera),
                              ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(x1, y0, 0)), camera)};
    SDL_Color color = ColorOf(sr.color());
    SDL_Texture* texture = textures->White();
    bool opaque = true;
    float u0 = 0, u1 = 1, v0 = 1, v1 = 0;  // SDL's v runs down
    if (sprite != nullptr) {
        const SpriteTextures::Entry& e = textures->Lookup(AddressOf(*sprite));
        if (e.texture != nullptr) {
            texture = e.texture;
            opaque = e.opaque;
            const engine::Vector4& uv = sprite->outerUV();
            // The sprite's v runs up and SDL's runs down, so both ends are mirrored: a bottom of
            // 0.25 becomes 0.75.
            u0 = uv.x, u1 = uv.z, v0 = 1.0F - uv.y, v1 = 1.0F - uv.w;
        } else {
            color = Tint(color, e.placeholder);
        }
    }
    // Flipping swaps texture coordinates, not corners, so the picture is mirrored inside the same
    // quad even when the pivot is off centre.
    if (sr.flipX()) std::swap(u0, u1);
    if (sr.flipY()) std::swap(v0, v1);
    const SDL_FPoint uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    batch->Use(texture, opaque, texture == textures->White());
    batch->Quad(xy, uv, color);
    // A sprite still on the white texture has no picture loaded, so its name is written over the
    // box. This must follow the quad, or the box would cover the text.
    if (sprite != nullptr && texture == textures->White()) Label(AddressOf(*sprite), xy);
}

void Presenter::State::DrawSkeleton(const engine::SkeletonAnimation& skeleton) {
    // The stand-in has no attachments to draw: a box of one world unit at its transform,
    // coloured by its skeleton data's name and labelled with it.
    const engine::Matrix4x4& m = skeleton.transform()->localToWorldMatrix();
    // The box stands on the transform's origin, half a unit to either side and one unit up, and
    // follows its rotation and scale.
    const SDL_FPoint xy[4] = {ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(-0.5F, 0.0F, 0)), camera),
                              ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(-0.5F, 1.0F, 0)), camera),
                              ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(0.5F, 1.0F, 0)), camera),
                              ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(0.5F, 0.0F, 0)), camera)};
    const std::string& name = skeleton.skeletonData()->name();
    const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    UseWhite();
    batch->Quad(xy, uv, SpriteTextures::PlaceholderColor(name));
    Label(name, xy);
}

void Presenter::State::DrawTrail(const engine::TrailRenderer& trail) {
    const std::vector<engine::Vector3>& points = trail.positions();
    if (points.size() < 2) return;
    UseWhite();
    const SDL_Color color{255, 255, 255, 160};
    // Half the line's thickness in target pixels, applied after projection, so a trail is 3 pixels
    // wide at any zoom.
    const float half = 1.5F;
    for (size_t i = 1; i < points.size(); ++i) {
        const SDL_FPoint a = ScreenOfWorld(points[i - 1], camera);
        const SDL_FPoint b = ScreenOfWorld(points[i], camera);
        float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Two points that land on the same spot have no direction, and the next line would divide
        // by zero.
        if (len <= 0.0F) continue;
        dx = dx / len * half, dy = dy / len * half;
        // (dy, -dx) is the direction turned by a right angle. From (0, 0) to (10, 0), dx is 1.5
        // and dy is 0, giving corners at y -1.5 and 1.5 at both ends.
        const SDL_FPoint xy[4] = {{a.x + dy, a.y - dx}, {a.x - dy, a.y + dx}, {b.x - dy, b.y + dx}, {b.x + dy, b.y - dx}};
        const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
        batch->Quad(xy, uv, color);
    }
}

void Presenter::State::DrawCanvas(const engine::Canvas& canvas) {
    // Render mode and camera come from the root, so a nested canvas with its own sorting is
    // projected like the canvas it sits in.
    const engine::Canvas* root = canvas.rootCanvas();
    const engine::Camera* cam = nullptr;
    if (root != nullptr && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay) cam = root->worldCamera();
    // A world-space canvas without an event camera is still seen through the rendering one.
    if (cam == nullptr && root != nullptr && root->renderMode() == engine::RenderMode::WorldSpace) cam = camera;
    // Each listed canvas starts with an empty stack, so masks above a nested canvas with its own
    // sorting do not cut it.
    clips.clear();
    batch->Clip(nullptr);
    // Starts from the groups at and above this object, since the walk begins here and never visits
    // the parents.
    const float alpha = engine::CanvasGroup::InheritedAlpha(canvas.transform());
    DrawCanvasNode(canvas.transform(), canvas, cam, alpha, true);
    batch->Clip(nullptr);
}

void Presenter::State::DrawCanvasNode(const engine::Transform* t, const engine::Canvas& canvas,
                                      const engine::Camera* cam, float alpha, bool top) {
    const engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    bool clipped = false;
    const int32_t count = go->componentCount();
    // A nested canvas with its own sorting is drawn as a canvas of its own.
    if (!top)
        for (int32_t i = 0; i < count; ++i)
            if (const auto* c = As<const engine::Canvas>(go->GetComponentAtIndex(i));
                c != nullptr && c->isActiveAndEnabled() && c->overrideSorting())
                return;
    // Groups are read in a pass of their own, so they affect graphics that come before them on the
    // object. The top object is skipped because its alpha was already worked out by DrawCanvas.
    // Alpha is passed by value: a 0.5 group inside a 0.5 group gives 0.25 to its subtree and
    // leaves siblings alone.
    for (int32_t i = 0; i < count; ++i) {
        const engine::Component* c = go->GetComponentAtIndex(i);
        if (const auto* group = As<const engine::CanvasGroup>(c);
            group != nullptr && group->isActiveAndEnabled() && !top) {
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        }
    }
    if (alpha <= 0.0F) return;
    for (int32_t i = 0; i < count; ++i) {
        const engine::Component* c = go->GetComponentAtIndex(i);
        if (const auto* g = As<const engine::Graphic>(c); g != nullptr && g->isActiveAndEnabled()) {
            // A mask that hides its own graphic still clips; just the picture is left out.
            const auto* mask = go->GetComponent<engine::Mask>();
            if (mask == nullptr || !mask->isActiveAndEnabled() || mask->showMaskGraphic()) DrawGraphic(*g, cam, alpha);
        }
        if (const auto* mask = As<const engine::Mask>(c); mask != nullptr && mask->isActiveAndEnabled()) {
            const auto* rt = dynamic_cast<const engine::RectTransform*>(t);
            if (rt != nullptr) {
                std::array<engine::Vector3, 4> corners;
                rt->GetWorldCorners(corners);
                // The clip is an upright rectangle, so a rotated mask clips to the bounds of its
                // four projected corners.
                float minX = 1e9F, minY = 1e9F, maxX = -1e9F, maxY = -1e9F;
                for (const engine::Vector3& p : corners) {
                    const SDL_FPoint s = ScreenOfWorld(p, cam);
                    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
                    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
                }
                // Rounds outwards to keep partly covered pixels: 10.2 to 20.5 becomes x 10 and
                // width 21 - 10 = 11.
                SDL_Rect r{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                           static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                           static_cast<int>(std::ceil(maxY) - std::floor(minY))};
                // Cuts the new rectangle by the one in force, so an inner mask cannot show what an
                // outer one hides. Without overlap the result has no size, and it is pushed all
                // the same to keep the push and the later pop paired.
                if (!clips.empty()) {
                    SDL_Rect both{};
                    if (SDL_IntersectRect(&r, &clips.back(), &both) == SDL_FALSE) both = SDL_Rect{0, 0, 0, 0};
                    r = both;
                }
                clips.push_back(r);
                batch->Clip(&clips.back());
                clipped = true;
            }
        }
    }
    // Children are walked after the object's own graphics and lie over them, with the mask's clip
    // still in force.
    const int32_t children = t->childCount();
    for (int32_t i = 0; i < children; ++i)
        DrawCanvasNode(t->GetChild(i), canvas, cam, alpha, false);
    // Returns to the rectangle beneath, or to no clip when the stack is empty, before the walk
    // goes on to the next sibling.
    if (clipped) {
        clips.pop_back();
        batch->Clip(clips.empty() ? nullptr : &clips.back());
    }
}

void Presenter::State::DrawGraphic(const engine::Graphic& g, const engine::Camera* cam, float alpha) {
    // Text goes through the TextDrawer instead of its mesh, so it has to leave before the mesh is
    // asked for.
    if (const auto* text = As<const engine::Text>(&g)) {
        DrawText(*text, cam, alpha);
        return;
    }
    // The graphic's mesh is a cache of its state (built on first use, rebuilt when dirty).
    const engine::VertexHelper& mesh = const_cast<engine::Graphic&>(g).mesh();
    const std::vector<engine::UIVertex>& vertices = mesh.vertices();
    const std::vector<int32_t>& indices = mesh.indices();
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* texture = textures->White();
    bool opaque = true;
    SDL_Color placeholder{255, 255, 255, 255};
    const engine::Sprite* sprite = nullptr;
    if (const auto* image = As<const engine::Image>(&g); image != nullptr && image->sprite() != nullptr) {
        sprite = image->sprite();
        const SpriteTextures::Entry& e = textures->Lookup(AddressOf(*sprite));
        if (e.texture != nullptr) texture = e.texture, opaque = e.opaque;
        else placeholder = e.placeholder;
    }
    const engine::Matrix4x4& m = g.transform()->localToWorldMatrix();
    // The order matters: Use picks the texture, Begin starts the mesh, the vertices go in by their
    // mesh order, and Mesh then adds indices that refer to that order.
    batch->Use(texture, opaque, texture == textures->White());
    batch->Begin();
    const bool textured = texture != textures->White();
    for (const engine::UIVertex& v : vertices) {
        const SDL_FPoint xy = ScreenOfWorld(m.MultiplyPoint3x4(v.position), cam);
        // Fades the vertex by the inherited group alpha, rounded to nearest: 255 at 0.5 gives 128.
        // The clamp keeps the cast within a byte.
        SDL_Color c{v.color.r, v.color.g, v.color.b,
                    static_cast<uint8_t>(std::clamp(static_cast<float>(v.color.a) * alpha, 0.0F, 255.0F) + 0.5F)};
        c = Tint(c, placeholder);
        batch->Vertex(xy, textured ? SDL_FPoint{v.uv0.x, 1.0F - v.uv0.y} : SDL_FPoint{0, 0}, c);
    }
    batch->Mesh(indices.data(), indices.size());
    if (sprite != nullptr && !textured) {
        const engine::RectTransform* rt = g.rectTransform();
        if (rt == nullptr) return;
        // The label's box comes from the layout rectangle, as the mesh may have any number of
        // vertices.
        const engine::Rect r = rt->rect();
        const SDL_FPoint xy[4] = {ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMin(), r.yMin(), 0)), cam),
                                  ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMin(), r.yMax(), 0)), cam),
                                  ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMax(), r.yMax(), 0)), cam),
                                  ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMax(), r.yMin(), 0)), cam)};
        Label(AddressOf(*sprite), xy);
    }
}

void Presenter::State::DrawText(const engine::Text& text, const engine::Camera* cam, float alpha) {
    if (text.text().empty()) return;
    const engine::RectTransform* rt = text.rectTransform();
    if (rt == nullptr) return;
    const engine::Rect r = rt->rect();
    const engine::Matrix4x4& m = text.transform()->localToWorldMatrix();
    // a is the rectangle's top left and b its bottom right. The box made from them is upright, so
    // it carries no rotation.
    const SDL_FPoint a = ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMin(), r.yMax(), 0)), cam);
    const SDL_FPoint b = ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMax(), r.yMin(), 0)), cam);
    const SDL_FPoint unit = ScreenOfWorld(m.MultiplyPoint3x4(engine::Vector3(r.xMin(), r.yMax() - 1.0F, 0)), cam);
    // Length in target pixels of one local unit, measured by projecting a point one unit below a.
    // It takes in the transform, the camera and the target scale together: font size 24 at 0.5 is
    // drawn at 12.
    const float scale = std::hypot(unit.x - a.x, unit.y - a.y);
    const SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    const auto size = static_cast<int32_t>(std::lround(text.fontSize() * scale));
    if (size < 3) return;
    batch->Use(nullptr);
    // this-> is needed because the parameter named text hides the member.
    this->text->Draw(*batch, text.text(), box, size, ColorOf(text.color(), alpha), true, text.alignment());
}

void Presenter::State::Label(const std::string& address, const SDL_FPoint (&xy)[4]) {
    const float minX = std::min({xy[0].x, xy[1].x, xy[2].x, xy[3].x});
    const float maxX = std::max({xy[0].x, xy[1].x, xy[2].x, xy[3].x});
    const float minY = std::min({xy[0].y, xy[1].y, xy[2].y, xy[3].y});
    const float maxY = std::max({xy[0].y, xy[1].y, xy[2].y, xy[3].y});
    // A size that reads on the window (the screen the engine sees may be drawn scaled).
    const float size = std::max(10.0F, static_cast<float>(outputHeight) / 60.0F);
    if (maxX - minX < size * 3.0F || maxY - minY < size * 1.4F) return;
    // A strip along the top edge, inset by 2 pixels at either side. At size 18 the check above
    // asks for 54 by 25.2 pixels, so the strip fits within the shape.
    const SDL_FRect box{minX + 2.0F, minY + 1.0F, maxX - minX - 4.0F, size * 1.3F};
    if (text->LineWidth(LabelOf(address), static_cast<int32_t>(size)) > box.w) return;  // stays inside its sprite
    text->Draw(*batch, LabelOf(address), box, static_cast<int32_t>(size), SDL_Color{20, 20, 20, 220}, false);
}

void Presenter::State::Fill(const SDL_FRect& r, SDL_Color color) {
    // Target pixels with y running down, so r.y + r.h is the bottom edge; the corners keep the
    // order used by the other quads.
    const SDL_FPoint xy[4] = {{r.x, r.y + r.h}, {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}};
    const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    UseWhite();
    batch->Quad(xy, uv, color);
}

void Presenter::State::DrawGui() {
    // The immediate-mode GUI's latest pass, over everything: its rectangles are screen
    // pixels from the top left, taken through the GUI's matrix as the pass left it.
    if (!engine::GUI::HasDrawers()) return;
    const engine::Matrix4x4 m = engine::GUI::matrix();
    // Follows the target scale but stops at 8: at 0.5, 14 would become 7 and is raised to 8.
    const float fontSize = std::max(8.0F, 14.0F * scale);
    for (const engine::GUICommand& c : engine::GUI::Commands()) {
        const bool label = c.kind == "Label", button = c.kind == "Button", field = c.kind == "TextField";
        // An area or group is painted only when its text is "image". That text is a marker, so the
        // loop moves on before it could be drawn as a caption.
        const bool panel = (c.kind == "BeginArea" || c.kind == "BeginGroup") && c.text == "image";
        if (!label && !button && !field && !panel) continue;
        const engine::Vector3 a = m.MultiplyPoint3x4(engine::Vector3(c.rect.xMin(), c.rect.yMin(), 0.0F));
        const engine::Vector3 b = m.MultiplyPoint3x4(engine::Vector3(c.rect.xMax(), c.rect.yMax(), 0.0F));
        // The smaller corner and the absolute size keep the rectangle valid when the GUI's matrix
        // mirrors an axis. There is no flip of y, as both sides count from the top.
        const SDL_FRect r{std::min(a.x, b.x) * scale, std::min(a.y, b.y) * scale, std::fabs(b.x - a.x) * scale,
                          std::fabs(b.y - a.y) * scale};
        if (panel) Fill(r, SDL_Color{0, 0, 0, 150});
        if (button) Fill(r, SDL_Color{72, 76, 92, 235});
        if (field) Fill(r, SDL_Color{16, 16, 20, 235});
        if (c.text.empty() || panel) continue;
        // Leaves 4 pixels at either side of the text; a box narrower than 8 gets width 0 instead
        // of a negative one.
        const SDL_FRect inner{r.x + 4.0F, r.y, std::max(0.0F, r.w - 8.0F), r.h};
        text->Draw(*batch, c.text, inner, static_cast<int32_t>(fontSize), SDL_Color{240, 240, 240, 255}, false,
                   button ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft);
    }
}

}  // namespace present
