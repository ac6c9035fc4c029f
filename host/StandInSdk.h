#pragma once
// StandInSdk: the host SDK that the game's bridge calls, played by the stand-in
// host. It registers the SDK's methods under the host class and method names the
// host was built with (the plain method names are their labels), and answers as
// a phone host would, without any network:
//   - init: remembers the receiver object and method the game named; every
//     callback goes there as {"method": name, "param": text} (nothing is sent
//     before init);
//   - rewarded video: hasVideoAd is true while one can be shown; showVideoAd
//     answers true and "plays": onVideoStart on the next frame,
//     onVideoComplete after videoFrames frames, onVideoClosed one frame later
//     (without the complete when videoCompletes is off); false while one plays;
//   - interstitial and splash: start on the next frame, closed after their frames;
//   - banner: onBannerStart / onBannerClosed on the next frame;
//   - logCommonEvent and logThirdEvent: one JSON line each to the log console
//     and to a JSON-lines file in the data directory;
//   - getInfoData: answers from a table (network state from the engine's
//     reachability, server time from the wall clock, device id from SystemInfo);
//   - the rest is recorded and answered with nothing or an empty text.
// Advert callbacks carry {"entry": place, "revenue": revenue}.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/StandInHost.h"

namespace host {

// The names the host was built with: its class and, for each plain method name, the
// name it has there.
struct SdkNames {
    std::string className;
    std::function<std::string(std::string_view plainName)> methodName;
};

struct SdkOptions {
    int videoFrames = 3;
    bool videoCompletes = true;
    bool videoReady = true;
    int interstitialFrames = 2;
    bool interstitialReady = true;
    int splashFrames = 2;
    bool splashReady = true;
    double revenue = 0.0;
    // Analytics lines: to the log console, and to this file (relative: inside the
    // engine's data directory; empty: no file).
    bool analyticsToLog = true;
    std::filesystem::path analyticsFile = "analytics.jsonl";
    // getInfoData answers that replace the built-in ones, by data key.
    std::map<std::string, std::string, std::less<>> infoData;
    // The answer of getCpClient.
    std::string cpClient;
};

class StandInSdk {
public:
    // Registers the SDK's methods on `host`, which keeps the SDK alive.
    static StandInSdk& Install(StandInHost& host, SdkNames names, SdkOptions options = {});

    StandInSdk(StandInHost& host, SdkNames names, SdkOptions options);
    ~StandInSdk();
    StandInSdk(const StandInSdk&) = delete;
    StandInSdk& operator=(const StandInSdk&) = delete;

    const std::string& className() const { return names_.className; }
    std::string MethodName(std::string_view plainName) const { return names_.methodName(plainName); }
    SdkOptions& options() { return options_; }

    // What init told the host: the receiver object and method (empty before init),
    // and the whole start message.
    bool initialized() const { return !receiverObject_.empty(); }
    const std::string& receiverObject() const { return receiverObject_; }
    const std::string& receiverMethod() const { return receiverMethod_; }
    const std::string& initMessage() const { return initMessage_; }

    // Sends the callback `method` with `param` to the game's receiver `frames`
    // frames from now (a warning and nothing before init).
    void SendCallback(std::string_view method, std::string_view param, int frames = 1);
    // The advert payload for a place.
    std::string AdPayload(std::string_view place) const;

    // The file analytics lines go to (empty: none).
    std::filesystem::path AnalyticsFilePath() const;
    bool videoPlaying() const;
    bool logDebug() const { return logDebug_; }

private:
    void Register(std::string_view plainName, HostHandler handler);
    void WriteAnalytics(const std::string& line);
    void CloseAnalyticsFile();
    std::string InfoData(std::string_view key) const;

    StandInHost& host_;
    SdkNames names_;
    SdkOptions options_;
    std::string receiverObject_;
    std::string receiverMethod_;
    std::string initMessage_;
    int64_t videoEndsAt_ = 0;         // host tick at which the playing video has closed
    int64_t interstitialEndsAt_ = 0;  // the same for an interstitial
    bool logDebug_ = false;
    bool analyticsFileFailed_ = false;
    int analyticsFd_ = -1;                    // the analytics file, kept open between lines
    std::filesystem::path analyticsOpenPath_;  // the path it was opened at
};

}  // namespace host
