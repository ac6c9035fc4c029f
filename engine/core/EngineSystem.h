#pragma once
// EngineSystem: how other engine groups (input and UI events, physics, tweens,
// animation, audio, rendering data) join the frame without touching the frame
// loop. A system overrides the phases it needs; Engine::AddSystem registers it.
//
// Phases within Engine::Step (see Engine.h for the whole frame):
//   OnFrameStart   after main-thread work; queued input and pointer events;
//   OnFixedStep    each fixed step, after the behaviours' FixedUpdate: step the
//                  physics world and deliver trigger and collision callbacks
//                  (routines waiting for the fixed step resume after it);
//   OnAfterUpdate  after Update, routines and delayed calls;
//   OnLateUpdate   after the behaviours' LateUpdate;
//   OnEndOfFrame   before end-of-frame routines and the destroy sweep.
// Within a phase, systems run by ascending order, then registration order. An
// exception from a phase is logged and the frame goes on.

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void OnFrameStart() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnEndOfFrame() {}

    // Called by Engine::Reset after every object has been destroyed, just
    // before the system is removed and deleted.
    virtual void OnEngineReset() {}
};

}  // namespace engine
