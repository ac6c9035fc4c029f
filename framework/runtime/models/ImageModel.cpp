/*
 * Shows sprites on a UI image or a world renderer. An address set through BaseModel reaches
 * LoadRes, which clears the old sprite and asks the asset module for the new one; the arrival
 * comes back to OnSpriteLoaded with its path, to be checked against the current address. Built-in
 * materials sit in static slots shared by all models.
 */
#include "framework/runtime/models/ImageModel.h"

#include "engine/assets/Resources.h"
#include "framework/runtime/AssetModule.h"

namespace {

using SpriteLoaded = lang::Action<const std::string&, std::shared_ptr<engine::Sprite>>;

// The material at `path` of the built-in resources, loaded into `slot` on first need.
engine::Material* BuiltIn(std::shared_ptr<engine::Material>& slot, const char* path) {
    // A load that gives nothing leaves the slot empty, so the next call tries again. The slot owns
    // the material; callers get a plain pointer.
    if (!slot) slot = engine::Resources::Load<engine::Material>(path);
    return slot.get();
}

}  // namespace

// ---- ImageModel ----

std::shared_ptr<engine::Material>& ImageModel::_grayMat() {
    static std::shared_ptr<engine::Material> material;
    return material;
}

engine::Material* ImageModel::GrayMaterial() {
    return BuiltIn(_grayMat(), kGrayMaterialPath);
}

void ImageModel::ResetMaterials() {
    _grayMat().reset();
}

void ImageModel::Init(engine::Image* image) {
    _image = image;
    BaseModel::Init();
}

void ImageModel::SetNativeSize(bool value) {
    _nativeSize = value;
    engine::Image* img = _image.Get();
    // While a load is pending there is no sprite to measure, so OnSpriteLoaded does the sizing.
    // Turning the flag off leaves the size as it is.
    if (value && img != nullptr && img->sprite() != nullptr) img->SetNativeSize();
}

void ImageModel::RefreshGrey() {
    if (engine::Image* img = _image.Get()) img->SetMaterial(_gray ? GrayMaterial() : nullptr);
}

void ImageModel::LoadRes(const std::string& resPath) {
    engine::Image* img = _image.Get();
    if (img == nullptr) return;  // Init loads once the image is known
    img->SetSprite(nullptr);
    if (resPath.empty()) return;
    img->SetEnabled(false);
    AssetModule::LoadSharedAsset<engine::Sprite>(
        resPath, SpriteLoaded(this, [this](const std::string& path, std::shared_ptr<engine::Sprite> sprite) {
            OnSpriteLoaded(path, std::move(sprite));
        }));
}

void ImageModel::OnSpriteLoaded(const std::string& resPath, std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* img = _image.Get();
    // With "a" set and then "b", a late "a" no longer equals the stored "b" and is dropped, so it
    // can't replace the newer sprite.
    if (img == nullptr || !IsCurrent(resPath)) return;
    img->SetSprite(std::move(sprite));
    // Must follow SetSprite, as the size comes from the new sprite.
    if (_nativeSize) img->SetNativeSize();
    img->SetEnabled(true);
}

void ImageModel::OnRelease() {
    // Runs first because it turns gray off through _image, which must still be set.
    BaseAnimModel::OnRelease();
    _image = nullptr;
    _nativeSize = false;
}

// ---- SpriteModel ----

std::shared_ptr<engine::Material>& SpriteModel::_defaultMat() {
    static std::shared_ptr<engine::Material> material;
    return material;
}

engine::Material* SpriteModel::DefaultMaterial() {
    return BuiltIn(_defaultMat(), kDefaultMaterialPath);
}

void SpriteModel::ResetMaterials() {
    _defaultMat().reset();
}

void SpriteModel::Init(engine::SpriteRenderer* renderer) {
    _sp = renderer;
    BaseModel::Init();
}

void SpriteModel::RefreshGrey() {
    // Unlike the UI image, which takes null for its default, the renderer is given an explicit
    // default material.
    if (engine::SpriteRenderer* sp = _sp.Get())
        sp->SetSharedMaterial(_gray ? ImageModel::GrayMaterial() : DefaultMaterial());
}

void SpriteModel::LoadRes(const std::string& resPath) {
    engine::SpriteRenderer* sp = _sp.Get();
    if (sp == nullptr) return;
    // The renderer stays enabled while it waits, only without a sprite.
    sp->SetSprite(nullptr);
    if (resPath.empty()) return;
    AssetModule::LoadSharedAsset<engine::Sprite>(
        resPath, SpriteLoaded(this, [this](const std::string& path, std::shared_ptr<engine::Sprite> sprite) {
            OnSpriteLoaded(path, std::move(sprite));
        }));
}

void SpriteModel::OnSpriteLoaded(const std::string& resPath, std::shared_ptr<engine::Sprite> sprite) {
    engine::SpriteRenderer* sp = _sp.Get();
    if (sp == nullptr || !IsCurrent(resPath)) return;
    sp->SetSprite(std::move(sprite));
}

void SpriteModel::OnRelease() {
    BaseAnimModel::OnRelease();
    _sp = nullptr;
}
