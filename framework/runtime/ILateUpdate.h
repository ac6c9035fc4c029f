#pragma once
// ILateUpdate: an updater of the late pass of an update processor, which runs
// after every update of the frame.

class ILateUpdate {
public:
    virtual ~ILateUpdate() = default;
    // Whether the processor calls OnLateUpdate this frame.
    virtual bool Enabled() const = 0;
    // The late part of one frame of `delta` seconds.
    virtual void OnLateUpdate(float delta) = 0;
};
