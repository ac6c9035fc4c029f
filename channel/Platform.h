#pragma once
// Platform: the facade through which the game reaches everything that depends on where it
// runs: advert adapters, stored settings, safe area, shortcuts, vibration, the application
// version and leaving the game. Creating a facade makes it the current platform
// (Platform::Instance(), the newest wins); OnRelease or destruction clears it.
//
// A facade creates its services once, when it is created, and owns them; the pointers it
// hands out live as long as the facade. The debug facade serves editor and debug builds;
// a host facade derives from this class the same way.

#include <functional>
#include <string>

#include "channel/E_PlatformType.h"
#include "library/InstanceClass.h"

namespace Korvo::Channel {

class RewardAdAdapter;
class InsertAdAdapter;
class PlayerPrefsSystem;
class SafeAreaSystem;
class ShortcutSystem;
class VibrationSystem;

class Platform : public Korvo::InstanceClass<Platform> {
public:
    ~Platform() override = default;

    virtual E_PlatformType Type() const = 0;
    virtual RewardAdAdapter* RewardAd() = 0;
    virtual InsertAdAdapter* InsertAd() = 0;
    // The application's version text as the engine reports it.
    virtual std::string version() const;
    // Invokes onComplete when given.
    virtual void Init(const std::function<void()>& onComplete);
    // Logs that this platform cannot leave the game; facades that can override it.
    virtual void ExitGame();
    virtual PlayerPrefsSystem* SaveSystem() = 0;
    virtual SafeAreaSystem* SafeArea() = 0;
    virtual ShortcutSystem* Shortcut() = 0;
    virtual VibrationSystem* Vibration() = 0;

protected:
    // Makes this the current platform; the first facade also registers the channel's
    // save-system and safe-area sources with the framework.
    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
};

}  // namespace Korvo::Channel
