#pragma once
// IUpdate: an updater of the game instance's update processor, which passes it
// the frame time while it is enabled.

class IUpdate {
public:
    virtual ~IUpdate() = default;
    // Whether the processor calls OnUpdate this frame.
    virtual bool Enabled() const = 0;
    // One frame of `delta` seconds.
    virtual void OnUpdate(float delta) = 0;
};
