#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {
namespace {

// Box2D's own overlap test for sensors (b2TestOverlap), with the common case of
// two circles worked out as its distance routine works it out: the same
// decision without the general routine.
bool ShapesOverlap(const b2Shape* a, int32 childA, const b2Transform& xfA, const b2Shape* b, int32 childB,
                   const b2Transform& xfB) {
    if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle) {
        const b2Vec2 pa = b2Mul(xfA, static_cast<const b2CircleShape*>(a)->m_p);
        const b2Vec2 pb = b2Mul(xfB, static_cast<const b2CircleShape*>(b)->m_p);
        const float centres = b2Distance(pa, pb);
        const float distance = centres < b2_epsilon ? 0.0f : b2Max(0.0f, centres - a->m_radius - b->m_radius);
        return distance < 10.0f * b2_epsilon;
    }
    return b2TestOverlap(a, childA, b, childB, xfA, xfB);
}

// `xa`: where a's body is (a free sensor's place, as the world keeps it).
bool FixturesOverlap(const b2Fixture* a, const b2Transform& xa, const b2Fixture* b) {
    const b2Shape* sa = a->GetShape();
    const b2Shape* sb = b->GetShape();
    const b2Transform& xb = b->GetBody()->GetTransform();
    for (int32 ca = 0; ca < sa->GetChildCount(); ++ca)
        for (int32 cb = 0; cb < sb->GetChildCount(); ++cb)
            if (ShapesOverlap(sa, ca, xa, sb, cb, xb)) return true;
    return false;
}

template <class Pairs>
bool Contains(const Pairs& pairs, b2Fixture* a, b2Fixture* b) {
    for (const auto& p : pairs)
        if (p.first == a && p.second == b) return true;
    return false;
}

}  // namespace

namespace {
// The marks of a sensor's candidates: cached[k] (see FreeSensorHot).
constexpr uint32_t kNoCandidates = 1u << 31;
constexpr uint32_t kTooMany = 1u << 30;
constexpr uint32_t kVersionBits = kTooMany - 1;

// The side of a pair test a sensor's fixture brings: its filter and its owner's step layer
// (ruled: a valid layer, whose row of the collision matrix is `touches`).
struct SelfRule {
    b2Filter filter;
    int32_t layer = -1;
    bool ruled = false;
    uint32_t touches = 0;
};
}  // namespace

// What the dynamic pass reads of every free sensor, one cache line each, beside the list
// (same places): a sensor far from every body and without pairs costs a read of this line
// (of its body's transform too, unless the world keeps its place).
struct alignas(64) PhysicsWorld2D::FreeSensorHot {
    // Its place once moved through MoveFreeSensor (own), with its angle; bodyStale: the
    // body's transform is behind it.
    b2Transform xf{};
    // A circle in the body's space round all its fixtures (reach < 0: none).
    b2Vec2 localCentre{0.0f, 0.0f};
    float reach = -1.0f;
    // Its pairs when its last pass ended (no fewer: pairs are made only by the passes).
    uint32_t pairs = 0;
    // A box round its circle's box with room to move: the entries of each pass's grid whose
    // boxes overlap it are kept (SensorCandidates) while the sensor stays inside it and the
    // grid keeps its cells. cached[k]: the version of pass k's grid they were taken from,
    // with kNoCandidates when there were none and kTooMany when they did not fit (the
    // sensor searches the grid on every pass); 0: none taken.
    b2AABB fat{};
    uint32_t cached[2] = {0, 0};
    float angle = 0.0f;
    bool own = false;
    bool bodyStale = false;
    bool hasBody = false;
    bool oneFixture = false;  // its body has one fixture (FreeSensorLanes::Side::fixture)
};
// Everything a pass reads of a sensor of one circle among candidates its rule picked whose
// pairs stay as they were (a bullet flying through a standing field): with its hot record,
// two lines a sensor.
struct alignas(64) PhysicsWorld2D::SensorCandidates {
    static constexpr int32_t kCapacity = 20;
    static constexpr uint32_t kNoHits = UINT32_MAX;
    // The grid's slots (a sensor near a slot past the 16 bits' reach searches the cells).
    uint16_t entries[kCapacity] = {};
    // picked: only the entries the sensor's single fixture may pair with were kept, by its
    // filter and layer as they were then (a search with another filter or layer takes its
    // candidates again); else every entry whose room overlaps. The layer is held as the rule
    // reads it (-1 for any that is not a valid layer).
    b2Filter filter{};
    int8_t layer = -1;
    uint8_t count = 0;
    bool picked = false;
    // (Picked only.) The fixture is a circle of `radius` whose centre in the body's space is
    // the sensor's FreeSensorHot::localCentre.
    bool circle = false;
    // The owner keeps no step layer (its layer is asked every pass, so never taken as held).
    bool askLayer = false;
    // The world's count of rule changes (PhysicsWorld2D::ruleChanges_) when the filter and
    // layer were last found to be those the candidates were picked by: while it stands, they
    // are not read again.
    uint32_t ruleSeen = 0;
    // The candidates (as bits of their places above) whose fixtures the sensor's pairs are,
    // all of them and no others, as this pass's last visit left them and nothing changed its
    // pairs since; kNoHits when not known. A visit that finds the same bits again has
    // nothing to report.
    uint32_t hits = kNoHits;
    float radius = 0.0f;
};

// The rest of what the passes keep per free sensor, in the list's places.
struct PhysicsWorld2D::FreeSensorLanes {
    // Read when a sensor is searched. Its own side of a pair test when it has one fixture
    // (null: read through the body): the fixture's filter, a circle's centre in the body's
    // space and radius, and its owner's step layer as of stepLayerChanges_ == layerSeen
    // (askLayer: the owner keeps none, PhysicsLayer() is asked every pass).
    struct Side {
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        uint64_t layerSeen = 0;
        b2Filter filter{};
        bool circle = false;
        bool askLayer = false;
        int32_t layer = -1;
        b2Vec2 circleCentre{0.0f, 0.0f};
        float radius = 0.0f;
        // Where its pairs lay when its last pass ended: only fetched ahead of the passes (the
        // sensor's own list is what is read), so that the fetch need not wait for the
        // sensor's record in the list.
        const void* pairsAt = nullptr;
    };
    // What the kinematic pass reads first: the circle's box where the dynamic pass found the
    // sensor (it does not move in a step) and how many of its pairs have a kinematic body
    // (body kinds do not change inside a step), so that a sensor with none near no
    // kinematic body is passed over on these 20 bytes.
    struct Reach {
        b2AABB box{};
        uint32_t kinematicPairs = 0;
    };
    // A copy of a sensor's pairs as its last pass left them, when it has one fixture and at
    // most kCapacity pairs (count: kNotKept when not): a search that finds the same pairs
    // again has nothing to report and reads no more of the sensor. Taken off when its
    // pairs change outside the passes.
    struct alignas(32) PairsKept {
        static constexpr std::size_t kCapacity = 3;
        static constexpr uint32_t kNotKept = UINT32_MAX;
        const b2Fixture* other[kCapacity] = {};  // the other side of each (null past count)
        uint32_t count = 0;
    };
    std::vector<Side> sides;
    std::vector<Reach> reaches;
    std::vector<PairsKept> kept;
};

class PhysicsWorld2D::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld2D& owner) : owner_(owner) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) && owner_.ShouldCollide(a, b);
    }

private:
    PhysicsWorld2D& owner_;
};

class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override { Queue(contact, ContactEvent2D::Kind::Begin); }
    void EndContact(b2Contact* contact) override { Queue(contact, ContactEvent2D::Kind::End); }

private:
    void Queue(b2Contact* contact, ContactEvent2D::Kind kind) {
        ContactEvent2D e;
        e.kind = kind;
        e.ownerA = OwnerOf(contact->GetFixtureA());
        e.ownerB = OwnerOf(contact->GetFixtureB());
        e.isTrigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        if (kind == ContactEvent2D::Kind::Begin && !e.isTrigger && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            e.point = Vector2(m.points[0].x, m.points[0].y);
            e.normal = Vector2(m.normal.x, m.normal.y);
        }
        owner_.events_.push_back(e);
    }
    PhysicsWorld2D& owner_;
};

// The free sensors' own broad phase for one pass: the fixtures of the enabled bodies of
// the pass's kind, with what a pair test reads of them (filter, layer, a circle's centre)
// taken once per pass rather than once per pair. Each fixture keeps its slot across passes
// (found by its broad-phase proxy). The slots are of two sides:
// - standing: in a uniform grid whose cells hold each by a box with room round it. The
//   cells (and the grid's version) are kept between passes; a sensor's candidates (the
//   standing slots whose rooms overlap the sensor's own) hold while the version does.
// - moving: a fixture whose box left its room, or one that joined since the cells were
//   built. Its slot leaves the standing side (its cells pass over it from then on) and
//   the moving slots are binned anew, in a small grid of their own, on every pass.
// The cells are built again, with the slots that have not moved for a while standing,
// once the standing side holds too many slots that left it, or the moving side too many
// that have settled; so bodies that move all the time (crawling segments) cost their own
// binning each pass, not the standing ones' grid and every sensor's candidates.
struct PhysicsWorld2D::SensorGrid {
    struct Entry {
        b2Fixture* fixture;
        b2AABB box;  // the union of its children's boxes, widened by kMargin
        b2Filter filter;
        int32_t layer;  // its owner's step layer, or -1 (no layer rule)
        bool circle;
        bool askLayer;  // the owner keeps no step layer: PhysicsLayer() is asked every pass
        const FixtureOwner2D* owner;
        b2Vec2 centre;  // a circle's centre in world space
        float radius;
        uint32_t seen;  // the search that last tested it
    };
    enum : uint8_t { kFree, kStanding, kMoving };
    // Wider than the distance below which Box2D counts two shapes as overlapping.
    static constexpr float kMargin = b2_linearSlop;
    // The room of an entry's box in its cells (as Box2D's tree widens its boxes).
    static constexpr float kRoom = 0.1f;
    // An entry over more cells than this is tested by every search instead.
    static constexpr int32_t kMaxCellsPerEntry = 16;
    static constexpr int32_t kMaxSide = 128;
    // Passes without a move after which a moving slot may stand again.
    static constexpr uint32_t kSettle = 30;

    // A uniform grid over some of the slots: per cell, its members in one packed list.
    struct Cells {
        std::vector<int32_t> cellStart;  // per cell: where its members begin
        std::vector<int32_t> wide;       // slots over too many cells (tested by every search)
        std::vector<int32_t> fill;
        float x0 = 0.0f, y0 = 0.0f, cell = 1.0f, inverse = 1.0f;
        int32_t columns = 0, rows = 0;

        void CellRange(const b2AABB& box, int32_t& cx0, int32_t& cy0, int32_t& cx1, int32_t& cy1) const {
            cx0 = std::max(ToCell((box.lowerBound.x - x0) * inverse, columns), 0);
            cy0 = std::max(ToCell((box.lowerBound.y - y0) * inverse, rows), 0);
            cx1 = std::min(ToCell((box.upperBound.x - x0) * inverse, columns), columns - 1);
            cy1 = std::min(ToCell((box.upperBound.y - y0) * inverse, rows), rows - 1);
        }
        // Bins `slots` by their boxes (`boxOf`), with cells about twice their mean size;
        // `member(slot)` is what a cell holds of each.
        template <class BoxOf, class Member, class Members>
        void Bin(const std::vector<int32_t>& slots, const BoxOf& boxOf, const Member& member, Members& members) {
            wide.clear();
            columns = rows = 0;
            members.clear();
            if (slots.empty()) return;
            b2AABB all = boxOf(slots[0]);
            float sizes = 0.0f;
            for (const int32_t s : slots) {
                const b2AABB& box = boxOf(s);
                all.Combine(box);
                const b2Vec2 extent = box.upperBound - box.lowerBound;
                sizes += b2Max(extent.x, extent.y);
            }
            const b2Vec2 span = all.upperBound - all.lowerBound;
            cell = b2Max(2.0f * sizes / static_cast<float>(slots.size()), 1.0e-3f);
            cell = b2Max(cell, b2Max(span.x, span.y) / static_cast<float>(kMaxSide));
            if (!std::isfinite(cell)) {  // boxes beyond any grid: every slot is wide
                wide = slots;
                return;
            }
            inverse = 1.0f / cell;
            x0 = all.lowerBound.x;
            y0 = all.lowerBound.y;
            columns = std::min(static_cast<int32_t>(span.x * inverse) + 1, kMaxSide + 1);
            rows = std::min(static_cast<int32_t>(span.y * inverse) + 1, kMaxSide + 1);
            cellStart.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
            for (const int32_t s : slots) {
                int32_t cx0, cy0, cx1, cy1;
                CellRange(boxOf(s), cx0, cy0, cx1, cy1);
                if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCellsPerEntry) {
                    wide.push_back(s);
                    continue;
                }
                for (int32_t y = cy0; y <= cy1; ++y)
                    for (int32_t x = cx0; x <= cx1; ++x)
                        ++cellStart[static_cast<std::size_t>(y * columns + x) + 1];
            }
            for (std::size_t c = 1; c < cellStart.size(); ++c)
                cellStart[c] += cellStart[c - 1];
            members.resize(static_cast<std::size_t>(cellStart.back()));
            fill.assign(cellStart.begin(), cellStart.end() - 1);
            for (std::size_t k = 0, w = 0; k < slots.size(); ++k) {
                const int32_t s = slots[k];
                if (w < wide.size() && wide[w] == s) {
                    ++w;
                    continue;
                }
                int32_t cx0, cy0, cx1, cy1;
                CellRange(boxOf(s), cx0, cy0, cx1, cy1);
                for (int32_t y = cy0; y <= cy1; ++y)
                    for (int32_t x = cx0; x <= cx1; ++x)
                        members[static_cast<std::size_t>(fill[static_cast<std::size_t>(y * columns + x)]++)] =
                            member(s);
            }
        }
    };

    // Per slot.
    std::vector<Entry> entries;
    // The standing slots' boxes, packed (a sensor's candidates are tested on them); a box
    // that overlaps nothing for a slot that does not stand.
    std::vector<b2AABB> boxes;
    std::vector<b2AABB> rooms;  // a standing slot's box in its cells
    std::vector<uint8_t> side;
    std::vector<int32_t> proxyOf;     // the broad-phase proxy of the fixture's first child
    std::vector<uint32_t> reported;   // the pass that last found the fixture
    std::vector<uint32_t> lastMoved;  // the pass its box last changed in
    std::vector<int32_t> freeSlots;
    std::vector<int32_t> slotOfProxy;  // -1: none
    // The tree's proxies as this pass's walk gathered them, and per proxy number what the
    // proxy led to when last read (only fetched ahead: a proxy's own fields are what is read).
    std::vector<std::pair<int32, const b2FixtureProxy*>> walked;
    struct LedTo {
        const b2Fixture* fixture = nullptr;
        const b2Body* body = nullptr;
        const b2Shape* shape = nullptr;
    };
    std::vector<LedTo> ledTo;
    // The standing cells: members with their rooms beside them (a search reads a slot only
    // when its room overlaps).
    struct Member {
        b2AABB room;
        int32_t index;
    };
    Cells standing;
    std::vector<Member> members;
    int32_t standingCount = 0;
    int32_t departed = 0;  // slots the standing cells hold that no longer stand
    // The moving slots, binned this pass, and the box round them all.
    std::vector<int32_t> moving;
    Cells movingCells;
    std::vector<int32_t> movingMembers;
    b2AABB movingBounds{};
    std::vector<uint32_t> movingSeen;
    uint32_t movingSearch = 0;
    std::vector<int32_t> scratch;
    // The fixtures of this pass's kind the other pass found in the same step (proxy, fixture).
    std::vector<std::pair<int32, b2Fixture*>> handed;
    bool handedFresh = false;
    // (The kinematic pass's grid.) Whether this step's dynamic pass left any sensor with a
    // pair whose other body is kinematic: with none, and no kinematic fixture, the kinematic
    // pass has nothing to find and nothing to end.
    bool kinematicPairsLeft = true;
    // Every fixture of the pass: how many, the box round them, their boxes when few.
    static constexpr std::size_t kFew = 8;
    int32_t live = 0;
    b2AABB liveBounds{};
    std::vector<b2AABB> few;
    uint32_t search = 0;
    uint32_t passes = 0;
    // stepLayerChanges_ as of the last pass, and whether it still is this pass's value.
    uint64_t layersSeen = 0;
    bool layersHeld = false;
    // Moves on whenever the standing cells are built again (never 0, within kVersionBits).
    uint32_t version = 0;

    // !b2TestOverlap(a, b), worked out without a branch.
    static bool Apart(const b2AABB& a, const b2AABB& b) {
        return (b.lowerBound.x - a.upperBound.x > 0.0f) | (b.lowerBound.y - a.upperBound.y > 0.0f) |
               (a.lowerBound.x - b.upperBound.x > 0.0f) | (a.lowerBound.y - b.upperBound.y > 0.0f);
    }
    static bool Inside(const b2AABB& inner, const b2AABB& outer) {
        return inner.lowerBound.x >= outer.lowerBound.x && inner.lowerBound.y >= outer.lowerBound.y &&
               inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
    }
    static bool Same(const b2AABB& a, const b2AABB& b) {
        return a.lowerBound.x == b.lowerBound.x && a.lowerBound.y == b.lowerBound.y &&
               a.upperBound.x == b.upperBound.x && a.upperBound.y == b.upperBound.y;
    }
    static bool SameRule(const Entry& a, const Entry& b) {
        return a.layer == b.layer && a.filter.categoryBits == b.filter.categoryBits &&
               a.filter.maskBits == b.filter.maskBits && a.filter.groupIndex == b.filter.groupIndex;
    }
    // Whether a sensor's fixture of `self` may pair with the entry: b2ContactFilter's own
    // rule, then the collision matrix.
    static bool Allows(const SelfRule& self, const Entry& e) {
        if (self.filter.groupIndex == e.filter.groupIndex && self.filter.groupIndex != 0) {
            if (self.filter.groupIndex < 0) return false;
        } else if ((self.filter.maskBits & e.filter.categoryBits) == 0 ||
                   (self.filter.categoryBits & e.filter.maskBits) == 0) {
            return false;
        }
        return !(self.ruled && e.layer >= 0 && (self.touches >> e.layer & 1u) == 0);
    }
    static b2AABB Nowhere() {
        b2AABB box;
        box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
        box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
        return box;
    }

    // A cell index along one side, clamped to -1..limit (NaN: -1).
    static int32_t ToCell(float at, int32_t limit) {
        if (!(at > -1.0f)) return -1;
        if (at >= static_cast<float>(limit)) return limit;
        return static_cast<int32_t>(std::floor(at));
    }

    // Takes a standing slot off the standing side (its cells keep it, passed over).
    void Depart(int32_t s) {
        const auto i = static_cast<std::size_t>(s);
        if (side[i] != kStanding) return;
        --standingCount;
        ++departed;
        boxes[i] = Nowhere();
    }
    int32_t NewSlot() {
        if (!freeSlots.empty()) {
            const int32_t s = freeSlots.back();
            freeSlots.pop_back();
            return s;
        }
        const auto s = static_cast<int32_t>(entries.size());
        entries.emplace_back();
        boxes.push_back(Nowhere());
        rooms.emplace_back();
        side.push_back(kFree);
        proxyOf.push_back(-1);
        reported.push_back(0);
        lastMoved.push_back(0);
        movingSeen.push_back(0);
        return s;
    }

    // `layerOf`: the step layer of a fixture's owner. `other`: the grid of the other kind's pass, handed that kind's fixtures found on the
    // way (or null); the kinematic pass takes what the dynamic pass handed it in the same
    // step (nothing in a step makes, destroys or changes the kind of a fixture's body).
    template <class LayerOf>
    void Build(b2World& world, bool kinematic, const LayerOf& layerOf, SensorGrid* other) {
        ++passes;
        search = 0;
        const bool first = version == 0;
        layersHeld = !first && layersSeen == FixtureOwner2D::stepLayerChanges_;
        layersSeen = FixtureOwner2D::stepLayerChanges_;
        if (handedFresh) {
            for (const auto& [proxyId, f] : handed)
                Take(proxyId, f, layerOf);
            handedFresh = false;
        } else {
            // Every proxy of the tree, for the fixtures of the pass's kind (a fixture once, at
            // its first child's proxy, with the box round all its children): the tree's walk
            // gathers the proxies only, then each is read in the tree's order, with what it
            // leads to (its fixture, body and shape, as the proxy's number led to them in the
            // last pass) fetched ahead rather than reached one after another.
            struct Collect {
                std::vector<std::pair<int32, const b2FixtureProxy*>>* walked;
                const b2BroadPhase* broadPhase;
                bool QueryCallback(int32 proxyId) {
                    walked->emplace_back(proxyId, static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId)));
                    return true;
                }
            } collect;
            collect.walked = &walked;
            collect.broadPhase = &world.GetContactManager().m_broadPhase;
            walked.clear();
            if (other) other->handed.clear();
            b2AABB everywhere;
            everywhere.lowerBound = b2Vec2(-b2_maxFloat, -b2_maxFloat);
            everywhere.upperBound = b2Vec2(b2_maxFloat, b2_maxFloat);
            collect.broadPhase->Query(&collect, everywhere);
            constexpr std::size_t kAhead = 8;
            for (std::size_t k = 0; k < walked.size(); ++k) {
                if (k + kAhead < walked.size()) {
                    const auto& [aheadId, aheadProxy] = walked[k + kAhead];
                    __builtin_prefetch(aheadProxy);
                    if (static_cast<std::size_t>(aheadId) < ledTo.size()) {
                        const LedTo& last = ledTo[static_cast<std::size_t>(aheadId)];
                        __builtin_prefetch(last.fixture);
                        __builtin_prefetch(reinterpret_cast<const char*>(last.fixture) + 64);
                        __builtin_prefetch(last.body);
                        __builtin_prefetch(last.shape);
                    }
                }
                const auto& [proxyId, proxy] = walked[k];
                if (proxy->childIndex != 0) continue;
                b2Fixture* f = proxy->fixture;
                const b2Body* body = f->GetBody();
                const auto id = static_cast<std::size_t>(proxyId);
                if (id >= ledTo.size()) ledTo.resize(id + 1);
                ledTo[id] = LedTo{f, body, f->GetShape()};
                const b2BodyType type = body->GetType();
                if (type == b2_staticBody) continue;
                if ((type == b2_kinematicBody) == kinematic)
                    Take(proxyId, f, layerOf);
                else if (other)
                    other->handed.emplace_back(proxyId, f);
            }
            if (other) other->handedFresh = true;
        }
        // The slots not found this pass are free again (their fixture or its proxy went,
        // or its body is of another kind now).
        int32_t settled = 0;
        moving.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (side[i] == kFree) continue;
            if (reported[i] != passes) {
                Depart(static_cast<int32_t>(i));
                side[i] = kFree;
                boxes[i] = Nowhere();
                if (slotOfProxy[static_cast<std::size_t>(proxyOf[i])] == static_cast<int32_t>(i))
                    slotOfProxy[static_cast<std::size_t>(proxyOf[i])] = -1;
                proxyOf[i] = -1;
                freeSlots.push_back(static_cast<int32_t>(i));
                continue;
            }
            if (side[i] == kMoving) {
                moving.push_back(static_cast<int32_t>(i));
                if (passes - lastMoved[i] > kSettle) ++settled;
            }
        }
        if (first || (departed + settled) * 4 > standingCount + 64) {
            // The cells anew: a slot stands unless it moved lately (all stand at the first).
            version = version % kVersionBits + 1;
            scratch.clear();
            moving.clear();
            standingCount = 0;
            departed = 0;
            const b2Vec2 room(kRoom, kRoom);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (side[i] == kFree) continue;
                if (!first && passes - lastMoved[i] <= kSettle) {
                    side[i] = kMoving;
                    boxes[i] = Nowhere();
                    moving.push_back(static_cast<int32_t>(i));
                    continue;
                }
                side[i] = kStanding;
                ++standingCount;
                boxes[i] = entries[i].box;
                rooms[i].lowerBound = entries[i].box.lowerBound - room;
                rooms[i].upperBound = entries[i].box.upperBound + room;
                scratch.push_back(static_cast<int32_t>(i));
            }
            standing.Bin(
                scratch, [this](int32_t s) -> const b2AABB& { return rooms[static_cast<std::size_t>(s)]; },
                [this](int32_t s) { return Member{rooms[static_cast<std::size_t>(s)], s}; }, members);
        }
        movingCells.Bin(
            moving, [this](int32_t s) -> const b2AABB& { return entries[static_cast<std::size_t>(s)].box; },
            [](int32_t s) { return s; }, movingMembers);
        movingBounds = Nowhere();
        for (const int32_t s : moving)
            movingBounds.Combine(entries[static_cast<std::size_t>(s)].box);
        live = 0;
        liveBounds = Nowhere();
        few.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (side[i] == kFree) continue;
            ++live;
            liveBounds.Combine(entries[i].box);
            if (few.size() <= kFew) few.push_back(entries[i].box);
        }
    }

    // Takes a fixture's data for this pass into its slot, moving the slot off the standing
    // side when the box left its room.
    template <class LayerOf>
    void Take(int32 proxyId, b2Fixture* f, const LayerOf& layerOf) {
        Entry e{};
        e.fixture = f;
        const b2Shape* shape = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        shape->ComputeAABB(&e.box, xf, 0);
        for (int32 child = 1; child < shape->GetChildCount(); ++child) {
            b2AABB more;
            shape->ComputeAABB(&more, xf, child);
            e.box.Combine(more);
        }
        const b2Vec2 margin(kMargin, kMargin);
        e.box.lowerBound -= margin;
        e.box.upperBound += margin;
        e.filter = f->GetFilterData();
        e.owner = PhysicsWorld2D::OwnerOf(f);
        e.circle = shape->GetType() == b2Shape::e_circle;
        if (e.circle) {
            e.centre = b2Mul(xf, static_cast<const b2CircleShape*>(shape)->m_p);
            e.radius = shape->m_radius;
        }
        const auto proxy = static_cast<std::size_t>(proxyId);
        if (proxy >= slotOfProxy.size()) slotOfProxy.resize(proxy + 1, -1);
        int32_t s = slotOfProxy[proxy];
        // A slot holds a place, not a fixture: whatever sits there is tested by its own box.
        if (s >= 0 && reported[static_cast<std::size_t>(s)] == passes) s = -1;  // (not twice)
        // The owner's step layer as the slot holds it when the same fixture of the same owner
        // held it in the last pass and no owner's step layer changed since (see
        // FixtureOwner2D::stepLayerChanges_): the owner itself is not read.
        const Entry* before = s >= 0 ? &entries[static_cast<std::size_t>(s)] : nullptr;
        if (before && layersHeld && !before->askLayer && before->fixture == f && before->owner == e.owner) {
            e.layer = before->layer;
        } else {
            const int32_t layer = e.owner ? layerOf(e.owner) : -1;
            e.layer = layer >= 0 && layer < 32 ? layer : -1;
            e.askLayer = e.owner && e.owner->stepLayer_ == FixtureOwner2D::kLayerUnknown;
        }
        if (s < 0) {
            s = NewSlot();
            slotOfProxy[proxy] = s;
            const auto i = static_cast<std::size_t>(s);
            proxyOf[i] = proxyId;
            side[i] = kMoving;
            boxes[i] = Nowhere();
            lastMoved[i] = passes;
        }
        const auto i = static_cast<std::size_t>(s);
        reported[i] = passes;
        if (side[i] == kStanding) {
            // (A sensor's candidates are picked by the entries' filters and layers: a slot
            // whose filter or layer changed leaves the standing side as one that moved.)
            // (And holds the same fixture: a sensor that finds the same candidates overlapping
            // again takes their fixtures for those it found there last.)
            if (Inside(e.box, rooms[i]) && SameRule(e, entries[i]) && entries[i].fixture == f) {
                boxes[i] = e.box;
            } else {
                Depart(s);
                side[i] = kMoving;
                lastMoved[i] = passes;
            }
        } else if (!Same(e.box, entries[i].box)) {
            lastMoved[i] = passes;
        }
        entries[i] = e;  // (seen: 0, as the pass's searches count from 0 again)
    }

    // Each standing slot whose room overlaps `box`, once per search.
    template <class Visit>
    void ForEachRoom(const b2AABB& box, Visit&& visit) {
        ++search;
        for (const int32_t index : standing.wide) {
            const auto i = static_cast<std::size_t>(index);
            Entry& e = entries[i];
            if (e.seen == search || side[i] != kStanding) continue;
            e.seen = search;
            if (b2TestOverlap(rooms[i], box)) visit(index);
        }
        if (standing.columns == 0) return;
        int32_t cx0, cy0, cx1, cy1;
        standing.CellRange(box, cx0, cy0, cx1, cy1);
        // A cell's members whose rooms overlap are gathered first without a branch per
        // member (most miss), then visited in the cell's order.
        constexpr int32_t kChunk = 32;
        int32_t near[kChunk];
        const int32_t columns = standing.columns;
#if defined(__SSE__)
        // Lanes: a room's lower x, y, upper x, y; each compared with the bound of the box it
        // must not pass (the other lanes' bounds let everything through).
        const float inf = std::numeric_limits<float>::infinity();
        const __m128 upper = _mm_setr_ps(box.upperBound.x, box.upperBound.y, inf, inf);
        const __m128 lower = _mm_setr_ps(-inf, -inf, box.lowerBound.x, box.lowerBound.y);
#endif
        for (int32_t y = cy0; y <= cy1; ++y)
            for (int32_t x = cx0; x <= cx1; ++x) {
                const std::size_t c = static_cast<std::size_t>(y * columns + x);
                const int32_t end = standing.cellStart[c + 1];
                for (int32_t m0 = standing.cellStart[c]; m0 < end; m0 += kChunk) {
                    const int32_t m1 = std::min(end, m0 + kChunk);
                    int32_t n = 0;
#if defined(__SSE__)
                    // Apart(room, box) on the room's four bounds at once: a room stays unless
                    // a lower bound is past the box's upper one or an upper bound short of the
                    // box's lower one (the same decisions, NaN included, as the subtractions).
                    for (int32_t m = m0; m < m1; ++m) {
                        const Member& member = members[static_cast<std::size_t>(m)];
                        const __m128 room = _mm_loadu_ps(&member.room.lowerBound.x);
                        const __m128 stays = _mm_and_ps(_mm_cmpngt_ps(room, upper), _mm_cmpnlt_ps(room, lower));
                        near[n] = member.index;
                        n += _mm_movemask_ps(stays) == 0xF ? 1 : 0;
                    }
#else
                    for (int32_t m = m0; m < m1; ++m) {
                        const Member& member = members[static_cast<std::size_t>(m)];
                        near[n] = member.index;
                        n += Apart(member.room, box) ? 0 : 1;
                    }
#endif
                    for (int32_t k = 0; k < n; ++k) {
                        const auto i = static_cast<std::size_t>(near[k]);
                        Entry& e = entries[i];
                        if (e.seen == search || side[i] != kStanding) continue;
                        e.seen = search;
                        visit(near[k]);
                    }
                }
            }
    }

    // Whether any fixture of the pass may overlap `box`: tested on each one's box when there
    // are few, else on the box round them all.
    bool AnyNear(const b2AABB& box) const {
        if (live == 0 || Apart(liveBounds, box)) return false;
        if (few.size() > kFew) return true;
        for (const b2AABB& b : few)
            if (!Apart(b, box)) return true;
        return false;
    }

    // Whether a moving slot may overlap `box`.
    bool MovingNear(const b2AABB& box) const { return !moving.empty() && !Apart(movingBounds, box); }

    // The moving slots whose box overlaps `box`, each once per search.
    template <class Visit>
    void SearchMoving(const b2AABB& box, Visit&& visit) {
        if (!MovingNear(box)) return;
        if (++movingSearch == 0) {  // the marks start again when the count wraps
            std::fill(movingSeen.begin(), movingSeen.end(), 0u);
            movingSearch = 1;
        }
        const auto once = [&](int32_t s) {
            const auto i = static_cast<std::size_t>(s);
            if (movingSeen[i] == movingSearch) return;
            movingSeen[i] = movingSearch;
            if (b2TestOverlap(entries[i].box, box)) visit(entries[i]);
        };
        for (const int32_t s : movingCells.wide)
            once(s);
        if (movingCells.columns == 0) return;
        int32_t cx0, cy0, cx1, cy1;
        movingCells.CellRange(box, cx0, cy0, cx1, cy1);
        for (int32_t y = cy0; y <= cy1; ++y)
            for (int32_t x = cx0; x <= cx1; ++x) {
                const std::size_t c = static_cast<std::size_t>(y * movingCells.columns + x);
                for (int32_t m = movingCells.cellStart[c]; m < movingCells.cellStart[c + 1]; ++m)
                    once(movingMembers[static_cast<std::size_t>(m)]);
            }
    }

    // The standing slots whose box overlaps `box`, each once per search.
    template <class Visit>
    void Search(const b2AABB& box, Visit&& visit) {
        ForEachRoom(box, [&](int32_t index) {
            if (b2TestOverlap(boxes[static_cast<std::size_t>(index)], box)) visit(entries[static_cast<std::size_t>(index)]);
        });
    }

    // The standing slots whose rooms overlap `box` into `out`, only those `rule` allows
    // when it is given (see SensorCandidates). Returns how many were kept (-1: more than fit),
    // or -2 when no room overlaps at all (whatever the rule). `out` is written only when some
    // room overlaps: most sensors' records are never read.
    // `ruleOf()` gives the rule (or null), asked once, at the first room that overlaps.
    template <class RuleOf>
    int32_t Candidates(const b2AABB& box, const RuleOf& ruleOf, SensorCandidates& out) {
        int32_t found[SensorCandidates::kCapacity];
        int32_t count = 0;
        bool any = false;
        const SelfRule* rule = nullptr;
        ForEachRoom(box, [&](int32_t index) {
            if (!any) {
                any = true;
                rule = ruleOf();
            }
            if (count < 0) return;
            if (rule && !Allows(*rule, entries[static_cast<std::size_t>(index)])) return;
            if (count == SensorCandidates::kCapacity || index > UINT16_MAX) {
                count = -1;
                return;
            }
            found[count++] = index;
        });
        if (!any) return -2;
        out.picked = rule != nullptr;
        if (rule) {
            out.filter = rule->filter;
            out.layer = static_cast<int8_t>(rule->ruled ? rule->layer : -1);
        }
        out.count = static_cast<uint8_t>(count > 0 ? count : 0);
        out.hits = SensorCandidates::kNoHits;
        for (int32_t k = 0; k < out.count; ++k)
            out.entries[k] = static_cast<uint16_t>(found[k]);
        return count;
    }
};

PhysicsWorld2D::PhysicsWorld2D()
    : filter_(std::make_unique<Filter>(*this)),
      listener_(std::make_unique<Listener>(*this)),
      lanes_(std::make_unique<FreeSensorLanes>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    ResetCollisionMatrix();
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Destroying the world ends its contacts; nobody listens any more. The owners
    // forget the sensors that go with it.
    for (FreeSensor2D* sensor : freeSensors_) {
        for (const auto& p : sensor->touching)
            UnnotePartner(p.second, sensor);
        sensor->touching.clear();
        sensor->slot = -1;
        sensor->world = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_.reset();
}

Vector2 PhysicsWorld2D::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(const Vector2& value) {
    world_->SetGravity(b2Vec2(value.x, value.y));
}

static bool ValidLayer(int32_t layer) {
    return layer >= 0 && layer < 32;
}

void PhysicsWorld2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    auto& m1 = collisionMasks_[static_cast<std::size_t>(layer1)];
    auto& m2 = collisionMasks_[static_cast<std::size_t>(layer2)];
    if (ignore) {
        m1 &= ~bit2;
        m2 &= ~bit1;
    } else {
        m1 |= bit2;
        m2 |= bit1;
    }
    RefilterAll();
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (collisionMasks_[static_cast<std::size_t>(layer1)] >> layer2 & 1u) == 0;
}

int32_t PhysicsWorld2D::GetLayerCollisionMask(int32_t layer) const {
    if (!ValidLayer(layer)) return 0;
    return static_cast<int32_t>(collisionMasks_[static_cast<std::size_t>(layer)]);
}

void PhysicsWorld2D::SetLayerCollisionMask(int32_t layer, int32_t layerMask) {
    if (!ValidLayer(layer)) return;
    for (int32_t other = 0; other < 32; ++other)
        IgnoreLayerCollision(layer, other, (static_cast<uint32_t>(layerMask) >> other & 1u) == 0);
}

void PhysicsWorld2D::ResetCollisionMatrix() {
    collisionMasks_.fill(0xFFFFFFFFu);
    RefilterAll();
}

void PhysicsWorld2D::RefilterAll() {
    // The free sensors' candidates were picked by the matrix: they are taken again.
    for (FreeSensorHot& hot : freeHot_)
        hot.cached[0] = hot.cached[1] = 0;
    // Existing contacts are filtered again at the next step.
    if (!world_) return;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
}

void PhysicsWorld2D::Step(float deltaTime) {
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    if (grids_[1]) {
        grids_[1]->handedFresh = false;  // (this step's dynamic pass hands them)
        grids_[1]->kinematicPairsLeft = true;  // (and counts these)
    }
    UpdateFreeSensors(false);
    world_->Step(deltaTime, velocityIterations, positionIterations);
    UpdateKinematicTriggers();
    UpdateFreeSensors(true);
}

void PhysicsWorld2D::AddFreeSensor(FreeSensor2D* sensor) {
    if (!sensor || sensor->slot >= 0) return;
    sensor->touching.clear();
    sensor->slot = static_cast<int32_t>(freeSensors_.size());
    sensor->world = this;
    freeSensors_.push_back(sensor);
    static_assert(sizeof(FreeSensorHot) == 64, "a free sensor's hot record is one cache line");
    static_assert(sizeof(SensorCandidates) == 64, "a sensor's candidates are one cache line");
    FreeSensorHot hot;
    FreeSensorLanes::Side side;
    side.body = sensor->body;
    hot.hasBody = sensor->body != nullptr;
    if (sensor->body) {
        sensor->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(sensor);
        hot.xf = sensor->body->GetTransform();
        hot.angle = sensor->body->GetAngle();
        // One fixture (a bullet's): the pass reads its side of a pair test from the record.
        b2Fixture* only = sensor->body->GetFixtureList();
        if (only && !only->GetNext()) {
            hot.oneFixture = true;
            side.fixture = only;
            side.filter = only->GetFilterData();
            const b2Shape* shape = only->GetShape();
            side.circle = shape->GetType() == b2Shape::e_circle;
            if (side.circle) {
                side.circleCentre = static_cast<const b2CircleShape*>(shape)->m_p;
                side.radius = shape->m_radius;
            }
            side.layerSeen = FixtureOwner2D::stepLayerChanges_ - 1;  // taken at the first pass
        }
        // The fixtures' box in the body's own space; its half diagonal reaches every point.
        b2Transform identity;
        identity.SetIdentity();
        bool any = false;
        b2AABB all;
        all.lowerBound.SetZero();
        all.upperBound.SetZero();
        for (const b2Fixture* f = sensor->body->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* shape = f->GetShape();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                b2AABB box;
                shape->ComputeAABB(&box, identity, child);
                if (any) {
                    all.Combine(box);
                } else {
                    all = box;
                    any = true;
                }
            }
        }
        if (any) {
            // (A circle alone is held round its own centre: the pass's circle test starts from it.)
            hot.localCentre = side.circle ? side.circleCentre : all.GetCenter();
            // Widened a little past rounding: the box must hold the exact one. A circle alone
            // (a bullet's) is held by its radius round its centre at any angle; other shapes
            // by the half diagonal of their box in the body's space.
            const b2Shape* shape = side.fixture ? side.fixture->GetShape() : nullptr;
            const float reach = shape && shape->GetType() == b2Shape::e_circle ? shape->m_radius
                                                                                : all.GetExtents().Length();
            hot.reach = reach * (1.0f + 1.0e-4f) + 1.0e-4f;
        }
    }
    freeHot_.push_back(hot);
    lanes_->sides.push_back(side);
    lanes_->reaches.emplace_back();
    lanes_->kept.emplace_back();
    for (auto& candidates : freeCandidates_)
        candidates.emplace_back();
}

void PhysicsWorld2D::RemoveFreeSensor(FreeSensor2D* sensor) {
    if (!sensor || sensor->slot < 0) return;
    for (const auto& p : sensor->touching) {
        QueueTrigger(ContactEvent2D::Kind::End, p.first, p.second);
        UnnotePartner(p.second, sensor);
    }
    sensor->touching.clear();
    const auto slot = static_cast<std::size_t>(sensor->slot);
    SyncBody(slot);  // the body leaves where the sensor was
    freeSensors_[slot] = freeSensors_.back();
    freeSensors_[slot]->slot = static_cast<int32_t>(slot);
    freeSensors_.pop_back();
    freeHot_[slot] = freeHot_.back();
    freeHot_.pop_back();
    lanes_->sides[slot] = lanes_->sides.back();
    lanes_->sides.pop_back();
    lanes_->reaches[slot] = lanes_->reaches.back();
    lanes_->reaches.pop_back();
    lanes_->kept[slot] = lanes_->kept.back();
    lanes_->kept.pop_back();
    for (auto& candidates : freeCandidates_) {
        candidates[slot] = candidates.back();
        candidates.pop_back();
    }
    sensor->slot = -1;
    sensor->world = nullptr;
    if (sensor->body) sensor->body->GetUserData().pointer = 0;
}

bool PhysicsWorld2D::MoveFreeSensor(FreeSensor2D* sensor, const b2Vec2& position, float angle) {
    if (!sensor || sensor->slot < 0 || sensor->world != this) return false;
    const auto slot = static_cast<std::size_t>(sensor->slot);
    FreeSensorHot& hot = freeHot_[slot];
    if (!hot.hasBody) return false;
    if (!hot.own) {
        const b2Body* body = lanes_->sides[slot].body;
        hot.xf = body->GetTransform();
        hot.angle = body->GetAngle();
        hot.own = true;
    }
    if (position.x == hot.xf.p.x && position.y == hot.xf.p.y && angle == hot.angle) return false;
    // As b2Body::SetTransform sets it, with the sine and cosine only for a new angle.
    if (angle != hot.angle) {
        hot.xf.q.Set(angle);
        hot.angle = angle;
    }
    hot.xf.p = position;
    hot.bodyStale = true;
    return true;
}

const b2Transform& PhysicsWorld2D::TransformOf(const b2Body* body) const {
    const auto* sensor = reinterpret_cast<const FreeSensor2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
    if (sensor && sensor->world == this && sensor->slot >= 0) {
        const auto slot = static_cast<std::size_t>(sensor->slot);
        const FreeSensorHot& hot = freeHot_[slot];
        if (hot.own && lanes_->sides[slot].body == body) return hot.xf;
    }
    return body->GetTransform();
}

void PhysicsWorld2D::SetFilterData(b2Fixture* fixture, const b2Filter& filter) {
    if (!fixture) return;
    fixture->SetFilterData(filter);
    const auto* sensor = reinterpret_cast<const FreeSensor2D*>(fixture->GetBody()->GetUserData().pointer);
    if (sensor && sensor->world == this && sensor->slot >= 0) {
        FreeSensorLanes::Side& side = lanes_->sides[static_cast<std::size_t>(sensor->slot)];
        if (side.fixture == fixture) {
            side.filter = filter;
            ++ruleChanges_;
        }
    }
}

int32_t PhysicsWorld2D::SelfLayer(std::size_t slot) const {
    FreeSensorLanes::Side& side = lanes_->sides[slot];
    if (side.askLayer || side.layerSeen != FixtureOwner2D::stepLayerChanges_) {
        const FixtureOwner2D* own = OwnerOf(side.fixture);
        side.layer = own ? StepLayerOf(own) : -1;
        side.askLayer = own && own->stepLayer_ == FixtureOwner2D::kLayerUnknown;
        side.layerSeen = FixtureOwner2D::stepLayerChanges_;
    }
    return side.layer;
}

void PhysicsWorld2D::SyncBody(std::size_t slot) {
    FreeSensorHot& hot = freeHot_[slot];
    if (!hot.bodyStale) return;
    hot.bodyStale = false;
    if (b2Body* body = lanes_->sides[slot].body) body->SetTransform(hot.xf.p, hot.angle);
}

void PhysicsWorld2D::SyncFreeSensorBodies() {
    for (std::size_t slot = 0; slot < freeHot_.size(); ++slot)
        SyncBody(slot);
}

void PhysicsWorld2D::UpdateFreeSensors(bool kinematic) {
    if (freeSensors_.empty()) return;
    if (ruleLayersSeen_ != FixtureOwner2D::stepLayerChanges_) {
        ruleLayersSeen_ = FixtureOwner2D::stepLayerChanges_;
        ++ruleChanges_;
    }
    // The fixtures of enabled bodies of the pass's kind that a sensor fixture overlaps.
    // The layer rule of ShouldCollide with the sensor's side read once per sensor.
    struct Query : b2QueryCallback {
        PhysicsWorld2D* world;
        b2Fixture* self;
        const b2Transform* selfXf;  // where the sensor is
        bool kinematic;
        bool selfRuled;        // the sensor's owner is on a valid layer
        uint32_t selfTouches;  // the layers that layer touches
        std::vector<std::pair<b2Fixture*, b2Fixture*>>* out;
        bool ReportFixture(b2Fixture* other) override {
            const b2BodyType type = other->GetBody()->GetType();
            if (type == b2_staticBody || (type == b2_kinematicBody) != kinematic) return true;
            if (Contains(*out, self, other)) return true;  // a shape of several children
            if (!world->filter_->b2ContactFilter::ShouldCollide(self, other)) return true;
            if (selfRuled) {
                if (const FixtureOwner2D* o = OwnerOf(other)) {
                    const int32_t layer = StepLayerOf(o);
                    if (ValidLayer(layer) && (selfTouches >> layer & 1u) == 0) return true;
                }
            }
            if (FixturesOverlap(self, *selfXf, other)) out->emplace_back(self, other);
            return true;
        }
    } query;
    query.world = this;
    query.kinematic = kinematic;
    query.out = &found_;
    // Box2D's tree finds a sensor's pairs in the order of its own traversal, and that
    // order is the order their enters are heard in (and new pairs join the sensor's list
    // in). With many sensors, the pass's own grid finds them first: a sensor with at most
    // one new pair has no order to keep; one with more asks the tree again for its order.
    constexpr std::size_t kGridSensors = 32;
    // What a sensor searches of the grid: its standing side (through its candidates, or
    // the cells when null) and its moving side.
    struct SearchPlan {
        const SensorCandidates* candidates = nullptr;
        bool standing = false;
        bool moving = false;
    };
    const std::size_t pass = kinematic ? 1 : 0;
    for (auto& g : grids_)
        if (!g) g = std::make_unique<SensorGrid>();
    SensorGrid& grid = *grids_[pass];
    if (!kinematic) grids_[1]->handedFresh = false;  // (only this step's dynamic pass hands any)
    const bool gridded = freeSensors_.size() >= kGridSensors;
    if (gridded)
        grid.Build(*world_, kinematic, [](const FixtureOwner2D* owner) { return StepLayerOf(owner); },
                   kinematic ? nullptr : grids_[1].get());
    if (kinematic && gridded && grid.live == 0 && !grid.kinematicPairsLeft) return;
    // (Counted over the sensors the dynamic pass reaches the end of: one it passes over has
    // no pairs, so none with a kinematic body.)
    uint32_t kinematicPairsLeft = 0;
    const auto treeSearch = [this, &query](b2Body* body, const b2Transform& xf) {
        query.selfXf = &xf;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            query.self = f;
            const FixtureOwner2D* own = OwnerOf(f);
            const int32_t ownLayer = own ? StepLayerOf(own) : -1;
            query.selfRuled = ValidLayer(ownLayer);
            query.selfTouches = query.selfRuled ? collisionMasks_[static_cast<std::size_t>(ownLayer)] : 0u;
            const b2Shape* shape = f->GetShape();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                b2AABB box;
                shape->ComputeAABB(&box, xf, child);
                world_->QueryAABB(&query, box);
            }
        }
    };
    // The same decisions as the tree's query above, on the grid's entries: the standing
    // ones the grid finds near each child's box, or those of the sensor's candidates whose
    // boxes overlap it, and the moving ones near it (any order serves: see the tree's
    // query above). The sensor's own side (filter, layer, circle) comes from its record when it has
    // one fixture, else from its fixtures.
    // A fixture's side of the rule (its filter, its owner's step layer).
    const auto ruleOf = [this](const b2Filter& filter, int32_t layer) {
        SelfRule rule;
        rule.filter = filter;
        rule.layer = layer;
        rule.ruled = ValidLayer(layer);
        rule.touches = rule.ruled ? collisionMasks_[static_cast<std::size_t>(layer)] : 0u;
        return rule;
    };
    const auto gridSearchFixture = [this, &grid](b2Fixture* f, const b2Transform& xf, const SelfRule& rule,
                                                 bool selfCircle, const b2Vec2& circleCentre, float selfRadius,
                                                 const SearchPlan& plan) {
        const b2Vec2 selfCentre = selfCircle ? b2Mul(xf, circleCentre) : b2Vec2_zero;
        // An entry the rule allows (a picked candidate is one).
        const auto testAllowed = [&](const SensorGrid::Entry& e) {
            if (Contains(found_, f, e.fixture)) return;
            bool overlap;
            if (selfCircle && e.circle) {  // as ShapesOverlap works it out
                const float centres = b2Distance(selfCentre, e.centre);
                const float distance = centres < b2_epsilon ? 0.0f : b2Max(0.0f, centres - selfRadius - e.radius);
                overlap = distance < 10.0f * b2_epsilon;
            } else {
                overlap = FixturesOverlap(f, xf, e.fixture);
            }
            if (overlap) found_.emplace_back(f, e.fixture);
        };
        const auto test = [&](const SensorGrid::Entry& e) {
            if (SensorGrid::Allows(rule, e)) testAllowed(e);
        };
        const auto searchBox = [&](const b2AABB& box) {
            if (plan.moving) grid.SearchMoving(box, test);
            if (!plan.standing) return;
            const SensorCandidates* candidates = plan.candidates;
            if (!candidates) {
                grid.Search(box, test);
                return;
            }
            // b2TestOverlap on each candidate's box, without a branch per candidate (most
            // miss): the hits as bits, then tested in the candidates' order.
            uint32_t hits = 0;
            for (int32_t k = 0; k < candidates->count; ++k) {
                const b2AABB& b = grid.boxes[static_cast<std::size_t>(candidates->entries[k])];
                hits |= static_cast<uint32_t>(!SensorGrid::Apart(b, box)) << k;
            }
            if (candidates->picked) {
                for (; hits != 0; hits &= hits - 1)
                    testAllowed(grid.entries[static_cast<std::size_t>(candidates->entries[__builtin_ctz(hits)])]);
            } else {
                for (; hits != 0; hits &= hits - 1)
                    test(grid.entries[static_cast<std::size_t>(candidates->entries[__builtin_ctz(hits)])]);
            }
        };
        if (selfCircle) {  // a circle's box, as b2CircleShape::ComputeAABB makes it
            b2AABB box;
            box.lowerBound.Set(selfCentre.x - selfRadius, selfCentre.y - selfRadius);
            box.upperBound.Set(selfCentre.x + selfRadius, selfCentre.y + selfRadius);
            searchBox(box);
            return;
        }
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, xf, child);
            searchBox(box);
        }
    };
    const auto gridSearch = [this, &gridSearchFixture, &ruleOf](std::size_t slot, const b2Transform& xf,
                                                                const SearchPlan& plan) {
        const FreeSensorLanes::Side& side = lanes_->sides[slot];
        if (side.fixture) {
            gridSearchFixture(side.fixture, xf, ruleOf(side.filter, SelfLayer(slot)), side.circle, side.circleCentre,
                              side.radius, plan);
            return;
        }
        for (b2Fixture* f = side.body->GetFixtureList(); f; f = f->GetNext()) {
            const FixtureOwner2D* own = OwnerOf(f);
            const b2Shape* shape = f->GetShape();
            const bool circle = shape->GetType() == b2Shape::e_circle;
            gridSearchFixture(f, xf, ruleOf(f->GetFilterData(), own ? StepLayerOf(own) : -1), circle,
                              circle ? static_cast<const b2CircleShape*>(shape)->m_p : b2Vec2_zero, shape->m_radius,
                              plan);
        }
    };
    // A sensor keeps the entries of the pass's grid whose rooms overlap a box round it with
    // room to move: while it stays in that box and the grid keeps its cells, only those are
    // tested, and a sensor with none and without pairs of the pass's kind has nothing to
    // find: the dynamic pass reads only its hot record (its body's transform too when the
    // world does not keep its place), the kinematic pass only its reach, or its hot record
    // when a kinematic body is near. A sensor's record in the list, its pairs, its
    // candidates and its own side lie apart in memory (and for a sensor of several fixtures
    // its body, fixtures, shapes and owners): they are fetched ahead of the pass for the
    // sensors likely to be searched (no sensor joins or leaves the list during it), each
    // once the one it is reached through has come.
    constexpr std::size_t kHotBody = 8, kRecord = 8, kPairs = 6, kFixture = 4, kShape = 2;
    // The dynamic pass fetches a likely searched sensor's candidates first and its other
    // records only when those do not settle it (see SensorCandidates::hits).
    constexpr std::size_t kCandidates = 8, kRest = 4, kPairList = 2;
    // The room of a sensor's box: a bullet at the fight's speeds crosses it in a few steps.
    constexpr float kSensorRoom = 0.25f;
    const std::size_t sensors = freeSensors_.size();
    std::vector<SensorCandidates>& candidates = freeCandidates_[pass];
    std::vector<FreeSensorLanes::Side>& sides = lanes_->sides;
    std::vector<FreeSensorLanes::Reach>& reaches = lanes_->reaches;
    std::vector<FreeSensorLanes::PairsKept>& pairsKept = lanes_->kept;
    // (Candidates not yet taken count as none: a sensor far from everything takes none. The
    // kinematic pass looks ahead only at the reaches: most sensors never read more there.)
    const auto likelySearched = [this, kinematic, &reaches](std::size_t i) {
        if (kinematic) return reaches[i].kinematicPairs > 0;
        const FreeSensorHot& hot = freeHot_[i];
        const uint32_t cached = hot.cached[0];
        return (cached != 0 && (cached & kNoCandidates) == 0) || hot.pairs > 0;
    };
    // The kinematic pass over the grid visits only the sensors near a kinematic fixture or
    // with a pair with one (picked first, on their reaches alone); every other pass, all.
    const bool listed = kinematic && gridded;
    if (listed) {
        kinematicVisits_.clear();
        for (std::size_t i = 0; i < sensors; ++i)
            if (reaches[i].kinematicPairs > 0 || grid.AnyNear(reaches[i].box))
                kinematicVisits_.push_back(static_cast<uint32_t>(i));
    }
    // (One loop for each: the pass over every sensor reads no list.)
    const auto visitAll = [&](auto listedKind) {
    constexpr bool kListed = decltype(listedKind)::value;
    const std::size_t visits = kListed ? kinematicVisits_.size() : sensors;
    const auto sensorAt = [&](std::size_t j) -> std::size_t {
        if constexpr (kListed) return kinematicVisits_[j];
        return j;
    };
    for (std::size_t j = 0; j < visits; ++j) {
        const std::size_t i = sensorAt(j);
        if (!kinematic && j + kHotBody < visits && !freeHot_[sensorAt(j + kHotBody)].own)
            __builtin_prefetch(sides[sensorAt(j + kHotBody)].body);
        if constexpr (kListed) {
            // (A sensor's record in the list is read only for its pairs: when it has some, or
            // when the search finds one.)
            if (j + kRecord < visits) {
                const std::size_t ahead = sensorAt(j + kRecord);
                if (reaches[ahead].kinematicPairs > 0) __builtin_prefetch(freeSensors_[ahead]);
            }
            if (j + kPairs < visits) {
                const std::size_t ahead = sensorAt(j + kPairs);
                if (likelySearched(ahead)) {
                    __builtin_prefetch(&freeHot_[ahead]);
                    __builtin_prefetch(&sides[ahead]);
                    __builtin_prefetch(&candidates[ahead]);
                    __builtin_prefetch(sides[ahead].pairsAt);
                    __builtin_prefetch(&pairsKept[ahead]);
                }
            }
        } else {
            if (j + kCandidates < visits && likelySearched(j + kCandidates))
                __builtin_prefetch(&candidates[j + kCandidates]);
            // A sensor its candidates may settle (one circle among picked candidates whose
            // overlaps it knows) is read no further unless they do not.
            const auto unsettled = [&](std::size_t ahead) {
                if (!likelySearched(ahead)) return false;
                const SensorCandidates& c = candidates[ahead];
                return !freeHot_[ahead].oneFixture || (freeHot_[ahead].cached[0] & kTooMany) != 0 || !c.circle ||
                       c.hits == SensorCandidates::kNoHits;
            };
            if (j + kRest < visits && unsettled(j + kRest)) {
                const std::size_t ahead = j + kRest;
                __builtin_prefetch(&sides[ahead]);
                if (freeHot_[ahead].pairs > 0) {
                    __builtin_prefetch(freeSensors_[ahead]);
                    __builtin_prefetch(&pairsKept[ahead]);
                }
            }
            if (j + kPairList < visits && freeHot_[j + kPairList].pairs > 0 && unsettled(j + kPairList))
                __builtin_prefetch(sides[j + kPairList].pairsAt);
        }
        if (j + kFixture < visits) {
            const std::size_t ahead = sensorAt(j + kFixture);
            if (likelySearched(ahead) && !freeHot_[ahead].oneFixture)
                if (const b2Body* body = sides[ahead].body) __builtin_prefetch(body->GetFixtureList());
        }
        if (j + kShape < visits) {
            const std::size_t ahead = sensorAt(j + kShape);
            if (likelySearched(ahead) && !freeHot_[ahead].oneFixture)
                if (b2Body* body = sides[ahead].body)
                    if (b2Fixture* f = body->GetFixtureList()) {
                        __builtin_prefetch(f->GetShape());
                        __builtin_prefetch(reinterpret_cast<const void*>(f->GetUserData().pointer));
                    }
        }
        FreeSensorLanes::Reach& reach = reaches[i];
        FreeSensorHot& hot = freeHot_[i];
        if (!hot.hasBody) continue;
        const b2Transform& xf = hot.own ? hot.xf : sides[i].body->GetTransform();
        if (!kinematic) {
            const b2Vec2 centre = b2Mul(xf, hot.localCentre);
            const b2Vec2 extent(hot.reach, hot.reach);
            reach.box.lowerBound = centre - extent;
            reach.box.upperBound = centre + extent;
        }
        const b2AABB& box = reach.box;
        SearchPlan plan;
        if (gridded) {
            // (What its candidates were taken from: their bits of its pairs carry over to new ones
            // taken from the same cells.)
            const uint32_t held = hot.cached[pass];
            if (!SensorGrid::Inside(box, hot.fat)) {
                const b2Vec2 room(kSensorRoom, kSensorRoom);
                hot.fat.lowerBound = box.lowerBound - room;
                hot.fat.upperBound = box.upperBound + room;
                hot.cached[0] = hot.cached[1] = 0;
            }
            uint32_t& cached = hot.cached[pass];
            // A sensor of one fixture keeps only the candidates its filter and layer allow.
            SelfRule rule;
            const auto takeCandidates = [&] {
                // The slots its pairs are, when its candidates knew them and the cells they were
                // taken from stand (a slot of those cells holds one fixture while it stands).
                uint16_t pairSlots[SensorCandidates::kCapacity];
                int32_t pairCount = -1;
                if ((held & kVersionBits) == grid.version && (held & (kNoCandidates | kTooMany)) == 0 &&
                    candidates[i].picked && candidates[i].hits != SensorCandidates::kNoHits) {
                    pairCount = 0;
                    for (uint32_t bits = candidates[i].hits; bits != 0; bits &= bits - 1)
                        pairSlots[pairCount++] = candidates[i].entries[__builtin_ctz(bits)];
                }
                const int32_t count = grid.Candidates(
                    hot.fat,
                    [&]() -> const SelfRule* {
                        const FreeSensorLanes::Side& side = sides[i];
                        if (!side.fixture) return nullptr;
                        rule = ruleOf(side.filter, SelfLayer(i));
                        return &rule;
                    },
                    candidates[i]);
                cached = grid.version | (count == -2 ? kNoCandidates : count == -1 ? kTooMany : 0u);
                if (count >= 0 && candidates[i].picked) {
                    SensorCandidates& taken = candidates[i];
                    const FreeSensorLanes::Side& side = sides[i];
                    taken.circle = side.circle;
                    taken.radius = side.radius;
                    taken.askLayer = side.askLayer;
                    taken.ruleSeen = ruleChanges_;
                    // Its pairs as bits of the new candidates, when every one of them is one.
                    uint32_t hits = 0;
                    int32_t matched = 0;
                    for (int32_t n = 0; n < pairCount; ++n)
                        for (int32_t k = 0; k < count; ++k)
                            if (taken.entries[k] == pairSlots[n]) {
                                hits |= 1u << k;
                                ++matched;
                                break;
                            }
                    if (pairCount >= 0 && matched == pairCount) taken.hits = hits;
                }
            };
            if ((cached & kVersionBits) != grid.version) {
                takeCandidates();
            } else if ((cached & (kNoCandidates | kTooMany)) == 0 && candidates[i].picked &&
                       (candidates[i].ruleSeen != ruleChanges_ || candidates[i].askLayer)) {
                // Picked by the filter and layer the sensor had then: taken again for others.
                SensorCandidates& kept = candidates[i];
                const FreeSensorLanes::Side& side = sides[i];
                const int32_t layer = SelfLayer(i);
                if (kept.layer != (ValidLayer(layer) ? layer : -1) ||
                    kept.filter.categoryBits != side.filter.categoryBits ||
                    kept.filter.maskBits != side.filter.maskBits || kept.filter.groupIndex != side.filter.groupIndex) {
                    takeCandidates();
                } else {
                    kept.askLayer = side.askLayer;
                    kept.ruleSeen = ruleChanges_;
                }
            }
            // (The record of a sensor without candidates is not written: it is never read.)
            plan.standing = (cached & kNoCandidates) == 0;
            plan.moving = grid.MovingNear(box);
            if (!plan.standing && !plan.moving && (kinematic ? reach.kinematicPairs == 0 : hot.pairs == 0)) continue;
            if (plan.standing && (cached & kTooMany) == 0) plan.candidates = &candidates[i];
        }
        found_.clear();
        // The candidates' bits this visit found overlapping (fast: the common case below).
        bool fast = false;
        uint32_t touch = 0;
        if (gridded) {
            const FreeSensorLanes::Side& side = sides[i];  // (read only where needed)
            if (plan.candidates && plan.candidates->picked && !plan.moving && plan.candidates->circle) {
                // The common case (a bullet's circle against the candidates its rule picked)
                // worked out here as gridSearch works it out, without the rule: every picked
                // candidate is one it allows.
                fast = true;
                const b2Vec2 centre = b2Mul(xf, hot.localCentre);  // (the circle's own centre)
                const float radius = plan.candidates->radius;
                b2AABB circleBox;  // as b2CircleShape::ComputeAABB makes it
                circleBox.lowerBound.Set(centre.x - radius, centre.y - radius);
                circleBox.upperBound.Set(centre.x + radius, centre.y + radius);
                const SensorCandidates& kept = *plan.candidates;
                uint32_t hits = 0;
#if defined(__SSE__)
                {  // SensorGrid::Apart on the four bounds at once (see ForEachRoom)
                    const float inf = std::numeric_limits<float>::infinity();
                    const __m128 upper = _mm_setr_ps(circleBox.upperBound.x, circleBox.upperBound.y, inf, inf);
                    const __m128 lower = _mm_setr_ps(-inf, -inf, circleBox.lowerBound.x, circleBox.lowerBound.y);
                    for (int32_t k = 0; k < kept.count; ++k) {
                        const __m128 b =
                            _mm_loadu_ps(&grid.boxes[static_cast<std::size_t>(kept.entries[k])].lowerBound.x);
                        const __m128 stays = _mm_and_ps(_mm_cmpngt_ps(b, upper), _mm_cmpnlt_ps(b, lower));
                        hits |= static_cast<uint32_t>(_mm_movemask_ps(stays) == 0xF) << k;
                    }
                }
#else
                for (int32_t k = 0; k < kept.count; ++k)
                    hits |= static_cast<uint32_t>(
                                !SensorGrid::Apart(grid.boxes[static_cast<std::size_t>(kept.entries[k])], circleBox))
                            << k;
#endif
                // (The candidates are distinct slots, each of one fixture: no pair twice.)
                for (; hits != 0; hits &= hits - 1) {
                    const int32_t k = __builtin_ctz(hits);
                    const SensorGrid::Entry& e = grid.entries[static_cast<std::size_t>(kept.entries[k])];
                    bool overlap;
                    if (e.circle) {  // as ShapesOverlap works it out
                        const float centres = b2Distance(centre, e.centre);
                        const float distance = centres < b2_epsilon ? 0.0f : b2Max(0.0f, centres - radius - e.radius);
                        overlap = distance < 10.0f * b2_epsilon;
                    } else {
                        overlap = FixturesOverlap(side.fixture, xf, e.fixture);
                    }
                    touch |= static_cast<uint32_t>(overlap) << k;
                }
                // The pairs it had, and no others, found again: nothing begins or ends.
                if (touch == kept.hits && hot.pairs == static_cast<uint32_t>(__builtin_popcount(touch))) {
                    reach.kinematicPairs = kinematic ? hot.pairs : 0u;
                    kinematicPairsLeft += reach.kinematicPairs;
                    continue;
                }
                for (uint32_t bits = touch; bits != 0; bits &= bits - 1)
                    found_.emplace_back(side.fixture,
                                        grid.entries[static_cast<std::size_t>(kept.entries[__builtin_ctz(bits)])].fixture);
            } else if (plan.standing || plan.moving) {
                gridSearch(i, xf, plan);
            }
            if (found_.empty() && hot.pairs == 0) continue;  // nothing began, nothing to end
            // The pairs it had, found again and no others (the found pairs are distinct, the
            // copy's unused places null): nothing begins or ends, and what the kinematic pass
            // counts is what the pairs' kinds were.
            const FreeSensorLanes::PairsKept& was = pairsKept[i];
            if (was.count == found_.size()) {
                bool same = true;
                for (const auto& p : found_)
                    same &= p.second == was.other[0] || p.second == was.other[1] || p.second == was.other[2];
                if (same) {
                    reach.kinematicPairs = kinematic ? was.count : 0u;
                    kinematicPairsLeft += reach.kinematicPairs;
                    if (fast) candidates[i].hits = touch;  // (its pairs are the found ones)
                    continue;
                }
            }
            if (found_.size() > 1) {
                const FreeSensor2D* sensor = freeSensors_[i];
                std::size_t fresh = 0;
                for (const auto& p : found_)
                    if (!Contains(sensor->touching, p.first, p.second)) ++fresh;
                if (fresh > 1) {
                    found_.clear();
                    treeSearch(sides[i].body, xf);
                }
            }
        } else {
            treeSearch(sides[i].body, xf);
        }
        // Pairs that go on keep their place; those that ended leave; new ones join at the end.
        FreeSensor2D* sensor = freeSensors_[i];
        auto& touching = sensor->touching;
        std::size_t kept = 0;
        uint32_t kinematicPairs = 0;
        for (std::size_t k = 0; k < touching.size(); ++k) {
            const auto p = touching[k];
            // A pair the pass found again is of the pass's kind: only the others read their
            // other body's kind (a pair whose other body is neither dynamic nor kinematic any
            // more ends in the dynamic pass).
            const bool again = Contains(found_, p.first, p.second);
            const bool otherKinematic = again ? kinematic : p.second->GetBody()->GetType() == b2_kinematicBody;
            if (!again && otherKinematic == kinematic) {
                QueueTrigger(ContactEvent2D::Kind::End, p.first, p.second);
                UnnotePartner(p.second, sensor);
                continue;
            }
            if (otherKinematic) ++kinematicPairs;
            touching[kept++] = p;
        }
        touching.resize(kept);
        for (const auto& p : found_) {
            if (Contains(touching, p.first, p.second)) continue;
            QueueTrigger(ContactEvent2D::Kind::Begin, p.first, p.second);
            NotePartner(p.second, sensor);
            touching.push_back(p);
            if (kinematic) ++kinematicPairs;
        }
        hot.pairs = static_cast<uint32_t>(touching.size());
        sides[i].pairsAt = touching.data();
        FreeSensorLanes::PairsKept& now = pairsKept[i];
        if (sides[i].fixture && touching.size() <= FreeSensorLanes::PairsKept::kCapacity) {
            now.count = static_cast<uint32_t>(touching.size());
            for (std::size_t k = 0; k < FreeSensorLanes::PairsKept::kCapacity; ++k)
                now.other[k] = k < touching.size() ? touching[k].second : nullptr;
        } else {
            now.count = FreeSensorLanes::PairsKept::kNotKept;
        }
        // What the candidates know of its pairs: the found ones, when they are all of them
        // (none of another kind); the other pass's no longer hold.
        if (gridded) {
            if (plan.candidates)
                candidates[i].hits = fast && touching.size() == found_.size() &&
                                             found_.size() == static_cast<std::size_t>(__builtin_popcount(touch))
                                         ? touch
                                         : SensorCandidates::kNoHits;
            freeCandidates_[1 - pass][i].hits = SensorCandidates::kNoHits;
        }
        // Body kinds do not change inside a step: the count holds for the kinematic pass.
        reach.kinematicPairs = kinematicPairs;
        kinematicPairsLeft += kinematicPairs;
    }
    };
    if (listed)
        visitAll(std::true_type{});
    else
        visitAll(std::false_type{});
    if (!kinematic) grids_[1]->kinematicPairsLeft = kinematicPairsLeft > 0;
}

void PhysicsWorld2D::NotePartner(const b2Fixture* other, FreeSensor2D* sensor) {
    FixtureOwner2D* owner = OwnerOf(other);
    if (!owner) return;
    // A unit in a spray of bullets has dozens at once: room for them from the first, so the
    // list does not grow pair by pair through a fight's first minutes.
    constexpr std::size_t kUsualPartners = 32;
    auto& partners = owner->freeSensorPartners_;
    if (partners.capacity() == 0) partners.reserve(kUsualPartners);
    partners.push_back(sensor);
}

void PhysicsWorld2D::UnnotePartner(const b2Fixture* other, FreeSensor2D* sensor) {
    FixtureOwner2D* owner = OwnerOf(other);
    if (!owner) return;
    auto& partners = owner->freeSensorPartners_;
    for (std::size_t i = 0; i < partners.size(); ++i)
        if (partners[i] == sensor) {
            partners[i] = partners.back();
            partners.pop_back();
            return;
        }
}

void PhysicsWorld2D::EndPairsWith(FreeSensor2D* sensor, const b2Fixture* other) {
    auto& touching = sensor->touching;
    for (std::size_t k = 0; k < touching.size();) {
        if (touching[k].second == other) {
            if (sensor->world == this && sensor->slot >= 0) {  // (its copies no longer hold)
                const auto slot = static_cast<std::size_t>(sensor->slot);
                lanes_->kept[slot].count = FreeSensorLanes::PairsKept::kNotKept;
                for (auto& candidates : freeCandidates_)
                    candidates[slot].hits = SensorCandidates::kNoHits;
            }
            QueueTrigger(ContactEvent2D::Kind::End, touching[k].first, touching[k].second);
            UnnotePartner(other, sensor);
            touching.erase(touching.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ++k;
        }
    }
}

void PhysicsWorld2D::EndFreeSensorPairs(const b2Fixture* other) {
    if (const FixtureOwner2D* owner = OwnerOf(other)) {
        // Only the sensors noted on the owner can have a pair with the fixture.
        if (owner->freeSensorPartners_.empty()) return;
        partnersScratch_.assign(owner->freeSensorPartners_.begin(), owner->freeSensorPartners_.end());
        for (FreeSensor2D* sensor : partnersScratch_)
            EndPairsWith(sensor, other);
        return;
    }
    for (FreeSensor2D* sensor : freeSensors_)
        EndPairsWith(sensor, other);
}

void PhysicsWorld2D::QueueTrigger(ContactEvent2D::Kind kind, b2Fixture* a, b2Fixture* b) {
    ContactEvent2D e;
    e.kind = kind;
    e.ownerA = OwnerOf(a);
    e.ownerB = OwnerOf(b);
    e.isTrigger = true;
    events_.push_back(e);
}

void PhysicsWorld2D::UpdateKinematicTriggers() {
    using Pair = std::pair<b2Fixture*, b2Fixture*>;
    struct Query : b2QueryCallback {
        PhysicsWorld2D* world;
        b2Fixture* self;
        std::vector<Pair>* out;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* a = self->GetBody();
            b2Body* b = other->GetBody();
            if (a == b || b->GetType() == b2_dynamicBody || !b->IsEnabled()) return true;
            if (!self->IsSensor() && !other->IsSensor()) return true;
            if (!world->ShouldCollide(self, other)) return true;
            const b2Shape* sa = self->GetShape();
            const b2Shape* sb = other->GetShape();
            for (int32 ca = 0; ca < sa->GetChildCount(); ++ca) {
                for (int32 cb = 0; cb < sb->GetChildCount(); ++cb) {
                    if (b2TestOverlap(sa, ca, sb, cb, a->GetTransform(), b->GetTransform())) {
                        out->push_back(self < other ? Pair(self, other) : Pair(other, self));
                        return true;
                    }
                }
            }
            return true;
        }
    };
    // Traded with the last step's pairs at the end: neither list allocates once warm.
    std::vector<Pair>& now = kinematicNow_;
    now.clear();
    const auto search = [this, &now](b2Fixture* f) {
        Query q;
        q.world = this;
        q.self = f;
        q.out = &now;
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, child);
            world_->QueryAABB(&q, box);
        }
    };
    // The fixtures of the enabled kinematic bodies: those the free sensors' dynamic pass met
    // in this step's broad phase when it walked it (nothing in a step makes, destroys or
    // changes the kind of a body), else every body's. Any order serves: the pairs are sorted.
    if (const SensorGrid* kinematicGrid = grids_[1].get(); kinematicGrid && kinematicGrid->handedFresh) {
        for (const auto& handed : kinematicGrid->handed)
            search(handed.second);
    } else {
        for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                search(f);
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    for (const Pair& p : kinematicTriggers_)
        if (!std::binary_search(now.begin(), now.end(), p))
            QueueTrigger(ContactEvent2D::Kind::End, p.first, p.second);
    for (const Pair& p : now)
        if (!std::binary_search(kinematicTriggers_.begin(), kinematicTriggers_.end(), p))
            QueueTrigger(ContactEvent2D::Kind::Begin, p.first, p.second);
    kinematicTriggers_.swap(now);
}

void PhysicsWorld2D::EndKinematicTriggers(const b2Fixture* fixture) {
    auto keep = kinematicTriggers_.begin();
    for (auto& p : kinematicTriggers_) {
        if (p.first == fixture || p.second == fixture) {
            QueueTrigger(ContactEvent2D::Kind::End, p.first, p.second);
        } else {
            *keep++ = p;
        }
    }
    kinematicTriggers_.erase(keep, kinematicTriggers_.end());
}

void PhysicsWorld2D::DestroyFixture(b2Fixture* fixture) {
    if (!fixture) return;
    EndKinematicTriggers(fixture);
    // A free sensor's own fixtures are never another sensor's partner.
    if (fixture->GetBody()->GetUserData().pointer == 0) EndFreeSensorPairs(fixture);
    fixture->GetBody()->DestroyFixture(fixture);
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
    if (!body) return;
    if (auto* sensor = reinterpret_cast<FreeSensor2D*>(body->GetUserData().pointer)) RemoveFreeSensor(sensor);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        EndKinematicTriggers(f);
        EndFreeSensorPairs(f);
    }
    world_->DestroyBody(body);
}

template <class Visit>
void PhysicsWorld2D::ForEachFreeFixture(const b2AABB& box, Visit&& visit) const {
    for (const FreeSensor2D* sensor : freeSensors_) {
        const b2Transform& xf = sensor->body->GetTransform();
        for (b2Fixture* f = sensor->body->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* shape = f->GetShape();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                b2AABB aabb;
                shape->ComputeAABB(&aabb, xf, child);
                if (b2TestOverlap(aabb, box) && !visit(f, child)) return;
            }
        }
    }
}

std::vector<ContactEvent2D> PhysicsWorld2D::TakeContactEvents() {
    std::vector<ContactEvent2D> out;
    out.swap(events_);
    return out;
}

void PhysicsWorld2D::TakeContactEvents(std::vector<ContactEvent2D>& events) {
    events.clear();
    events.swap(events_);
}

void PhysicsWorld2D::ForgetOwner(const FixtureOwner2D* owner) {
    events_.erase(
        std::remove_if(events_.begin(), events_.end(),
                       [owner](const ContactEvent2D& e) { return e.ownerA == owner || e.ownerB == owner; }),
        events_.end());
}

FixtureOwner2D* PhysicsWorld2D::OwnerOf(const b2Fixture* fixture) {
    return fixture ? reinterpret_cast<FixtureOwner2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}

void PhysicsWorld2D::SetOwner(b2FixtureDef& definition, FixtureOwner2D* owner) {
    definition.userData.pointer = reinterpret_cast<uintptr_t>(owner);
}

bool PhysicsWorld2D::ShouldCollide(const b2Fixture* a, const b2Fixture* b) const {
    const FixtureOwner2D* oa = OwnerOf(a);
    const FixtureOwner2D* ob = OwnerOf(b);
    if (!oa || !ob) return true;
    const int32_t la = StepLayerOf(oa), lb = StepLayerOf(ob);
    if (!ValidLayer(la) || !ValidLayer(lb)) return true;
    return !GetIgnoreLayerCollision(la, lb);
}

bool PhysicsWorld2D::PassesQuery(const b2Fixture* fixture, int32_t layerMask) const {
    if (fixture->IsSensor() && !queriesHitTriggers) return false;
    const FixtureOwner2D* owner = OwnerOf(fixture);
    const int32_t layer = owner ? owner->PhysicsLayer() : 0;
    return ValidLayer(layer) && (static_cast<uint32_t>(layerMask) >> layer & 1u) != 0;
}

int32_t PhysicsWorld2D::OverlapPoint(const Vector2& point, int32_t layerMask,
                                     std::span<FixtureOwner2D*> results) {
    struct Query : b2QueryCallback {
        const PhysicsWorld2D* world;
        b2Vec2 p;
        int32_t mask;
        std::span<FixtureOwner2D*> out;
        int32_t count = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            if (static_cast<std::size_t>(count) >= out.size()) return false;
            if (!world->PassesQuery(fixture, mask) || !fixture->TestPoint(p)) return true;
            FixtureOwner2D* owner = OwnerOf(fixture);
            for (int32_t i = 0; i < count; ++i)
                if (out[static_cast<std::size_t>(i)] == owner) return true;
            out[static_cast<std::size_t>(count++)] = owner;
            return true;
        }
    } query;
    query.world = this;
    query.p = b2Vec2(point.x, point.y);
    query.mask = layerMask;
    query.out = results;
    if (results.empty()) return 0;
    SyncFreeSensorBodies();  // a fixture's point test reads its body's transform
    b2AABB box;
    box.lowerBound = query.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = query.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&query, box);
    ForEachFreeFixture(box, [&query](b2Fixture* f, int32) {
        query.ReportFixture(f);
        return static_cast<std::size_t>(query.count) < query.out.size();
    });
    return query.count;
}

int32_t PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int32_t layerMask, std::span<RaycastHit2DData> results) {
    const float length = direction.magnitude();
    if (results.empty() || !(length > 0.0f) || !(distance > 0.0f)) return 0;
    if (!std::isfinite(distance)) distance = 1.0e6f;
    SyncFreeSensorBodies();  // a fixture's ray cast reads its body's transform
    const Vector2 unit(direction.x / length, direction.y / length);
    struct Cast : b2RayCastCallback {
        const PhysicsWorld2D* world;
        int32_t mask;
        float distance;
        std::vector<RaycastHit2DData> hits;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!world->PassesQuery(fixture, mask)) return -1.0f;  // ignore and go on
            RaycastHit2DData h;
            h.owner = OwnerOf(fixture);
            h.fixture = fixture;
            h.point = Vector2(point.x, point.y);
            h.normal = Vector2(normal.x, normal.y);
            h.fraction = fraction;
            h.distance = fraction * distance;
            hits.push_back(h);
            return 1.0f;  // keep the full length: every hit is wanted
        }
    } cast;
    cast.world = this;
    cast.mask = layerMask;
    cast.distance = distance;
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2(origin.x + unit.x * distance, origin.y + unit.y * distance);
    world_->RayCast(&cast, p1, p2);
    // Free sensors, as the world's ray cast reports each shape child the ray hits.
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    b2AABB along;
    along.lowerBound = b2Min(p1, p2);
    along.upperBound = b2Max(p1, p2);
    ForEachFreeFixture(along, [&](b2Fixture* f, int32 child) {
        b2RayCastOutput output;
        if (f->RayCast(&output, input, child)) {
            const float fraction = output.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            cast.ReportFixture(f, point, output.normal, fraction);
        }
        return true;
    });
    std::stable_sort(
        cast.hits.begin(), cast.hits.end(),
        [](const RaycastHit2DData& a, const RaycastHit2DData& b) { return a.fraction < b.fraction; });
    const std::size_t n = std::min(cast.hits.size(), results.size());
    std::copy(cast.hits.begin(), cast.hits.begin() + static_cast<std::ptrdiff_t>(n), results.begin());
    return static_cast<int32_t>(n);
}

}  // namespace engine
