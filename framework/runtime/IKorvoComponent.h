#pragma once
// IKorvoComponent<TOwner>: the four calls an actor makes on each of its
// components: three initialisation phases (every component finishes a phase
// before any starts the next) and the release.

template <class TOwner>
class IKorvoComponent {
public:
    virtual ~IKorvoComponent() = default;
    // Phase 1: bind to the owner.
    virtual void InitBeginComponent_CallByActor(TOwner* owner) = 0;
    // Phase 2.
    virtual void InitComponent_CallByActor() = 0;
    // Phase 3.
    virtual void InitEndComponent_CallByActor() = 0;
    virtual void ReleaseComponent_CallByActor() = 0;
};
