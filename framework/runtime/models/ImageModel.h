#pragma once
// ImageModel: a UI image shown from a sprite address. Loading disables the
// image until the sprite arrives (then it is set, sized to the sprite with
// NativeSize, and the image enabled); an empty address clears the sprite and
// leaves the image enabled. Gray swaps in the gray material
// ("Korvo/Mat/UIGray" of the built-in resources, shared with the sprite
// model), and back to the image's default.
//
// SpriteModel: a world sprite renderer shown from a sprite address; gray
// swaps between the gray material and the default sprite material
// ("Korvo/Mat/DefaultSprite").

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/runtime/models/BaseModel.h"

class ImageModel : public BaseAnimModel {
public:
    static constexpr const char* kGrayMaterialPath = "Korvo/Mat/UIGray";

    ImageModel() = default;
    ImageModel(const ImageModel&) = default;

    E_ModelType Type() const override { return E_ModelType::Image; }
    // Takes the image and loads the address set before.
    void Init(engine::Image* image);
    engine::Image* image() const { return _image.Get(); }

    bool NativeSize() const { return _nativeSize; }
    // Stores the flag; when set, sizes the image to its sprite now (if it has one).
    void SetNativeSize(bool value);

    void RefreshGrey() override;
    void LoadRes(const std::string& resPath) override;
    void OnRelease() override;

    // The gray material of the built-in resources, loaded on first need (null when missing).
    static engine::Material* GrayMaterial();
    // Forgets the class-level materials (tests).
    static void ResetMaterials();

protected:
    void InternalSetAnimation() override {}

private:
    void OnSpriteLoaded(const std::string& resPath, std::shared_ptr<engine::Sprite> sprite);

    static std::shared_ptr<engine::Material>& _grayMat();

    engine::Ref<engine::Image> _image;
    bool _nativeSize = false;
};

class SpriteModel : public BaseAnimModel {
public:
    static constexpr const char* kDefaultMaterialPath = "Korvo/Mat/DefaultSprite";

    SpriteModel() = default;
    SpriteModel(const SpriteModel&) = default;

    E_ModelType Type() const override { return E_ModelType::Sprite; }
    void Init(engine::SpriteRenderer* renderer);
    engine::SpriteRenderer* renderer() const { return _sp.Get(); }

    void RefreshGrey() override;
    void LoadRes(const std::string& resPath) override;
    void OnRelease() override;

    // The default sprite material of the built-in resources, loaded on first need.
    static engine::Material* DefaultMaterial();
    static void ResetMaterials();

protected:
    void InternalSetAnimation() override {}

private:
    void OnSpriteLoaded(const std::string& resPath, std::shared_ptr<engine::Sprite> sprite);

    static std::shared_ptr<engine::Material>& _defaultMat();

    engine::Ref<engine::SpriteRenderer> _sp;
};
