#include "host/StandInSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/LogConsole.h"
#include "engine/interop/HostException.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "lang/DateTime.h"

namespace host {

using engine::interop::HostException;
using nlohmann::json;

namespace {

// Argument `index` of the call; HostException when the caller passed fewer.
const HostValue& Arg(const HostCall& call, std::size_t index) {
    // Handlers read their arguments through here, so a call with too few fails with BadSignature
    // instead of reading past the end.
    if (index >= call.args.size())
        throw HostException(HostException::Reason::BadSignature,
                            "host method " + std::string(call.methodName) + " needs more arguments");
    return call.args[index];
}

// Turns the parser's exception into a HostException that names the host method, so the caller sees
// which call carried the bad text.
json ParseJson(const HostCall& call, const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw HostException(HostException::Reason::HostFailure,
                            "host method " + std::string(call.methodName) + ": not JSON: " + e.what());
    }
}

}  // namespace

StandInSdk& StandInSdk::Install(StandInHost& host, SdkNames names, SdkOptions options) {
    auto sdk = std::make_shared<StandInSdk>(host, std::move(names), std::move(options));
    // The registered handlers capture the SDK's address, so it has to live as long as the host
    // that holds them. The returned reference is valid for the same time.
    host.Keep(sdk);
    return *sdk;
}

StandInSdk::StandInSdk(StandInHost& host, SdkNames names, SdkOptions options)
    : host_(host), names_(std::move(names)), options_(std::move(options)) {
    // Without a naming function the plain names are used unchanged. This has to be set before the
    // first Register below, which calls it.
    if (!names_.methodName) names_.methodName = [](std::string_view plain) { return std::string(plain); };

    Register("init", [this](const HostCall& call) {
        const std::string& text = Arg(call, 0).AsText();
        json message = ParseJson(call, text);
        // Everything is checked before anything is stored, so a rejected init leaves an earlier
        // receiver in place. An empty api_name passes the check, yet initialized() stays false.
        if (!message.is_object() || !message.contains("api_name") || !message["api_name"].is_string() ||
            !message.contains("api_method") || !message["api_method"].is_string())
            throw HostException(HostException::Reason::HostFailure,
                                "host init: api_name and api_method missing");
        receiverObject_ = message["api_name"].get<std::string>();
        receiverMethod_ = message["api_method"].get<std::string>();
        initMessage_ = text;
        engine::Debug::Log("[host] init from " + message.value("engine", std::string("?")) + " " +
                           message.value("engine_ver", std::string("?")) + ", callbacks to " +
                           receiverObject_);
        return HostValue();
    });
    Register("allOneMethod", [](const HostCall&) { return HostValue(std::string()); });

    // Rewarded video.
    Register("videoBtnExposure", [](const HostCall&) { return HostValue(); });
    Register("hasVideoAd",
             [this](const HostCall&) { return HostValue(options_.videoReady && !videoPlaying()); });
    Register("showVideoAd", [this](const HostCall& call) {
        const std::string& place = Arg(call, 0).AsText();
        // Init is required here because the callbacks would have no receiver; hasVideoAd does not
        // look at it.
        if (!options_.videoReady || videoPlaying() || !initialized()) return HostValue(false);
        const int frames = std::max(options_.videoFrames, 1);
        const std::string payload = AdPayload(place);
        // With videoFrames 3 and a call at tick 10, start is due at tick 11, complete at 13 and
        // closed at 14. With videoFrames 1, start and complete share tick 11 and keep this order.
        SendCallback("onVideoStart", payload, 1);
        if (options_.videoCompletes) SendCallback("onVideoComplete", payload, frames);
        SendCallback("onVideoClosed", payload, frames + 1);
        // The same tick as onVideoClosed: 14 in the example. OnFrame advances the tick before it
        // sends, so videoPlaying() is already false when that callback goes out.
        videoEndsAt_ = host_.tick() + frames + 1;
        return HostValue(true);
    });

    // Interstitial.
    Register("hasInterstitialAd", [this](const HostCall&) {
        return HostValue(options_.interstitialReady && host_.tick() >= interstitialEndsAt_);
    });
    Register("showInterstitialAd", [this](const HostCall& call) {
        const std::string& place = Arg(call, 0).AsText();
        if (!options_.interstitialReady || host_.tick() < interstitialEndsAt_ || !initialized())
            return HostValue(false);
        const int frames = std::max(options_.interstitialFrames, 1);
        const std::string payload = AdPayload(place);
        SendCallback("onInterstitialStart", payload, 1);
        // Closed comes on the last frame itself, not one later as for video: with
        // interstitialFrames 2 and a call at tick 10, start is due at 11, closed at 12, and
        // another can be shown from tick 12.
        SendCallback("onInterstitialClosed", payload, frames);
        interstitialEndsAt_ = host_.tick() + frames;
        return HostValue(true);
    });

    // Banner and splash.
    Register("showBannerAd", [this](const HostCall& call) {
        // The values are not used; reading them makes a call with missing arguments fail.
        Arg(call, 0).AsInt();
        Arg(call, 1).AsInt();
        Arg(call, 2).AsInt();
        SendCallback("onBannerStart", AdPayload("banner"), 1);
        return HostValue();
    });
    Register("closeBannerAd", [this](const HostCall& call) {
        Arg(call, 0).AsInt();
        SendCallback("onBannerClosed", AdPayload("banner"), 1);
        return HostValue();
    });
    Register("splashAdCtrl", [](const HostCall& call) {
        Arg(call, 0).AsBool();
        return HostValue();
    });
    Register("splashAdCustomCtrl", [](const HostCall& call) {
        Arg(call, 0).AsBool();
        return HostValue();
    });
    Register("hasSplashAd", [this](const HostCall&) { return HostValue(options_.splashReady); });
    Register("showSplashAd", [this](const HostCall& call) {
        const std::string& place = Arg(call, 0).AsText();
        // No end tick is kept for splash adverts, so a second call is accepted while the first is
        // still waiting for its closed callback.
        if (!options_.splashReady || !initialized()) return HostValue(false);
        const std::string payload = AdPayload(place);
        SendCallback("onSplashStart", payload, 1);
        SendCallback("onSplashClosed", payload, std::max(options_.splashFrames, 1));
        return HostValue(true);
    });

    // Analytics.
    Register("logCommonEvent", [this](const HostCall& call) {
        // Parsing and dumping again rejects text that is not JSON and drops line breaks between
        // tokens, which keeps each event on one line of the file.
        WriteAnalytics(ParseJson(call, Arg(call, 0).AsText()).dump());
        return HostValue();
    });
    Register("logThirdEvent", [this](const HostCall& call) {
        json line = json::object();
        line["third_party"] = Arg(call, 0).AsInt();
        line["event_name"] = Arg(call, 1).AsText();
        // Parsed so that the properties nest as JSON rather than as quoted text: 3, "buy" and
        // {"n":1} give {"event_name":"buy","properties":{"n":1},"third_party":3}.
        line["properties"] = ParseJson(call, Arg(call, 2).AsText());
        WriteAnalytics(line.dump());
        return HostValue();
    });

    // Information and tools.
    Register("getInfoData",
             [this](const HostCall& call) { return HostValue(InfoData(Arg(call, 0).AsText())); });
    Register("getCpClient", [this](const HostCall& call) {
        Arg(call, 0).AsText();
        return HostValue(options_.cpClient);
    });
    Register("setLogDebug", [this](const HostCall& call) {
        logDebug_ = Arg(call, 0).AsBool();
        return HostValue();
    });
    Register("showWebPage", [](const HostCall& call) {
        engine::Application::OpenURL(Arg(call, 0).AsText());  // recorded, never opened
        return HostValue();
    });
    Register("showAppInPlay", [](const HostCall& call) {
        engine::Debug::Log("[host] store page asked for: " + Arg(call, 0).AsText());
        return HostValue();
    });
    Register("showMediationDebugger", [](const HostCall&) {
        engine::Debug::Log("[host] mediation debugger asked for");
        return HostValue();
    });
}

// The host finds the method by its mapped name, while scripts and records use the plain name as
// label, so they do not depend on the mapping.
void StandInSdk::Register(std::string_view plainName, HostHandler handler) {
    host_.Register(names_.className, names_.methodName(plainName), std::move(handler),
                   std::string(plainName));
}

bool StandInSdk::videoPlaying() const {
    // The end tick itself no longer counts as playing.
    return host_.tick() < videoEndsAt_;
}

std::string StandInSdk::AdPayload(std::string_view place) const {
    json payload = json::object();
    payload["entry"] = std::string(place);
    payload["revenue"] = options_.revenue;
    return payload.dump();
}

void StandInSdk::SendCallback(std::string_view method, std::string_view param, int frames) {
    if (!initialized()) {
        engine::Debug::LogWarning("[host] callback " + std::string(method) +
                                  " not sent: the game has not called init");
        return;
    }
    json envelope = json::object();
    envelope["method"] = std::string(method);
    // The param stays a string inside the envelope, so an advert payload is JSON text within JSON
    // text and the receiver has to parse twice.
    envelope["param"] = std::string(param);
    // The receiver is copied in now; a later init does not redirect callbacks already queued.
    host_.SendLater(frames, receiverObject_, receiverMethod_, envelope.dump());
}

std::filesystem::path StandInSdk::AnalyticsFilePath() const {
    if (options_.analyticsFile.empty()) return {};
    if (options_.analyticsFile.is_absolute()) return options_.analyticsFile;
    return engine::Application::persistentDataPath() / options_.analyticsFile;
}

StandInSdk::~StandInSdk() {
    CloseAnalyticsFile();
}

// May be called with no file open; the reset to -1 keeps the descriptor from being closed twice.
void StandInSdk::CloseAnalyticsFile() {
    if (analyticsFd_ >= 0) ::close(analyticsFd_);
    analyticsFd_ = -1;
    analyticsOpenPath_.clear();
}

// The file is opened once and kept: each line goes to the system in one append of its own (no
// buffer here, so nothing waits to be written at exit). It is opened anew when the path changes
// (another data directory or file name) or when the kept file was removed meanwhile, so that
// the line reaches the file the path names, as it did when each line opened it.
void StandInSdk::WriteAnalytics(const std::string& line) {
    if (options_.analyticsToLog) engine::Debug::Log("[analytics] " + line);
    // The option can change between calls through options(), so clearing the file name also lets
    // go of a file opened earlier.
    if (options_.analyticsFile.empty()) {
        CloseAnalyticsFile();
        return;
    }
    // Built without creating the data directory, since this runs for every line and is needed only
    // for the comparison below.
    std::filesystem::path path = options_.analyticsFile.is_absolute()
                                     ? options_.analyticsFile
                                     : engine::Application::PersistentDataPathUnmade() / options_.analyticsFile;
    if (analyticsFd_ >= 0) {
        struct stat st {};
        // A link count of zero means the file was deleted while open; writes would still succeed
        // but reach no named file.
        if (path != analyticsOpenPath_ || ::fstat(analyticsFd_, &st) != 0 || st.st_nlink == 0)
            CloseAnalyticsFile();
    }
    if (analyticsFd_ < 0) {
        if (!options_.analyticsFile.is_absolute()) path = AnalyticsFilePath();  // makes the data directory
        // A failure here needs no handling of its own, because the open below then fails and leads
        // to the warning.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        // O_APPEND puts each write at the current end of the file, even if something else has
        // added to it; O_CLOEXEC keeps the descriptor out of programs started by this process.
        analyticsFd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (analyticsFd_ >= 0) analyticsOpenPath_ = std::move(path);
    }
    bool written = false;
    if (analyticsFd_ >= 0) {
        std::string text;
        text.reserve(line.size() + 1);
        // The line break joins the same buffer so that one write can carry the whole line.
        text.append(line).push_back('\n');
        const char* at = text.data();
        std::size_t left = text.size();
        // A write may take only part of the text: if 10 of 25 bytes go out, the next round sends
        // the remaining 15. An interrupted write is repeated, and any other error ends the loop
        // with left above zero.
        while (left > 0) {
            const ssize_t n = ::write(analyticsFd_, at, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            at += n;
            left -= static_cast<std::size_t>(n);
        }
        written = left == 0;
    }
    if (!written && !analyticsFileFailed_) {
        analyticsFileFailed_ = true;  // once: the log already has the events
        // After a successful open, path has been moved from, so the name is taken from
        // analyticsOpenPath_.
        engine::Debug::LogWarning("[host] analytics file not writable: " +
                                  (analyticsFd_ >= 0 ? analyticsOpenPath_ : path).string());
    }
}

std::string StandInSdk::InfoData(std::string_view key) const {
    // The table comes first, so an entry in infoData overrides any key below, and an empty entry
    // hides the built-in answer.
    if (auto it = options_.infoData.find(key); it != options_.infoData.end()) return it->second;
    if (key == "isNetworkAvailable")
        return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable
                   ? "False"
                   : "True";
    // Ticks since the Unix epoch are divided down to whole milliseconds: a difference of
    // 25,000,000 ticks gives "2500".
    if (key == "serverTimeMillis")
        return std::to_string((lang::Clock::UtcNowTicks() - lang::DateTime::UnixEpochTicks) / 10000);
    if (key == "deviceID") return engine::SystemInfo::deviceUniqueIdentifier();
    if (key == "countryCode" || key == "ipCountryCode") return "CN";
    if (key == "countryLanguageCode") return "zh_CN";
    return std::string();  // IDFA, attribution and unknown keys: nothing to tell
}

}  // namespace host
