#pragma once
// LogUtil: plain-text logging through the core library's sink, one operation per
// level. The first use installs the log pipeline's sink (KorvoLogSystem) both
// here and in Korvo::LogSystem, so the core library's facade writes into the
// pipeline from then on.
//
// Call it through the KORVO_LOGUTIL_* macros: a call disappears, together with
// the evaluation of its arguments, unless the build defines one of its switches:
//   EDITOR_INFO, EDITOR_ERROR, ASSERT      ENGINE_EDITOR
//   DEBUG, DEBUG_ERROR                     ENGINE_EDITOR, DEBUG_MODE, LOG_LEVEL_DEBUG
//   INFO                                   the above and LOG_LEVEL_INFO
//   WARN                                   the above and LOG_LEVEL_WARNING
//   ERROR                                  the above and LOG_LEVEL_ERROR
// The operations themselves exist in every build.

#include <memory>
#include <string>
#include <type_traits>

#include "framework/foundation/logging/KorvoLogArg.h"
#include "library/LogSystem.h"

class LogUtil {
public:
    LogUtil() = delete;

    // The sink every operation writes to (created and installed on first use).
    static Korvo::ILogSystem& system();
    // Forgets that the sink was installed: the next use installs it again into
    // Korvo::LogSystem (tests, after they reset the facade).
    static void ResetForTests();

    static void EditorInfo(const std::string& text) { system().Info(text); }
    static void EditorError(const std::string& text) { system().Error(text); }
    static void Assert(bool condition, const std::string& text) {
        if (!condition) system().Error(text);
    }
    static void Debug(const std::string& text) { system().Info(text); }
    static void Debug(const std::string& tag, const std::string& text) {
        system().Info("[" + tag + "] " + text);
    }
    // Written at information level, like Debug.
    static void DebugError(const std::string& text) { system().Info(text); }
    static void Info(const std::string& text) { system().Info(text); }
    static void Warn(const std::string& text) { system().Warn(text); }
    static void Error(const std::string& text) { system().Error(text); }

    // The generic forms write the text form of the value.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void EditorInfo(const T& value) {
        EditorInfo(Text(value));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void EditorError(const T& value) {
        EditorError(Text(value));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void Debug(const T& value) {
        Debug(Text(value));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void DebugError(const T& value) {
        DebugError(Text(value));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void Info(const T& value) {
        Info(Text(value));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void Warn(const T& value) {
        Warn(Text(value));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string>) static void Error(const T& value) {
        Error(Text(value));
    }

private:
    template <class T>
    static std::string Text(const T& value) {
        return KorvoCommon::KorvoLogArg::From(value).ToString();
    }
};

// A dropped call is still compiled (names used only in it count as used) but never evaluated.
#define KORVO_LOGUTIL_DROPPED(call) (true ? (void)0 : (call))

#if defined(ENGINE_EDITOR)
#define KORVO_LOGUTIL_EDITOR_INFO(text) ::LogUtil::EditorInfo(text)
#define KORVO_LOGUTIL_EDITOR_ERROR(text) ::LogUtil::EditorError(text)
#define KORVO_LOGUTIL_ASSERT(condition, text) ::LogUtil::Assert((condition), (text))
#else
#define KORVO_LOGUTIL_EDITOR_INFO(text) KORVO_LOGUTIL_DROPPED(::LogUtil::EditorInfo(text))
#define KORVO_LOGUTIL_EDITOR_ERROR(text) KORVO_LOGUTIL_DROPPED(::LogUtil::EditorError(text))
#define KORVO_LOGUTIL_ASSERT(condition, text) KORVO_LOGUTIL_DROPPED(::LogUtil::Assert((condition), (text)))
#endif

#if defined(ENGINE_EDITOR) || defined(DEBUG_MODE) || defined(LOG_LEVEL_DEBUG)
#define KORVO_LOGUTIL_DEBUG(...) ::LogUtil::Debug(__VA_ARGS__)
#define KORVO_LOGUTIL_DEBUG_ERROR(text) ::LogUtil::DebugError(text)
#else
#define KORVO_LOGUTIL_DEBUG(...) KORVO_LOGUTIL_DROPPED(::LogUtil::Debug(__VA_ARGS__))
#define KORVO_LOGUTIL_DEBUG_ERROR(text) KORVO_LOGUTIL_DROPPED(::LogUtil::DebugError(text))
#endif

#if defined(ENGINE_EDITOR) || defined(DEBUG_MODE) || defined(LOG_LEVEL_DEBUG) || defined(LOG_LEVEL_INFO)
#define KORVO_LOGUTIL_INFO(text) ::LogUtil::Info(text)
#else
#define KORVO_LOGUTIL_INFO(text) KORVO_LOGUTIL_DROPPED(::LogUtil::Info(text))
#endif

#if defined(ENGINE_EDITOR) || defined(DEBUG_MODE) || defined(LOG_LEVEL_DEBUG) || defined(LOG_LEVEL_INFO) || \
    defined(LOG_LEVEL_WARNING)
#define KORVO_LOGUTIL_WARN(text) ::LogUtil::Warn(text)
#else
#define KORVO_LOGUTIL_WARN(text) KORVO_LOGUTIL_DROPPED(::LogUtil::Warn(text))
#endif

#if defined(ENGINE_EDITOR) || defined(DEBUG_MODE) || defined(LOG_LEVEL_DEBUG) || defined(LOG_LEVEL_INFO) || \
    defined(LOG_LEVEL_WARNING) || defined(LOG_LEVEL_ERROR)
#define KORVO_LOGUTIL_ERROR(text) ::LogUtil::Error(text)
#else
#define KORVO_LOGUTIL_ERROR(text) KORVO_LOGUTIL_DROPPED(::LogUtil::Error(text))
#endif
