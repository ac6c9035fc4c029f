#pragma once
// Home-screen shortcuts. Each question is answered through a callback with a flag, possibly
// later. The base answers for a platform without shortcuts: not supported, one exists
// already, none can be made; the debug form answers as a platform that has them would.

#include "lang/Delegate.h"

namespace Korvo::Channel {

class ShortcutSystem {
public:
    virtual ~ShortcutSystem() = default;
    virtual void IsSupport(const lang::Action<bool>& callback);
    virtual void ShortcutExist(const lang::Action<bool>& callback);
    virtual void CreateShortcut(const lang::Action<bool>& callback);
};

// Supported at once; no shortcut exists (after 0.2 s of engine time); making one succeeds
// (after 0.5 s).
class DebugShortcut : public ShortcutSystem {
public:
    void IsSupport(const lang::Action<bool>& callback) override;
    void ShortcutExist(const lang::Action<bool>& callback) override;
    void CreateShortcut(const lang::Action<bool>& callback) override;
};

}  // namespace Korvo::Channel
