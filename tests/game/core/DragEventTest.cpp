// The drag hub: enter and exit as the pointer moves, half-open rectangles, the drop order,
// and the pointer that owns a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"

namespace {

using Hub = GameDragEventMgr<int>;

// A drop target that records "<name> <call> <payload>" and takes drops when `takes`.
class Target : public IGameDragEvent<int> {
public:
    Target(std::string name, engine::Rect box, std::vector<std::string>& log, bool takes = false)
        : name_(std::move(name)), box_(box), log_(log), takes_(takes) {}

    engine::Rect AABB() const override { return box_; }
    void OnDragStart(int info) override { Record("start", info); }
    void OnDragEnd(int info) override { Record("end", info); }
    void OnPointEnter(int info) override { Record("enter", info); }
    void OnPointExit(int info) override { Record("exit", info); }
    bool OnDragClick(int info) override {
        Record("click", info);
        return takes_;
    }

private:
    void Record(const char* call, int info) {
        log_.push_back(name_ + " " + call + " " + std::to_string(info));
    }
    std::string name_;
    engine::Rect box_;
    std::vector<std::string>& log_;
    bool takes_;
};

using Log = std::vector<std::string>;

TEST(DragEventTest, OverlappingTargetsEnterAndExitAndTheFirstThatAcceptsTakesTheDrop) {
    Log log;
    // a: [0, 10) x [0, 10), refuses; b: [5, 15) x [0, 10), accepts; c: [5, 15) x [0, 10), accepts.
    Target a("a", {0, 0, 10, 10}, log), b("b", {5, 0, 10, 10}, log, true), c("c", {5, 0, 10, 10}, log, true);
    Hub hub;
    hub.On(&a);
    hub.On(&b);
    hub.On(&a);  // once only
    hub.On(&c);
    EXPECT_EQ(Hub::Instance(), &hub);

    hub.OnDragBegin({2, 2}, 7);
    EXPECT_EQ(log, (Log{"a start 7", "b start 7", "c start 7", "a enter 7"}));
    log.clear();
    hub.OnDrag({6, 2}, 7);  // now over all three
    hub.OnDrag({7, 3}, 7);  // nothing changes: nothing is called
    EXPECT_EQ(log, (Log{"b enter 7", "c enter 7"}));
    log.clear();
    hub.OnDrag({12, 2}, 7);  // left a
    EXPECT_EQ(log, (Log{"a exit 7"}));
    log.clear();
    hub.OnDrag({6, 2}, 8);
    log.clear();
    EXPECT_EQ(hub.OnDragEnd({6, 2}, 8), &b);  // a refuses, b takes it, c is not asked
    EXPECT_EQ(log, (Log{"a click 8", "b click 8", "a end 8", "b end 8", "c end 8"}));

    // A drop outside every rectangle: nobody takes it, everybody ends.
    log.clear();
    hub.OnDragBegin({6, 2}, 1);
    log.clear();
    EXPECT_EQ(hub.OnDragEnd({50, 50}, 1), nullptr);
    EXPECT_EQ(log, (Log{"a end 1", "b end 1", "c end 1"}));

    // The sets were emptied by the end: a new drag enters again.
    log.clear();
    hub.Off(&c);
    hub.Off(&c);  // not registered: nothing
    hub.OnDrag({6, 2}, 2);
    EXPECT_EQ(log, (Log{"a enter 2", "b enter 2"}));
}

TEST(DragEventTest, RectanglesHoldTheirLeftAndBottomEdgesOnly) {
    const engine::Rect box(0, 0, 10, 4);
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& c : {Case{0, 0, true}, Case{9.999F, 3.999F, true}, Case{10, 2, false}, Case{5, 4, false},
                          Case{-0.001F, 2, false}, Case{5, -0.001F, false}})
        EXPECT_EQ(Hub::Contains(box, {c.x, c.y}), c.inside) << c.x << ", " << c.y;
}

TEST(DragEventTest, TheFirstPointerOwnsTheDragUntilItLetsGo) {
    GameDragEventMgr<> gears;  // the gear game's hub
    EXPECT_FALSE(gears.Press());
    gears.SetPointerId(0);
    gears.SetPointerId(1);  // a second finger does not take over
    EXPECT_TRUE(gears.Press());
    EXPECT_EQ(gears.PointerId(), 0);
    EXPECT_FALSE(gears.ClearPointerId(1));
    EXPECT_EQ(gears.PointerId(), 0);
    EXPECT_TRUE(gears.ClearPointerId(0));
    EXPECT_FALSE(gears.Press());
    gears.SetPointerId(1);
    EXPECT_EQ(gears.PointerId(), 1);
    EXPECT_EQ(GameDragEventMgr<GearDragParams>::Instance(), &gears);
}

TEST(DragEventTest, ATargetLeavingDuringACallIsNotCalledAgain) {
    Log log;
    Hub hub;
    Target b("b", {0, 0, 10, 10}, log, true);
    struct Leaving : Target {
        Leaving(Hub& hub, Target& other, Log& log)
            : Target("a", {0, 0, 10, 10}, log), hub_(hub), other_(other) {}
        void OnDragStart(int info) override {
            Target::OnDragStart(info);
            hub_.Off(&other_);
        }
        Hub& hub_;
        Target& other_;
    } a(hub, b, log);
    hub.On(&a);
    hub.On(&b);
    hub.OnDragBegin({1, 1}, 3);
    EXPECT_EQ(log, (Log{"a start 3", "a enter 3"}));
    EXPECT_EQ(hub.Targets().size(), 1U);
}

}  // namespace
