#pragma once
// KorvoPointerInputModule: the game's UI input module, the standard one with a
// second processing pass in the same update: code that changes the UI while
// events are handled sets `again`, and the module updates its input state and
// processes once more. Nothing in the framework sets it.

#include "engine/input/PointerInputModule.h"

class KorvoPointerInputModule : public engine::StandaloneInputModule {
public:
    KorvoPointerInputModule() = default;
    KorvoPointerInputModule(const KorvoPointerInputModule& other) : engine::StandaloneInputModule(other) {}

    // Set during processing to have the module process once more in this update.
    static inline bool again = false;

    void Process() override;
};
