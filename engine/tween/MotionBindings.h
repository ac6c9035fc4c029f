#pragma once
// Ready-made bindings of motions to engine properties: transform position,
// local position and local scale, UI rectangle anchored position and size,
// canvas group alpha, graphic colour and alpha, image fill. Each binds to the
// component (the motion ends quietly once it is destroyed).
//
//   engine::BindToLocalScale(engine::Motion::Create(from, to, 0.2f), target);

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Motion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

inline MotionHandle BindToPosition(MotionBuilder<Vector3>&& builder, Transform* target) {
    return builder.Bind(target, [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}
inline MotionHandle BindToLocalPosition(MotionBuilder<Vector3>&& builder, Transform* target) {
    return builder.Bind(target, [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}
inline MotionHandle BindToLocalScale(MotionBuilder<Vector3>&& builder, Transform* target) {
    return builder.Bind(target, [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}
inline MotionHandle BindToAnchoredPosition(MotionBuilder<Vector2>&& builder, RectTransform* target) {
    return builder.Bind(target, [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); });
}
inline MotionHandle BindToSizeDelta(MotionBuilder<Vector2>&& builder, RectTransform* target) {
    return builder.Bind(target, [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });
}
inline MotionHandle BindToAlpha(MotionBuilder<float>&& builder, CanvasGroup* target) {
    return builder.Bind(target, [](CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}
inline MotionHandle BindToColor(MotionBuilder<Color>&& builder, Graphic* target) {
    return builder.Bind(target, [](Graphic& g, const Color& c) { g.SetColor(c); });
}
inline MotionHandle BindToColorA(MotionBuilder<float>&& builder, Graphic* target) {
    return builder.Bind(target, [](Graphic& g, const float& a) { g.SetAlpha(a); });
}
inline MotionHandle BindToFillAmount(MotionBuilder<float>&& builder, Image* target) {
    return builder.Bind(target, [](Image& i, const float& f) { i.SetFillAmount(f); });
}

}  // namespace engine
