#pragma once
// Combinators of routines (engine::Routine coroutines run by a script component).

#include "engine/core/Routine.h"
#include "lang/Delegate.h"

namespace Korvo {

class Enumerator {
public:
    Enumerator() = delete;

    // A routine that runs `enumerator` as a nested routine to its end, then calls
    // onComplete once and ends. An empty onComplete raises NullReferenceException
    // inside the routine at that point.
    static engine::Routine Then(engine::Routine enumerator, lang::Action<> onComplete) {
        co_await std::move(enumerator);
        onComplete.Invoke();
    }

    // The two routines one after the other as one routine: all of `self`, then all of `other`.
    static engine::Routine Add(engine::Routine self, engine::Routine other) {
        co_await std::move(self);
        co_await std::move(other);
    }
};

}  // namespace Korvo
