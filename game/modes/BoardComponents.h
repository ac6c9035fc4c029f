#pragma once
// The three small components on every board of the board game:
//   Cmpt_Freeze    the ice cover: a frozen board keeps turning and bouncing balls but gives
//                  them nothing and takes no charge; every hit in battle cracks one layer, and
//                  the board thaws when none is left;
//   Cmpt_AdLock    the advert lock: a locked board is out of play until the player taps the
//                  lock and watches a rewarded advert to the end;
//   BonusPickCmpt  one of the four side picks: a marker on a side where passing balls charge
//                  the board, shown with its skeleton's animations (PickSpine names them).
// Authored fields are copied by Instantiate; run-time state starts over in a copy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/SpriteRenderer.h"
#include "lang/Delegate.h"

// The names of the picks' animations and skins.
struct PickSpine {
    static constexpr std::string_view Show = "Show";
    static constexpr std::string_view ShowIdle = "Show_Idle";
    static constexpr std::string_view Hide = "Hide";
    static constexpr std::string_view HideIdle = "Hide_Idle";
    static constexpr std::string_view Charge = "Charge";

    // "Skin" followed by the level kept within 1 ... 4.
    static std::string GetSkinNameByLevel(int32_t level);
};

class Cmpt_Freeze : public engine::MonoBehaviour {
public:
    Cmpt_Freeze() = default;
    Cmpt_Freeze(const Cmpt_Freeze& other)
        : engine::MonoBehaviour(other),
          freezeSprite(other.freezeSprite),
          freezeSprites(other.freezeSprites),
          animation(other.animation) {}

    // Authored: the ice picture, its pictures from most broken (first) to whole (last), and
    // the crack animation.
    engine::Ref<engine::SpriteRenderer> freezeSprite;
    std::vector<std::shared_ptr<engine::Sprite>> freezeSprites;
    engine::Ref<engine::Animation> animation;

    // Hits left before the board thaws (0: not frozen).
    int32_t FreezeCount() const { return _freeze; }
    // A different value is stored and the ice redrawn; a lower one plays the crack first.
    void SetFreezeCount(int32_t value);
    // Freezes for `n` hits; nothing when n <= 0 or the board is frozen already.
    void Freeze(int32_t n);
    // One hit: one layer less while frozen.
    void ReduceFreeze();
    void Reset() { SetFreezeCount(0); }
    bool IsFrozen() const { return _freeze > 0; }
    int32_t MaxFreeze() const { return _maxFreeze; }
    // The index of the picture the ice shows (-1: none).
    int32_t ShownSpriteIndex() const { return shownIndex_; }

protected:
    void Start() override { Redraw(); }

private:
    void Redraw();

    int32_t _freeze = 0;
    int32_t _maxFreeze = 0;
    int32_t shownIndex_ = -1;
};

class Cmpt_AdLock : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    // The advert that opens a lock.
    static constexpr const char* kAdEvent = "PlateinGame";
    static constexpr const char* kAdId = "PlateinGame";

    Cmpt_AdLock() = default;
    Cmpt_AdLock(const Cmpt_AdLock& other) : engine::MonoBehaviour(other) {}

    // Called with the new state whenever it changes (the board refreshes its picks).
    lang::Action<bool> OnLockChange;

    bool Locked() const { return _locked; }
    // A different value is stored, the lock's object is shown exactly while locked and
    // OnLockChange hears it.
    void SetLocked(bool value);
    // Forgets the handler, then unlocks.
    void Reset();

    // A tap on the lock asks for the advert; only a watched one unlocks.
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void OnSeeAdsCompleted(bool watched);

    bool _locked = false;
};

class BonusPickCmpt : public engine::MonoBehaviour {
public:
    enum class PickType : int32_t { None = 0, Disable = 1, Enable = 2 };

    BonusPickCmpt() = default;
    BonusPickCmpt(const BonusPickCmpt& other) : engine::MonoBehaviour(other), skeleton(other.skeleton) {}

    // Authored.
    engine::Ref<engine::SkeletonAnimation> skeleton;

    PickType Type() const { return _type; }
    // None hides the pick; None to Disable idles hidden; to Enable from None or Disable shows
    // and idles; Enable to Disable hides and idles hidden; the same value plays nothing.
    void SetType(PickType value);
    // The skeleton's skin for the board's level.
    void Init(int32_t level);
    // A ball charged the board on this side: an enabled pick plays its charge once.
    void OnTouch();

private:
    void Play(std::string_view animation, bool loop);
    void Queue(std::string_view animation, bool loop);

    PickType _type = PickType::None;
};
