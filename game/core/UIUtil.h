#pragma once
// UIUtil: placement of interface rectangles: centres, scroll positions, world points on the
// interface, keeping a rectangle on screen, property sprites and grey images.

#include <cstdint>
#include <string>

#include "config/gen/Shared.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "framework/runtime/AssetModule.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class UIUtil {
public:
    UIUtil() = delete;

    // The address of the grey material of SetGrayColor.
    static constexpr const char* kGrayMaterial = "UIGray";

    // The world position of the rectangle's centre: its local position moved by
    // (0.5 - pivot) x size, through its parent.
    static engine::Vector3 Clear_Pivot_Offset(const engine::RectTransform& rect);
    // The normalised scroll position that centres `target` in the scroll view's viewport
    // (each axis clamped to 0..1; an axis whose content is no larger than the viewport keeps
    // its position).
    static engine::Vector2 CenterPoint(const engine::RectTransform& target, engine::ScrollRect& scroll,
                                       const engine::RectTransform& content);
    // The world point seen by the main camera, in the parent's local coordinates; (0, 0)
    // without a parent, without a main camera or when the conversion fails.
    static engine::Vector2 GetUIPositionBy3D(const engine::RectTransform* parent,
                                             const engine::Vector3& worldPos);
    // Puts `ui` at that point (nothing without `ui`).
    static void SetUIPositionBy3D(const engine::Vector3& worldPos, engine::RectTransform* ui,
                                  const engine::RectTransform* parent);
    // Clamps the anchored position so the rectangle lies within the UI canvas (half the
    // canvas size minus half its own on each axis). Nothing without a canvas.
    static void ClampInScreen(engine::RectTransform& rect);
    // HP_MAX 1, ATK_SPE 2, CRIT 3, any other 0.
    static int32_t GetPropertySpriteIdx(cfg::E_PropertyType property);

    // Grey (the material "UIGray", once loaded) or the default material on an image;
    // nothing without an image. Any graphic with SetMaterial(engine::Material*).
    template <class Image>
    static void SetGrayColor(bool isGray, Image* image) {
        if (!image) return;
        if (!isGray) {
            image->SetMaterial(nullptr);
            return;
        }
        const engine::Ref<Image> target(image);
        AssetModule::LoadAsset<engine::Material>(
            kGrayMaterial,
            lang::Action<const std::string&, engine::Material*>::Lambda(
                [target](const std::string&, engine::Material* material) {
                    if (Image* alive = target.Get()) alive->SetMaterial(material);
                }),
            true);
    }
};
