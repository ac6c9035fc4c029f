#pragma once
// The controllers that hold a value the host sent until a listener takes it:
// invite code, client configuration, theme and the special values (attribution,
// client value, launch code).

#include <cstdint>
#include <string>
#include <string_view>

#include "channel/bridge/HostController.h"
#include "channel/bridge/HostListeners.h"
#include "lang/Trackable.h"

// "onInviteCode": the code is kept, and stays held even after a listener got it,
// so every later listener gets it too.
class InviteController : public HostController {
public:
    // Stores the listener; a held code goes to it at once (and stays held).
    void setInviteCodeListener(IInviteCodeListener* listener);

    bool pending = false;
    std::string code;

    void RegisterCallbacks() override;

private:
    void OnInviteCode(std::string param);
    lang::TrackedRef<IInviteCodeListener> listener_;
};

// "onCpClient": the value is held until a listener takes it.
class ConfigController : public HostController {
public:
    // Stores the listener; a held value goes to it at once and is no longer held.
    void SetConfigListener(IConfigListener* listener);

    bool pending = false;
    std::string value;

    void RegisterCallbacks() override;

private:
    void OnCpClient(std::string param);
    lang::TrackedRef<IConfigListener> listener_;
};

// "onTheme": on when the text is "#FF0000" in any letter case. Each theme
// callback sends the event "sdk_theme_stuff" {"step": "game_on" | "game_off"}.
class ThemeController : public HostController {
public:
    // Stores the listener; a held theme state goes to it at once and is no longer held.
    void SetThemeListener(IThemeListener* listener);

    bool on = false;
    bool pending = false;

    void RegisterCallbacks() override;

private:
    void OnTheme(std::string param);
    lang::TrackedRef<IThemeListener> listener_;
};

class SpecialController : public HostController {
public:
    // The host's attribution, asked for while none is known; the first non-empty
    // answer is kept and returned from then on.
    std::string Attribution();
    // The host's client value for `s`, asked for while none is known; the first
    // non-empty answer is kept and returned from then on, whatever `s`.
    std::string ClientValue(std::string_view s);
    void SetLogDebug(bool on);

    // The launch code of the host's app launch; held until a listener takes it.
    void OnLaunchApp(int32_t code);
    void SetLaunchAppListener(ILaunchAppListener* listener);

    std::string attribution;
    std::string clientValue;
    int32_t launchCode = 0;
    bool launchPending = false;

private:
    lang::TrackedRef<ILaunchAppListener> launchListener_;
};
