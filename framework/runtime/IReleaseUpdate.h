#pragma once
// IReleaseUpdate: what the world drives each frame and releases at the end of a
// frame (Actor is the implementation). The world's frame call is OnWorldUpdate,
// so that an actor's own OnUpdate hook stays its own.

class IReleaseUpdate {
public:
    virtual ~IReleaseUpdate() = default;
    // True once the updater is to leave the world; setting it true starts its release.
    virtual bool ReleaseTag() const = 0;
    virtual void SetReleaseTag(bool value) = 0;
    // One world frame of `delta` seconds of scaled world time.
    virtual void OnWorldUpdate(float delta) = 0;
    // The final release, called once by the world when it drops the updater.
    virtual void OnReleaseUpdater() = 0;
};
