#pragma once
// KorvoCmpt<TOwner>: a plain (non-engine) actor component. It is enabled while
// running, enabled and initialised; init-begin turns all three on, release
// turns running and initialised off (the enabled flag keeps its value).
//
// Plain components are owned by their actor (usually as members) and listed in
// the actor's component list from its OnInit. A component that also implements
// IUpdate resolves Enabled to this one:
//   bool Enabled() const override { return KorvoCmpt<Actor>::Enabled(); }

#include "framework/runtime/IKorvoComponent.h"

template <class TOwner>
class KorvoCmpt : public IKorvoComponent<TOwner> {
public:
    KorvoCmpt() = default;
    // A copy (of a template's actor) starts uninitialised.
    KorvoCmpt(const KorvoCmpt&) : KorvoCmpt() {}
    KorvoCmpt& operator=(const KorvoCmpt&) = delete;

    void InitBeginComponent_CallByActor(TOwner* owner) override {
        _running = true;
        _enabled = true;
        _inited = true;
        OnInitBegin(owner);
    }
    void InitComponent_CallByActor() override { OnInit(); }
    void InitEndComponent_CallByActor() override { OnInitEnd(); }
    void ReleaseComponent_CallByActor() override {
        OnRelease();
        _inited = false;
        _running = false;
    }

    virtual bool Enabled() const { return _running && _enabled && _inited; }
    void SetEnabled(bool value) { _enabled = value; }
    bool Running() const { return _running; }
    void SetRunning(bool value) { _running = value; }
    bool Inited() const { return _inited; }

protected:
    virtual void OnInitBegin(TOwner* owner) { (void)owner; }
    virtual void OnInit() {}
    virtual void OnInitEnd() {}
    virtual void OnRelease() {}

private:
    bool _enabled = false;
    bool _inited = false;
    bool _running = false;
};
