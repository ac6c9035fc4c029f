#pragma once
// Graphic: the base of drawn UI elements (images, texts): a colour and whether
// the element takes part in pointer ray casts. State only.

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Graphic : public MonoBehaviour {
public:
    // The vertex colour (white by default); its alpha is the element's alpha.
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float alpha() const { return color_.a; }
    void SetAlpha(float value) { color_.a = value; }
    // Whether pointer ray casts can hit this element (true by default).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
};

}  // namespace engine
