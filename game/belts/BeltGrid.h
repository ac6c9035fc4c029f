#pragma once
// BeltGrid: one square cell of the conveyor belt's closed ring. It knows the next and the
// previous cell of the ring, may hold one gate (its configuration and the gate's animated
// picture), and knows the container heading to it or standing on it. Its first child is the
// placement tip shown while a gate is dragged.

#include <memory>

#include "config/gen/Gear.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "lang/Delegate.h"

namespace TransmissionBelt {

class CargoContainerMover;
namespace Gate {
class GateSpine;
}

class BeltGrid : public engine::MonoBehaviour {
public:
    using GatePtr = std::shared_ptr<const cfg::GateConfig>;

    BeltGrid() = default;
    // A copy keeps the authored ring links and tip colours.
    BeltGrid(const BeltGrid& other)
        : engine::MonoBehaviour(other),
          Next(other.Next),
          Last(other.Last),
          tip(other.tip),
          tipColor(other.tipColor),
          redColor(other.redColor) {}

    engine::Ref<BeltGrid> Next;
    engine::Ref<BeltGrid> Last;
    lang::Action<BeltGrid*, GatePtr> onPlaceGate;
    lang::Action<BeltGrid*> onRemoveGate;
    int index = 0;
    engine::Ref<Gate::GateSpine> gate;
    engine::Ref<engine::GameObject> tip;
    engine::Color tipColor{0.1882818F, 1.0F, 0.0F, 0.4901961F};
    engine::Color redColor{1.0F, 0.3051256F, 0.0F, 0.4901961F};

    const GatePtr& gateConfig() const { return _gateConfig; }
    // Stores the gate, drops the old picture, and loads the new one (a missing template
    // warns "传送门预制件没有配置" and leaves the cell without a picture; the gate still
    // counts as placed). onPlaceGate is told at once, before the picture arrives; clearing
    // tells onRemoveGate.
    void SetGateConfig(GatePtr value);

    CargoContainerMover* CurrentMover() const;
    void SetCurrentMover(CargoContainerMover* mover);

    // The cell's 2D box, taken once from its collider (error "BeltGrid 的 SpriteRenderer =
    // null" and empty bounds without one).
    engine::Bounds bounds();
    // The middle of the cell's top edge.
    engine::Vector3 TopPos();

    void PlayAnima();
    void SetTip(bool open);
    void SetTipColor();
    void SetHoverColor();

    void OnEnable() override;

private:
    void OnGateLoaded(const GatePtr& requested, engine::GameObject* prefab);
    void PaintTip(const engine::Color& color);

    GatePtr _gateConfig;
    engine::Ref<CargoContainerMover> _mover;
    engine::Bounds _bounds;
};

}  // namespace TransmissionBelt
