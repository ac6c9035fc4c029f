#include "channel/bridge/ControllerRegistry.h"

#include <array>

#include "channel/bridge/AdControllers.h"
#include "channel/bridge/BridgeNames.h"
#include "channel/bridge/HostBridge.h"
#include "channel/bridge/HostCallbackReceiver.h"
#include "channel/bridge/HostMessageController.h"
#include "channel/bridge/HostNameTable.h"
#include "channel/bridge/InfoControllers.h"
#include "channel/bridge/ValueControllers.h"

using Ctrl = GameAllCtrlName;

namespace {

std::unique_ptr<ControllerRegistry>& Slot() {
    static std::unique_ptr<ControllerRegistry> registry;
    return registry;
}

constexpr std::array<std::string_view, 12> kStartOrder = {
    Ctrl::a2g,    Ctrl::invite,  Ctrl::video,  Ctrl::interstitial, Ctrl::userInfo, Ctrl::gameTool,
    Ctrl::events, Ctrl::special, Ctrl::banner, Ctrl::splash,       Ctrl::config,   Ctrl::theme};

std::shared_ptr<HostController> Make(std::string_view name) {
    if (name == Ctrl::a2g) return HostMessageController::Shared();
    if (name == Ctrl::invite) return std::make_shared<InviteController>();
    if (name == Ctrl::video) return std::make_shared<VideoAdController>();
    if (name == Ctrl::interstitial) return std::make_shared<InterstitialController>();
    if (name == Ctrl::userInfo) return std::make_shared<UserInfoController>();
    if (name == Ctrl::gameTool) return std::make_shared<GameToolController>();
    if (name == Ctrl::events) return std::make_shared<EventsController>();
    if (name == Ctrl::special) return std::make_shared<SpecialController>();
    if (name == Ctrl::banner) return std::make_shared<BannerController>();
    if (name == Ctrl::splash) return std::make_shared<SplashController>();
    if (name == Ctrl::theme) return std::make_shared<ThemeController>();
    if (name == Ctrl::config) return std::make_shared<ConfigController>();
    return nullptr;
}

}  // namespace

ControllerRegistryBase::ControllerRegistryBase() {
    HostCallbackReceiver::EnsureExists();
}

ControllerRegistry& ControllerRegistry::Instance() {
    auto& registry = Slot();
    if (!registry) registry.reset(new ControllerRegistry());
    return *registry;
}

void ControllerRegistry::Start(std::string_view seed) {
    if (started_) return;
    HostBridge::DeriveClassName(seed);
    if (!callbacksRegistered_) {
        for (std::string_view name : kStartOrder)
            GetOrCreate(name);
        for (const auto& [name, controller] : controllers_)
            controller->create();
        callbacksRegistered_ = true;
    }
    HostBridge::Init();
    started_ = true;
}

std::string ControllerRegistry::IntegrationNotes(std::string_view seed) {
    if (!started_) Start(seed);
    return HostBridge::Instance().className;
}

HostController* ControllerRegistry::GetOrCreate(std::string_view name) {
    const std::string key(name);
    if (const auto* existing = controllers_.Find(key)) return existing->get();
    std::shared_ptr<HostController> controller = Make(name);
    if (!controller) return nullptr;
    controller->Name = key;
    controllers_.Set(key, controller);
    return controller.get();
}

HostController* ControllerRegistry::Get(std::string_view name) {
    if (const auto* existing = controllers_.Find(std::string(name))) return existing->get();
    return GetOrCreate(name);
}

template <class C>
C* ControllerRegistry::Typed(std::string_view name) {
    return dynamic_cast<C*>(Get(name));
}

VideoAdController* ControllerRegistry::Video() {
    return Typed<VideoAdController>(Ctrl::video);
}
InterstitialController* ControllerRegistry::Interstitial() {
    return Typed<InterstitialController>(Ctrl::interstitial);
}
UserInfoController* ControllerRegistry::UserInfo() {
    return Typed<UserInfoController>(Ctrl::userInfo);
}
GameToolController* ControllerRegistry::GameTool() {
    return Typed<GameToolController>(Ctrl::gameTool);
}
EventsController* ControllerRegistry::Events() {
    return Typed<EventsController>(Ctrl::events);
}
SpecialController* ControllerRegistry::Special() {
    return Typed<SpecialController>(Ctrl::special);
}
InviteController* ControllerRegistry::Invite() {
    return Typed<InviteController>(Ctrl::invite);
}
BannerController* ControllerRegistry::Banner() {
    return Typed<BannerController>(Ctrl::banner);
}
SplashController* ControllerRegistry::Splash() {
    return Typed<SplashController>(Ctrl::splash);
}
ThemeController* ControllerRegistry::Theme() {
    return Typed<ThemeController>(Ctrl::theme);
}
ConfigController* ControllerRegistry::Config() {
    return Typed<ConfigController>(Ctrl::config);
}

void ControllerRegistry::ResetForTests() {
    Slot().reset();
    HostCallbackDispatcher::Reset();
    HostMessageController::ResetSharedForTests();
    HostBridge::ResetInstanceForTests();
    HostNameTable::ResetInstanceForTests();
    HostCallbackReceiver::ResetInstanceForTests();
}
