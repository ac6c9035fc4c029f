#pragma once
// UIModule: the game module that owns the interface: the page root and its
// layer roots, the registry of open and cached pages, and page opening and
// closing by page type. The game instance adds it third, after the game system
// and sound modules.

#include "framework/runtime/BaseGameModule.h"

class UIModule : public BaseGameModule<UIModule> {
public:
    void InitGameModule() override {}
    void ReleaseGameModule() override {}
};
