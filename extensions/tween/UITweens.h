/*
 * Connects single UI properties to the from/to tweens of TweenFromTo.h: a class picks the value
 * type and component through its base and supplies just the read and the write of one property.
 * The classes add no data members, so a read comes straight from the component and a write goes
 * straight to it. Float tweens override SetCurrentState, while colour and vector tweens override
 * SetCurrentStateRaw. Values are passed on without clamping here, which leaves limits to the
 * component's setter.
 */
#pragma once
// Property tweens of UI components: canvas group alpha, graphic colour, image
// fill, grid layout cell size and spacing, text font size, and the layout values
// of UI rectangles. Each reads its neutral value from a missing target and
// skips writing to one.

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenFromTo.h"

namespace EngineExtensions::Tween {

class TweenCanvasGroupAlpha final : public TweenFloat<engine::CanvasGroup> {
public:
    float GetCurrentState(engine::CanvasGroup* t) const override { return t ? t->alpha() : 1.f; }
    // Declaring this override hides the base's other SetCurrentState overloads from users of this
    // class; the using line below makes them visible again. Classes that override
    // SetCurrentStateRaw need no such line, as they don't declare the hidden name.
    void SetCurrentState(engine::CanvasGroup* t, const float& v) override {
        if (t) t->SetAlpha(v);
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenCanvasGroupAlpha)
};

class TweenGraphicColor final : public TweenColor<engine::Graphic> {
public:
    engine::Color GetCurrentState(engine::Graphic* t) const override {
        return t ? t->color() : engine::Color::white;
    }
    void SetCurrentStateRaw(engine::Graphic* t, const engine::Color& v) override {
        if (t) t->SetColor(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenGraphicColor)
};

class TweenImageFillAmount final : public TweenFloat<engine::Image> {
public:
    // A missing image reads the same as a completely filled one, so the result alone cannot tell a
    // caller whether there is a target.
    float GetCurrentState(engine::Image* t) const override { return t ? t->fillAmount() : 1.f; }
    void SetCurrentState(engine::Image* t, const float& v) override {
        if (t) t->SetFillAmount(v);
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenImageFillAmount)
};

class TweenGridLayoutGroupCellSize final : public TweenVector2<engine::GridLayoutGroup> {
public:
    engine::Vector2 GetCurrentState(engine::GridLayoutGroup* t) const override {
        return t ? t->cellSize() : engine::Vector2::zero;
    }
    void SetCurrentStateRaw(engine::GridLayoutGroup* t, const engine::Vector2& v) override {
        if (t) t->SetCellSize(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenGridLayoutGroupCellSize)
};

// Shares its target type with TweenGridLayoutGroupCellSize but writes only the spacing, so both
// can drive one layout group without overwriting each other's property.
class TweenGridLayoutGroupSpacing final : public TweenVector2<engine::GridLayoutGroup> {
public:
    engine::Vector2 GetCurrentState(engine::GridLayoutGroup* t) const override {
        return t ? t->spacing() : engine::Vector2::zero;
    }
    void SetCurrentStateRaw(engine::GridLayoutGroup* t, const engine::Vector2& v) override {
        if (t) t->SetSpacing(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenGridLayoutGroupSpacing)
};

class TweenTextFontSize final : public TweenFloat<engine::Text> {
public:
    float GetCurrentState(engine::Text* t) const override { return t ? t->fontSize() : 1.f; }
    void SetCurrentState(engine::Text* t, const float& v) override {
        if (t) t->SetFontSize(v);
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenTextFontSize)
};

// One tween class per layout value of a UI rectangle.
#define KORVO_RECT_TRANSFORM_TWEEN(Class, Getter, Setter)                                      \
    class Class final : public TweenVector2<engine::RectTransform> {                           \
    public:                                                                                    \
        engine::Vector2 GetCurrentState(engine::RectTransform* t) const override {             \
            return t ? engine::Vector2(t->Getter()) : engine::Vector2::zero;                   \
        }                                                                                      \
        void SetCurrentStateRaw(engine::RectTransform* t, const engine::Vector2& v) override { \
            if (t) t->Setter(v);                                                               \
        }                                                                                      \
        KORVO_TWEEN_ANIMATION_CLONE(Class)                                                     \
    };
// Each use expands to a whole class, closing semicolon included. This one reads t->sizeDelta() and
// writes t->SetSizeDelta(v). Getter and setter must belong to the same property: a mixed pair of
// these Vector2 accessors would still compile, but the tween would read one value and move
// another. New uses belong above the #undef.
KORVO_RECT_TRANSFORM_TWEEN(TweenRectTransformSizeDelta, sizeDelta, SetSizeDelta)
KORVO_RECT_TRANSFORM_TWEEN(TweenRectTransformAnchoredPosition, anchoredPosition, SetAnchoredPosition)
KORVO_RECT_TRANSFORM_TWEEN(TweenRectTransformOffsetMax, offsetMax, SetOffsetMax)
KORVO_RECT_TRANSFORM_TWEEN(TweenRectTransformOffsetMin, offsetMin, SetOffsetMin)
KORVO_RECT_TRANSFORM_TWEEN(TweenRectTransformAnchorMax, anchorMax, SetAnchorMax)
KORVO_RECT_TRANSFORM_TWEEN(TweenRectTransformAnchorMin, anchorMin, SetAnchorMin)
#undef KORVO_RECT_TRANSFORM_TWEEN

}  // namespace EngineExtensions::Tween
