/*
 * Passes values from the host to listeners that may be set before or after the value arrives. A
 * callback stores the value and gives it to the current listener, or sets a pending flag when
 * there is none; the matching setter then delivers what is pending. RegisterCallbacks ties the
 * invite, config and theme callbacks to host names, while OnLaunchApp is called directly.
 * Attribution and ClientValue instead ask the host on demand and cache the answer.
 */
#include "channel/bridge/ValueControllers.h"

#include "channel/bridge/BridgeNames.h"
#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/HostBridge.h"
#include "channel/bridge/HostLog.h"
#include "channel/bridge/InfoControllers.h"
#include "lang/Format.h"
#include "lang/Text16.h"

using Callbacks = Game_Android2Game_FuncName;

// ---- invite ----

void InviteController::setInviteCodeListener(IInviteCodeListener* listener) {
    listener_ = listener;
    // Unlike the other setters this leaves pending set, so a code that arrived without a listener
    // goes to each listener set afterwards, until a callback finds a listener and clears the flag.
    if (pending && listener) listener->OnInviteCode(code);
}

void InviteController::RegisterCallbacks() {
    Listen(Callbacks::onInviteCode, &InviteController::OnInviteCode);
}

void InviteController::OnInviteCode(std::string param) {
    // Only the latest code is kept: a second one arriving before any listener replaces the first.
    code = param;
    if (IInviteCodeListener* listener = listener_.Get()) {
        listener->OnInviteCode(code);
        pending = false;
    } else {
        pending = true;
    }
}

// ---- config ----

void ConfigController::SetConfigListener(IConfigListener* listener) {
    listener_ = listener;
    // Setting null detaches the listener and leaves a pending value held for the next one.
    if (pending && listener) {
        listener->OnValue(value);
        pending = false;
    }
}

void ConfigController::RegisterCallbacks() {
    Listen(Callbacks::onCpClient, &ConfigController::OnCpClient);
}

void ConfigController::OnCpClient(std::string param) {
    HostLog::WriteArgs(Callbacks::onCpClient, param);
    value = param;
    if (IConfigListener* listener = listener_.Get()) {
        listener->OnValue(value);
        pending = false;
    } else {
        pending = true;
    }
}

// ---- theme ----

void ThemeController::SetThemeListener(IThemeListener* listener) {
    listener_ = listener;
    if (pending && listener) {
        listener->OnTheme(on);
        pending = false;
    }
}

void ThemeController::RegisterCallbacks() {
    Listen(Callbacks::onTheme, &ThemeController::OnTheme);
}

void ThemeController::OnTheme(std::string param) {
    HostLog::WriteArgs(Callbacks::onTheme, param);
    // "#ff0000" also turns the theme on; any other text, an empty one included, turns it off.
    on = lang::ToUpperInvariant(param) == "#FF0000";
    HostEventParams properties;
    properties.Set("step", std::string(on ? "game_on" : "game_off"));
    // The event goes out once per callback, with or without a listener, and a later delivery by
    // SetThemeListener sends none. Without an events controller it is skipped.
    if (EventsController* events = ControllerRegistry::Instance().Events())
        events->LogEvent("sdk_theme_stuff", &properties);
    if (IThemeListener* listener = listener_.Get()) {
        listener->OnTheme(on);
        pending = false;
    } else {
        pending = true;
    }
}

// ---- special ----

std::string SpecialController::Attribution() {
    if (attribution.empty()) {
        std::string answer = HostBridge::GetInfoData(Game_Game2Android_FuncName::attribution);
        // An empty answer is not cached, so the next call asks the host again.
        if (answer.empty()) return answer;
        attribution = std::move(answer);
    }
    return attribution;
}

std::string SpecialController::ClientValue(std::string_view s) {
    if (clientValue.empty()) {
        std::string answer = HostBridge::GetCpClient(s);
        if (answer.empty()) return answer;
        clientValue = std::move(answer);
    }
    return clientValue;
}

void SpecialController::SetLogDebug(bool on) {
    HostBridge::SetLogDebug(on);
}

void SpecialController::OnLaunchApp(int32_t code) {
    HostLog::Write(lang::Format("onLaunchAppCallBack args:{0}", code));
    if (ILaunchAppListener* listener = launchListener_.Get()) {
        listener->OnLaunchApp(code);
        launchPending = false;
    } else {
        // The code is stored only when nobody takes it, so after a direct delivery launchCode
        // still has its earlier value.
        launchCode = code;
        launchPending = true;
    }
}

void SpecialController::SetLaunchAppListener(ILaunchAppListener* listener) {
    launchListener_ = listener;
    // The flag decides, not the code: launchCode starts at 0, which could not be told from a
    // received 0.
    if (launchPending && listener) {
        listener->OnLaunchApp(launchCode);
        launchPending = false;
    }
}
