/*
 * Turns a log call into one item and hands it to KorvoLogging, with the overload picked at compile
 * time from the argument types. Each method builds its item through Item on the calling thread,
 * then passes it on with the tag, colour and level its form fixes, and the closing true asks for
 * the call stack. The class holds no changing state, so its calls need no set-up or order here. EL
 * inherits these methods, so a changed overload also changes what the KORVO_EL macros accept.
 */
#pragma once
// DL, the framework's debug log: formatted messages with an optional tag and
// colour and up to three arguments ("{0}".."{2}"), handed to the log pipeline
// with a call stack. Always compiled in. Arguments are captured when called.
//
//   form                          colour      level
//   Info(s) / Info(s, args)       none        Info
//   Info(s, c) / Info(s, c, args) c           Info
//   Warn(s)                       black       Warning
//   Warn(s, c) / Warn(s, c, args) c           Warning
//   Warn(s, args)                 none        Warning
//   Error: as Warn at level Error; InfoT/WarnT/ErrorT: the same with a tag first.

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/foundation/logging/KorvoLogging.h"

// The noinline on the public methods keeps one DL frame between the caller and the push. AS
// inlines its Fail helper into its own noinline checks and so reaches the same depth, which
// matters because the stack is captured inside the push.
class DL {
public:
    DL() = delete;

    static constexpr engine::Color Black{0.0f, 0.0f, 0.0f, 1.0f};  // the one-text Warn and Error forms

    // Arguments that are not colours (a colour in second place selects the coloured form).
    template <class A>
    static constexpr bool IsArg = !KorvoCommon::KorvoLogColorLike<std::remove_cvref_t<A>>;

    [[gnu::noinline]] static void Info(std::string_view str1) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1), true);
    }
    // A1 is the first argument and the pack holds the rest, so a limit of 2 means three in all:
    // ("{0}/{1}", 3, 7) has A1 = int and a pack of one. A fourth argument matches no overload and
    // fails to compile. Without IsArg, a type that merely converts to engine::Color would match
    // this template exactly and be captured as {0}.
    template <class A1, class... A>
    requires(IsArg<A1> && sizeof...(A) <= 2)
        [[gnu::noinline]] static void Info(std::string_view str1, const A1& arg1, const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1, arg1, args...), true);
    }
    // A braced colour such as {1.0f, 0.0f, 0.0f, 1.0f} lands here, because a braced list has no
    // type from which A1 could be deduced.
    [[gnu::noinline]] static void Info(std::string_view str1, engine::Color theColor) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1), theColor, true);
    }
    // Placeholders count from after the colour: ("{0} of {1}", theColor, 2, 5) reads "2 of 5". The
    // lower limit of one leaves the colour-only call to the plain overload above.
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
        [[gnu::noinline]] static void Info(std::string_view str1, engine::Color theColor, const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1, args...), theColor, true);
    }

    [[gnu::noinline]] static void Warn(std::string_view str1) {
        // The level must be passed explicitly. Without it the call would still compile, since Info
        // uses that very form, and the warning would go out at Info level.
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1), Black, kWarning, true);
    }
    // Only the type right after the text is tested, so a colour further back, as in ("{0} {1}", 3,
    // theColor), is treated as argument {1} and colours nothing.
    template <class A1, class... A>
    requires(IsArg<A1> && sizeof...(A) <= 2)
        [[gnu::noinline]] static void Warn(std::string_view str1, const A1& arg1, const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1, arg1, args...), kWarning, true);
    }
    [[gnu::noinline]] static void Warn(std::string_view str1, engine::Color theColor) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1), theColor, kWarning, true);
    }
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
        [[gnu::noinline]] static void Warn(std::string_view str1, engine::Color theColor, const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1, args...), theColor, kWarning, true);
    }

    [[gnu::noinline]] static void Error(std::string_view str1) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1), Black, kError, true);
    }
    // An exception can be passed directly: its what() text is copied during the call, so the
    // exception may be gone by the time the log thread formats the message.
    template <class A1, class... A>
    requires(IsArg<A1> && sizeof...(A) <= 2)
        [[gnu::noinline]] static void Error(std::string_view str1, const A1& arg1, const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1, arg1, args...), kError, true);
    }
    [[gnu::noinline]] static void Error(std::string_view str1, engine::Color theColor) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1), theColor, kError, true);
    }
    // A pointer argument is followed to its target during the call, and a null pointer gives empty
    // text.
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
        [[gnu::noinline]] static void Error(std::string_view str1, engine::Color theColor, const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessage(Item(str1, args...), theColor, kError, true);
    }

    // The tagged forms need a name of their own: a text is also a valid argument, so Info("Pool",
    // "ready") would take "Pool" as the message and "ready" as {0}.
    [[gnu::noinline]] static void InfoT(std::string tag, std::string_view str1) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1), true);
    }
    template <class A1, class... A>
    requires(IsArg<A1> && sizeof...(A) <= 2)
        [[gnu::noinline]] static void InfoT(std::string tag, std::string_view str1, const A1& arg1,
                                            const A&... args) {
        // Moving the tag in the same call is sound in whatever order the arguments are evaluated,
        // because Item never reads it.
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1, arg1, args...), true);
    }
    [[gnu::noinline]] static void InfoT(std::string tag, std::string_view str1, engine::Color theColor) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1), theColor, true);
    }
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
        [[gnu::noinline]] static void InfoT(std::string tag, std::string_view str1, engine::Color theColor,
                                            const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1, args...), theColor, true);
    }

    [[gnu::noinline]] static void WarnT(std::string tag, std::string_view str1) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1), Black, kWarning, true);
    }
    // The tag takes no placeholder number: ("Pool", "{0} left", 3) reads "3 left".
    template <class A1, class... A>
    requires(IsArg<A1> && sizeof...(A) <= 2)
        [[gnu::noinline]] static void WarnT(std::string tag, std::string_view str1, const A1& arg1,
                                            const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1, arg1, args...), kWarning,
                                                       true);
    }
    [[gnu::noinline]] static void WarnT(std::string tag, std::string_view str1, engine::Color theColor) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1), theColor, kWarning, true);
    }
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
        [[gnu::noinline]] static void WarnT(std::string tag, std::string_view str1, engine::Color theColor,
                                            const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1, args...), theColor,
                                                       kWarning, true);
    }

    [[gnu::noinline]] static void ErrorT(std::string tag, std::string_view str1) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1), Black, kError, true);
    }
    // No colour is passed on here, so adding a first argument to a one-text ErrorT call also drops
    // its black.
    template <class A1, class... A>
    requires(IsArg<A1> && sizeof...(A) <= 2)
        [[gnu::noinline]] static void ErrorT(std::string tag, std::string_view str1, const A1& arg1,
                                             const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1, arg1, args...), kError,
                                                       true);
    }
    [[gnu::noinline]] static void ErrorT(std::string tag, std::string_view str1, engine::Color theColor) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1), theColor, kError, true);
    }
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3)
        [[gnu::noinline]] static void ErrorT(std::string tag, std::string_view str1, engine::Color theColor,
                                             const A&... args) {
        KorvoCommon::KorvoLogging::PushLoggingMessageT(std::move(tag), Item(str1, args...), theColor, kError,
                                                       true);
    }

private:
    // Short names for the two levels that must be spelled out; the Info forms pass none.
    static constexpr KorvoCommon::KorvoLogLevel kWarning = KorvoCommon::KorvoLogLevel::Warning;
    static constexpr KorvoCommon::KorvoLogLevel kError = KorvoCommon::KorvoLogLevel::Error;

    // Runs to its end before the push begins, so the arguments are captured while the caller's
    // objects still exist. With an empty pack the text goes on alone, the same form AS uses to
    // keep braces in its messages as they are.
    template <class... A>
    static KorvoCommon::KorvoLogItem Item(std::string_view str1, const A&... args) {
        return KorvoCommon::KorvoLogging::LogItemPool().GetLogItemFromCache(str1, args...);
    }
};
