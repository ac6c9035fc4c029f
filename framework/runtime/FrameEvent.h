#pragma once
// FrameEvent: the framework's event keys, sent and heard through the event bus
// (KorvoEventSystem). The keys are made once, on first use of the class, and
// kept for the life of the program; the game's own event catalogue re-exports
// these same keys (copies of a key name the same event).
//
//   CancelAllTouch        the click blocker turned on: abandon every touch in progress
//   OpenPage (page)       the UI module initialised a page
//   ClosePage (page)      a page was asked to close
//   AfterRealClosePage    a page has really closed (after its hide animation)
//   ChangeGameMode        the world changed its mode (previous type, new type)
//   ShowTips (text, s)    show a floating tip for that many seconds
//   RefreshRed (key)      a red-point node changed
//   LanguageChange        the language changed
//   DataTableLoaded       the configuration tables have loaded
//   GameDataLoaded        the game's save record has loaded

#include <string>

#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/E_UIPageType.h"
#include "library/GameEvent.h"

class FrameEvent {
public:
    FrameEvent() = delete;

    static inline const GameEvent<> CancelAllTouch{};
    static inline const GameEvent<E_UIPageType> OpenPage{};
    static inline const GameEvent<E_UIPageType> ClosePage{};
    static inline const GameEvent<E_UIPageType> AfterRealClosePage{};
    static inline const GameEvent<EGameModeType, EGameModeType> ChangeGameMode{};
    static inline const GameEvent<std::string, float> ShowTips{};
    static inline const GameEvent<std::string> RefreshRed{};
    static inline const GameEvent<> LanguageChange{};
    static inline const GameEvent<> DataTableLoaded{};
    static inline const GameEvent<> GameDataLoaded{};
};
