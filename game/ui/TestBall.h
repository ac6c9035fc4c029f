#pragma once
// TestBall: an invisible ball that runs the chain's loop in one go to estimate the balls'
// damage per second and to draw the loop's track. It moves with the rules of a real ball (its
// speed, the cells' steering and the boards' gears and charges, which skip every effect for
// it) but never by itself: TestDamage walks it from the start pipe for at most 60 s of
// simulated time, adding at each centre the attack of the enabled neighbouring boards that
// open towards its cell, and divides by the simulated time used. The shop pages read the
// estimate (Instance) to refuse a battle with no damage.
//
// While enabled it refreshes every 0.5 s of game time (first at once); the estimate is
// computed again only when a board was added or removed (BonusRefreshBallDPS), the ball count
// or the overload changed. The track shows from the shop (TurnStart -> Main) until the apples
// (Main -> CreateApple), and is redrawn, with the chain reset, only when its cells changed
// and only in the shop phase.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenPlayer.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/BonusBall.h"
#include "game/ui/TrackLine.h"

class TestBall : public BonusBall {
public:
    static constexpr float kBudget = 60.0F;
    static constexpr float kRefreshInterval = 0.5F;

    TestBall();
    TestBall(const TestBall& other)
        : BonusBall(other),
          textDPS(other.textDPS),
          tweenUp(other.tweenUp),
          tweenDown(other.tweenDown),
          track(other.track) {}

    engine::Ref<engine::Text> textDPS;
    engine::Ref<EngineExtensions::Tween::TweenPlayer> tweenUp;
    engine::Ref<EngineExtensions::Tween::TweenPlayer> tweenDown;
    engine::Ref<TrackLine> track;

    // The enabled test ball, or null.
    static TestBall* Instance() { return s_instance; }

    // Runs the estimate: damage per second of the chain over one loop (0 without a map).
    float TestDamage();
    // The periodic refresh (see the top of this file).
    void Refresh();
    void OnRefreshBallDPS() { _refreshTag = true; }
    // The damage per second shown.
    float Current() const { return _cur; }
    const std::vector<engine::Vector2Int>& Points() const { return *_points; }
    // The last estimate's damage over its loop and the simulated seconds the loop took.
    float TotalDamage() const { return _totalDamage; }
    float SimulatedSeconds() const { return kBudget - _prevDelta; }

    // The test ball never moves by itself, nor turns its object.
    void UpdateTail() override {}
    void UpdatePosition() override {}
    void SetDirection(engine::Vector2Int value) override { _direction = value; }
    void TouchCenter() override;

protected:
    void OnUpdate(float) override {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitTrack(engine::Vector2Int start);
    void CheckTrack();
    void ShowTrack();
    void DrawTrack(const BonusMap& map);
    void WriteText();
    void OnPhaseChange(E_Phase previous, E_Phase current);
    void Listen(bool add);

    std::vector<engine::Vector2Int> _listA;
    std::vector<engine::Vector2Int> _listB;
    std::vector<engine::Vector2Int>* _prevPoints = &_listA;
    std::vector<engine::Vector2Int>* _points = &_listB;
    bool _end = true;
    float _totalDamage = 0.0F;
    int32_t _prevBallCount = -1;
    float _prevBallOverTime = -1.0F;
    bool _refreshTag = false;
    float _cur = 0.0F;
    float _sinceRefresh = 0.0F;
    bool _refreshDue = false;

    static inline TestBall* s_instance = nullptr;
};
