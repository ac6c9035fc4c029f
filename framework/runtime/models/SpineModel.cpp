/*
 * Drives skeletons in the world, in the UI and inside instantiated templates. The first two share
 * LoadSkeletonData, which swaps the data on an existing skeleton; the template kind rebuilds the
 * holder's children and finds its skeleton in the copy. PlayAnimation may come before the asset
 * does: the parameter is stored, and the arrival applies it. ApplyAnimation holds the playing
 * rules for all three.
 */
#include "framework/runtime/models/SpineModel.h"

#include <vector>

#include "engine/LogConsole.h"
#include "engine/assets/Resources.h"
#include "engine/render/Shader.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/models/ImageModel.h"

namespace {

using DataLoaded = lang::Action<const std::string&, std::shared_ptr<engine::SkeletonData>>;

// Clears the model's skeleton's data and starts the load of `resPath` (an
// empty address loads nothing); the arrival, when the skeleton is still there
// and the address still the model's, sets the data and plays the stored
// animation.
template <class Model>
void LoadSkeletonData(Model* model, const std::string& resPath) {
    auto* skeleton = model->skeleton();
    if (skeleton == nullptr) return;
    skeleton->ClearSkeletonData();
    if (resPath.empty()) return;
    AssetModule::LoadSharedAsset<engine::SkeletonData>(
        resPath,
        DataLoaded(model, [model](const std::string& path, std::shared_ptr<engine::SkeletonData> data) {
            // Fetched again because the model may have been released or given another skeleton
            // since the load began.
            auto* target = model->skeleton();
            if (target == nullptr || path != model->ResPath()) return;
            target->SetSkeletonData(std::move(data));
            // Must follow SetSkeletonData, since names are looked up in the data. This replays a
            // request that found no data when it was made.
            model->PlayAnimation(model->animParam());
        }));
}

}  // namespace

// ---- SpineModel ----

int32_t SpineModel::UnitAlpha() {
    static const int32_t id = engine::Shader::PropertyToID("_UnitAlpha");
    return id;
}

void SpineModel::ApplyAnimation(engine::SkeletonPlayer* skeleton, const AnimationParam& param) {
    if (skeleton == nullptr) return;
    // Checked before the name, so a negative track is refused for clearing as well as for playing.
    if (param.trackIndex < 0) {
        engine::Debug::LogError("Animation \"" + param.animationName + "\" asked for track " +
                                std::to_string(param.trackIndex) + ", below 0; not played.");
        return;
    }
    if (param.animationName.empty()) {
        // Needs no skeleton data, so a track can be cleared while a load is pending.
        skeleton->state().SetEmptyAnimation(param.trackIndex, 0.F);
        return;
    }
    const engine::SkeletonData* data = skeleton->skeletonData().get();
    // An unknown name leaves the track as it was, so an earlier animation keeps playing.
    if (data != nullptr && data->FindAnimation(param.animationName) != nullptr)
        skeleton->state().SetAnimation(param.trackIndex, param.animationName, param.loop);
}

void SpineModel::Init(engine::SkeletonAnimation* skeleton) {
    _skeleton = skeleton;
    BaseModel::Init();
}

void SpineModel::LoadRes(const std::string& resPath) {
    LoadSkeletonData(this, resPath);
}

void SpineModel::SetAnimationSpeed(float value) {
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) skeleton->timeScale = value;
}

void SpineModel::SetAlpha(float alpha) {
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) skeleton->skeleton().SetA(alpha);
}

void SpineModel::OnRelease() {
    // Turns gray off and forgets the address and animation; the skeleton is dropped last, as in
    // the other kinds.
    BaseAnimModel::OnRelease();
    _skeleton = nullptr;
}

// ---- UISpineModel ----

void UISpineModel::Init(engine::SkeletonGraphic* skeleton) {
    _skeleton = skeleton;
    BaseModel::Init();
}

void UISpineModel::RefreshGrey() {
    if (engine::SkeletonGraphic* skeleton = _skeleton.Get())
        skeleton->SetMaterial(_gray ? ImageModel::GrayMaterial() : nullptr);
}

void UISpineModel::LoadRes(const std::string& resPath) {
    LoadSkeletonData(this, resPath);
}

void UISpineModel::OnRelease() {
    BaseAnimModel::OnRelease();
    _skeleton = nullptr;
}

// ---- UISpinePrefabModel ----

void UISpinePrefabModel::Init(engine::Transform* parent) {
    _parent = parent;
    BaseModel::Init();
}

void UISpinePrefabModel::RefreshGrey() {
    engine::SkeletonGraphic* skeleton = _skeleton.Get();
    if (skeleton == nullptr) return;
    // Loaded on each change to gray, not kept in a static slot, so ModelUtil's reset does not
    // concern it.
    std::shared_ptr<engine::Material> gray =
        _gray ? engine::Resources::Load<engine::Material>(kGrayMaterialPath) : nullptr;
    skeleton->SetMaterial(gray.get());
}

void UISpinePrefabModel::LoadRes(const std::string& resPath) {
    // The old skeleton belongs to a copy that is about to be destroyed.
    _skeleton = nullptr;
    // Forgets any animation asked for before this load, also when Init starts it.
    // PlayAnimation("run", true) followed by a new address plays nothing on arrival; in the
    // opposite order "run" is stored and played.
    _animParam = AnimationParam{};
    engine::Transform* parent = _parent.Get();
    if (parent == nullptr) return;
    // The children are gathered before any is destroyed, so the walk does not depend on when they
    // leave the parent. If they left at once, destroying child 0 of three and moving on to index 1
    // would skip the second.
    std::vector<engine::Transform*> children;
    for (int32_t i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->GetChild(i));
    for (engine::Transform* child : children)
        engine::Object::Destroy(child->gameObject());
    if (resPath.empty()) return;
    AssetModule::LoadAsset<engine::GameObject>(
        resPath, lang::Action<const std::string&, engine::GameObject*>(
                     this, [this](const std::string& path, engine::GameObject* prefab) {
                         OnTemplateLoaded(path, prefab);
                     }));
}

void UISpinePrefabModel::OnTemplateLoaded(const std::string& resPath, engine::GameObject* prefab) {
    engine::Transform* parent = _parent.Get();
    if (parent == nullptr || prefab == nullptr || !IsCurrent(resPath)) return;
    engine::GameObject* made = engine::Object::Instantiate(prefab, parent, false);
    // A template without a UI skeleton still stays under the parent; the two calls below then do
    // nothing.
    _skeleton = made->GetComponentInChildren<engine::SkeletonGraphic>(true);
    InternalSetAnimation();
    // Gray set while there was no skeleton had no effect, so the flag is applied to the new copy
    // here.
    RefreshGrey();
}

void UISpinePrefabModel::OnRelease() {
    BaseAnimModel::OnRelease();
    _parent = nullptr;
    _skeleton = nullptr;
}

bool SpineModel::AnimationComplete() const {
    const engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr) return true;
    const engine::TrackEntry* entry = skeleton->state().GetCurrent(0);
    // An empty track counts as finished, so code waiting for the end is not held up when nothing
    // was started.
    return entry == nullptr || entry->IsComplete();
}
