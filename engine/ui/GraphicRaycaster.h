#pragma once
// GraphicRaycaster: the raycaster of a root canvas (put it on the canvas's
// object). It finds the canvas's registered graphics that are raycast targets,
// whose rectangle holds the pointer and whose filters let it through (see
// Graphic::Raycast), and reports them topmost first by drawing order: later in
// the hierarchy on top (a child above its parent, a later sibling above an
// earlier one), a nested canvas with overrideSorting by its own sort order. A
// raycaster on a nested canvas finds nothing: the root canvas's finds its
// graphics.

#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other)
        : BaseRaycaster(other), ignoreReversedGraphics(other.ignoreReversedGraphics) {}

    // Graphics facing away from the camera are not hit (true by default).
    bool ignoreReversedGraphics = true;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int32_t sortOrderPriority() const override;
    int32_t renderOrderPriority() const override;

    Canvas* canvas() const;

private:
    struct Hit {
        Graphic* graphic;
        int32_t pathBegin;  // the sibling indices from the canvas down to the graphic,
        int32_t pathSize;   // in paths_
        int32_t sortingOrder;
    };
    void AddHitIfValid(Graphic* g, const Vector2& point, Camera* cam);

    // Kept between casts for their capacity.
    std::vector<Hit> hits_;
    std::vector<int32_t> paths_;
};

}  // namespace engine
