#pragma once
// ActorCmpt<TActor>: a plain actor component that knows its owner as a TActor.

#include "framework/runtime/Actor.h"
#include "framework/runtime/KorvoCmpt.h"

template <class TActor>
class ActorCmpt : public KorvoCmpt<Actor> {
public:
    ActorCmpt() = default;
    ActorCmpt(const ActorCmpt& other) : KorvoCmpt<Actor>(other) {}

    // The owner, when it is a TActor (null before init-begin). The owner outlives
    // the component: it owns it.
    TActor* Owner() const { return _owner; }

protected:
    // Stores the owner when it is of the expected type; otherwise stores nothing.
    void OnInitBegin(Actor* owner) override {
        if (auto* typed = dynamic_cast<TActor*>(owner)) _owner = typed;
    }

private:
    TActor* _owner = nullptr;
};
