#pragma once
// ControllerRegistry: makes the host controllers and starts the bridge. Start
// derives the host's names from the application id, makes the twelve
// controllers, lets each attach the shared dispatcher and register its
// callbacks, and sends the host "init"; it does so once. The first use of the
// registry makes sure the callback receiver object exists.
//
// Main thread only; the registry lives for the process (ResetForTests).

#include <memory>
#include <string>
#include <string_view>

#include "lang/Dictionary.h"

class HostController;
class VideoAdController;
class InterstitialController;
class UserInfoController;
class GameToolController;
class EventsController;
class SpecialController;
class InviteController;
class BannerController;
class SplashController;
class ThemeController;
class ConfigController;

class ControllerRegistryBase {
public:
    virtual ~ControllerRegistryBase() = default;

protected:
    // Makes sure the callback receiver exists (HostCallbackReceiver::EnsureExists).
    ControllerRegistryBase();
};

class ControllerRegistry : public ControllerRegistryBase {
public:
    // The registry, made on first use.
    static ControllerRegistry& Instance();

    // Starts the bridge once with the application id `seed`: derives the class
    // and method names, makes the controllers ("a2g", "invite", "video",
    // "interstitial", "userInfo", "gameTool", "events", "special", "banner",
    // "splash", "config", "theme"), attaches and registers each in that order,
    // calls the host's "init" and marks the registry started. Later calls return.
    // A failing host call passes to the caller and leaves the registry not
    // started; a later Start tries the "init" again without registering the
    // callbacks a second time.
    void Start(std::string_view seed);
    // Start when not yet started; returns the host class name in use.
    std::string IntegrationNotes(std::string_view seed);
    bool started() const { return started_; }

    // The controller made under `name`, made now when it is a known name; null
    // (and nothing stored) for any other name. "a2g" is the shared message controller.
    HostController* GetOrCreate(std::string_view name);
    HostController* Get(std::string_view name);
    // The controllers in the order they were made.
    const lang::Dictionary<std::string, std::shared_ptr<HostController>>& controllers() const {
        return controllers_;
    }

    // Typed getters: the controller of that name when it is of that type, else null.
    VideoAdController* Video();
    InterstitialController* Interstitial();
    UserInfoController* UserInfo();
    GameToolController* GameTool();
    EventsController* Events();
    SpecialController* Special();
    InviteController* Invite();
    BannerController* Banner();
    SplashController* Splash();
    ThemeController* Theme();
    ConfigController* Config();

    // Forgets the whole bridge state: registry, shared dispatcher and message
    // controller, HostBridge, HostNameTable and the receiver instance (tests).
    static void ResetForTests();

private:
    ControllerRegistry() = default;
    template <class C>
    C* Typed(std::string_view name);

    bool started_ = false;
    bool callbacksRegistered_ = false;
    lang::Dictionary<std::string, std::shared_ptr<HostController>> controllers_;
};
