#pragma once
// LunvikUtil: the publisher's platform information for builds distributed through its
// mini-game platforms: whether this build runs as a test application, and a user group for
// the player. Nothing here is saved, and start-up calls neither request (the loading
// sequence chooses the user group on its own); UserGroup is a separate value in memory.
//
// The ids come from the channel configuration's LunvikData (read once, on first use). Both
// requests go to the platform-information endpoint, a setting (SetEndpoint) that is empty
// unless a build sets one: with no endpoint, or one that is not https (plain http only to
// a loopback host), no request is made and the failure path is taken. Requests are GETs
// through WebRequestUtil with 3 attempts 3 s apart; the ids and the platform key are
// percent-encoded into the address. The answer is a JSON object whose integer member
// "data" carries the result; any other answer takes the failure path and is logged.
//
//   InitIsTest                    "getPlatformInfo?appId=&platform=&version=": IsTest is
//                                 "data" == 1. TestInited turns true on every outcome; a
//                                 failure leaves IsTest as it was.
//   RequestLunvikUserGroupConfig  waits (a frame at a time) for TestInited; with no app id or
//                                 no platform key UserGroup is 0 without a request; else
//                                 "getPlatformInfo2?appId=&platform=" and "data" selects the
//                                 allowed groups (1: 0,1,3; 2: 0; 3: 1; 4: 3; 5: 0,1; 6: 0,3;
//                                 7: 1,3; other: 2), one drawn uniformly. A failure gives 0.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "game/core/LunvikData.h"

namespace Korvo::Channel {
enum class E_PlatformType : int32_t;
}

class LunvikUtil {
public:
    LunvikUtil() = delete;

    static constexpr int32_t kMaxAttempts = 3;
    static constexpr float kRetrySeconds = 3.0F;

    // The endpoint's scheme, host and port (and any path prefix), e.g.
    // "https://platform.example.com:8443/". Empty: no requests.
    static const std::string& Endpoint();
    static void SetEndpoint(std::string endpoint);
    // Whether an endpoint may be asked: https, or http to 127.0.0.1, ::1 or localhost.
    static bool IsAllowedEndpoint(const std::string& endpoint);

    static const LunvikData* Data();
    static std::string IsTestAppId();
    static std::string UserGroupAppId();
    static std::string PlatformKey();
    static std::string PlatformKeyOf(Korvo::Channel::E_PlatformType platform);

    static bool TestInited() { return State().testInited; }
    static bool IsTest() { return State().isTest; }
    static int32_t UserGroup() { return State().userGroup; }
    static void SetUserGroup(int32_t value) { State().userGroup = value; }

    static void InitIsTest();
    static engine::Task<void> RequestLunvikUserGroupConfig();

    // The groups a "data" answer allows.
    static std::vector<int32_t> AllowedGroups(int64_t data);
    // The request address of `pathAndQuery` under the endpoint, or empty when not allowed.
    static std::string RequestUrl(const std::string& pathAndQuery);
    // The integer "data" of an answer; lang::FormatException when there is none.
    static int64_t ReadData(const std::string& body);

    // Back to the start state, the endpoint emptied (tests).
    static void ResetForTests();

private:
    struct StateData {
        std::shared_ptr<const LunvikData> data;
        bool dataRead = false;
        bool testInited = false;
        bool isTest = false;
        int32_t userGroup = -1;
        std::string endpoint;
    };
    static StateData& State();
};

// Scene components kept for publisher hooks: LunvikStart listens for OnOpenStartPage from
// its first frame to its destruction and does nothing with it; LunvikLoading does nothing.

class LunvikStart : public engine::MonoBehaviour {
public:
    LunvikStart() = default;
    LunvikStart(const LunvikStart& other)
        : engine::MonoBehaviour(other), teachOutState(other.teachOutState) {}

    int32_t teachOutState = 2;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnOpenStartPage() {}
    bool listening_ = false;
};

class LunvikLoading : public engine::MonoBehaviour {
public:
    LunvikLoading() = default;
    LunvikLoading(const LunvikLoading& other) : engine::MonoBehaviour(other) {}

    static void Init_Byte() {}
    static void Init_KuaiShou() {}
};
