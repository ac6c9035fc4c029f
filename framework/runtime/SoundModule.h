#pragma once
// SoundModule: the game module that plays sound effects and background music
// and keeps the sound and music switches. The game instance adds it second,
// after the game system module.

#include "framework/runtime/BaseGameModule.h"

class SoundModule : public BaseGameModule<SoundModule> {
public:
    void InitGameModule() override {}
    void ReleaseGameModule() override {}
};
