/*
 * Reads emitter configurations from JSON text and keeps them by name in one registry shared by the
 * whole program. Prewarm and LoadNow fetch an asset list, RegisterList passes each entry's text to
 * FromJson, a Reader fills a default-built EmitterConfig, and Register stores it. Get and Child
 * look up that registry and return plain pointers that it owns, so Clear or a replacement can end
 * their life. Bad data travels as an exception naming the configuration; Prewarm logs it, while
 * LoadNow lets it reach the caller.
 */
#include "game/battle/EmitterConfig.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

#include "config/Json.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "framework/runtime/AssetModule.h"
#include "lang/Exceptions.h"

namespace {

using Json = cfg::Json;

// The position of a name is the value of its enumerator: ToString indexes these tables and
// Reader::Enum casts the index found back to the enum. A new enumerator needs its name at the same
// place, or names and numbers in the files drift apart.
const char* const kColliderNames[] = {"Circle", "Laser", "NoCollider", "Rect", "LaserAOE"};
const char* const kTargetNames[] = {"DirectionTarget", "PointTarget", "UnitTarget", "NoTarget"};
const char* const kTrackNames[] = {"Line",      "Parabola",    "Ellipse",     "Hold",          "Melee",
                                   "Danqiu",    "MoveForward", "Huixuanbiao", "Sniper",        "SandSwarm",
                                   "VoidSword", "Teleport",    "Pumpkin",     "FollowLauncher"};
// Read casts the index straight to cfg::E_CampType, so this order has to follow that enum.
const char* const kCampNames[] = {"EnemyCamp", "SelfCamp", "Both"};

template <std::size_t N>
const char* NameAt(const char* const (&names)[N], int32_t value) {
    // A value cast from outside the enum gives "?" instead of reading past the table, so the
    // ToString functions never return null.
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[value] : "?";
}

// Reads the members of one configuration, naming the member in every error.
class Reader {
public:
    Reader(const std::string& name, const Json& root) : name_(name), root_(root) {}

    // The noreturn mark matters to the callers: EaseOf ends in a call of Fail without returning a
    // value, and the checks elsewhere rely on nothing after Fail being run.
    [[noreturn]] void Fail(std::string_view member, const std::string& what) const {
        throw lang::FormatException("emitter configuration '" + name_ + "', member '" + std::string(member) +
                                    "': " + what);
    }

    static float Float(const Reader& r, std::string_view member, const Json& v) {
        // Whole numbers pass as well, so a file may write 3 where the field is a float.
        if (!v.is_number()) r.Fail(member, "expected a number");
        return v.get<float>();
    }
    static int32_t Int(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_number_integer()) r.Fail(member, "expected an integer");
        // Taken as 64 bits first, so that 3000000000 is reported as out of range instead of being
        // narrowed to some other number.
        const int64_t n = v.get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            r.Fail(member, "the integer is out of range");
        return static_cast<int32_t>(n);
    }
    static bool Bool(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_boolean()) r.Fail(member, "expected true or false");
        return v.get<bool>();
    }
    static std::string String(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_string()) r.Fail(member, "expected a text");
        return v.get<std::string>();
    }
    template <std::size_t N>
    static int32_t Enum(const Reader& r, std::string_view member, const Json& v,
                        const char* const (&names)[N]) {
        // A text has to match a name exactly, including case; a number has to be a valid index of
        // the table. For the track type, "Parabola" and 1 both give 1, while 14 fails because the
        // last index is 13.
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            for (std::size_t i = 0; i < N; ++i)
                if (s == names[i]) return static_cast<int32_t>(i);
            r.Fail(member, "'" + s + "' is not one of its names");
        }
        const int32_t n = Int(r, member, v);
        if (n < 0 || static_cast<std::size_t>(n) >= N)
            r.Fail(member, std::to_string(n) + " is not one of its values");
        return n;
    }
    static engine::Vector3 Vector(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_object()) r.Fail(member, "expected {\"x\": .., \"y\": .., \"z\": ..}");
        // Components may come in any order, and one that is left out keeps the value of a
        // default-built Vector3.
        engine::Vector3 out;
        for (const auto& [key, value] : v.items()) {
            if (key == "x")
                out.x = Float(r, member, value);
            else if (key == "y")
                out.y = Float(r, member, value);
            else if (key == "z")
                out.z = Float(r, member, value);
            else
                r.Fail(member, "unknown component '" + key + "'");
        }
        return out;
    }
    static EmitterParam Param(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_object()) r.Fail(member, "expected a shot record (an object)");
        EmitterParam p;
        for (const auto& [key, value] : v.items()) {
            // The path grows with the nesting, so an error points at the exact place: for the
            // third step record, member becomes "paramList[2]" and at becomes
            // "paramList[2].interval".
            const std::string at = std::string(member) + "." + key;
            if (key == "bulletAmount")
                p.bulletAmount = Int(r, at, value);
            else if (key == "offset")
                p.offset = Vector(r, at, value);
            else if (key == "interval")
                p.interval = Float(r, at, value);
            else if (key == "linearVelocity")
                p.linearVelocity = Float(r, at, value);
            else if (key == "angularVelocity")
                p.angularVelocity = Float(r, at, value);
            else if (key == "angular")
                p.angular = Float(r, at, value);
            else
                r.Fail(at, "unknown member");
        }
        // Members left out stay 0. In a step record that means no change from shot to shot,
        // because the emitter adds these records to the running one.
        return p;
    }
    static std::vector<TweenSegment> Segments(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_array()) r.Fail(member, "expected a list of tweens");
        std::vector<TweenSegment> out;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string at = std::string(member) + "[" + std::to_string(i) + "]";
            const Json& e = v[i];
            if (!e.is_object()) r.Fail(at, "expected {\"from\", \"to\", \"duration\", \"ease\"}");
            TweenSegment s;
            for (const auto& [key, value] : e.items()) {
                if (key == "from")
                    s.from = Float(r, at, value);
                else if (key == "to")
                    s.to = Float(r, at, value);
                else if (key == "duration")
                    s.duration = Float(r, at, value);
                else if (key == "ease")
                    s.ease = EaseOf(r, at + ".ease", value);
                else
                    r.Fail(at, "unknown member '" + key + "'");
            }
            // Tested once the whole object is read, since its members may come in any order.
            // Written as a negated comparison so that NaN would fail too; a missing duration stays
            // 0 and passes.
            if (!(s.duration >= 0.0F)) r.Fail(at, "a tween's duration is not negative");
            out.push_back(s);
        }
        return out;
    }
    static engine::Ease EaseOf(const Reader& r, std::string_view member, const Json& v) {
        const std::string s = String(r, member, v);
        // The search stops before CustomAnimationCurve, so that ease cannot be chosen from a file.
        // Unlike the enums read through Enum, an ease has to be a text, as String refuses a
        // number.
        for (int32_t i = 0; i < static_cast<int32_t>(engine::Ease::CustomAnimationCurve); ++i)
            if (engine::EaseUtility::Name(static_cast<engine::Ease>(i)) == s)
                return static_cast<engine::Ease>(i);
        r.Fail(member, "'" + s + "' is not an ease");
    }
    static engine::AnimationCurve Curve(const Reader& r, std::string_view member, const Json& v) {
        if (!v.is_array()) r.Fail(member, "expected a list of [time, value] keys");
        std::vector<engine::Keyframe> keys;
        for (const auto& k : v) {
            if (!k.is_array() || k.size() != 2) r.Fail(member, "a key is [time, value]");
            // Keys are handed on in file order: [[0, 1], [0.5, 2]] gives the value 1 at time 0 and
            // 2 at time 0.5. An empty list gives a curve built from no keys.
            keys.emplace_back(Float(r, member, k[0]), Float(r, member, k[1]));
        }
        return engine::AnimationCurve(std::move(keys));
    }

    // Only members present in the file are assigned, which is how absent ones keep the defaults of
    // EmitterConfig. An error leaves c partly filled, so c should be an object the caller can
    // throw away, as FromJson does. A child of null is read as the empty name, meaning no death
    // volley.
    void Read(EmitterConfig& c) const {
        if (!root_.is_object()) Fail("(root)", "expected an object of members");
        const Reader& r = *this;
        for (const auto& [key, v] : root_.items()) {
            if (key == "lifeCycle")
                c.lifeCycle = Float(r, key, v);
            else if (key == "linearAcceleration")
                c.linearAcceleration = Segments(r, key, v);
            else if (key == "angularAcceleration")
                c.angularAcceleration = Segments(r, key, v);
            else if (key == "scales")
                c.scales = Segments(r, key, v);
            else if (key == "child")
                c.child = v.is_null() ? std::string() : String(r, key, v);
            else if (key == "bulletType")
                c.bulletType = static_cast<E_BulletColliderType>(Enum(r, key, v, kColliderNames));
            else if (key == "circleColliderSize")
                c.circleColliderSize = Float(r, key, v);
            else if (key == "rectColliderSize") {
                // Read through Vector, so a z is accepted and dropped. The whole size is replaced:
                // a component left out does not keep the 1.0 that rectColliderSize starts with.
                const engine::Vector3 s = Vector(r, key, v);
                c.rectColliderSize = engine::Vector2(s.x, s.y);
            } else if (key == "targetType")
                c.targetType = static_cast<E_BulletTargetType>(Enum(r, key, v, kTargetNames));
            else if (key == "trackType")
                c.trackType = static_cast<E_BulletTrackType>(Enum(r, key, v, kTrackNames));
            else if (key == "campType")
                c.campType = static_cast<cfg::E_CampType>(Enum(r, key, v, kCampNames));
            else if (key == "moveForwardScaleCurve")
                c.moveForwardScaleCurve = Curve(r, key, v);
            else if (key == "forwardTeleportToTarget")
                c.forwardTeleportToTarget = Bool(r, key, v);
            else if (key == "laserLength")
                c.laserLength = Float(r, key, v);
            else if (key == "bounceTimes")
                c.bounceTimes = Int(r, key, v);
            else if (key == "hxbDist")
                c.hxbDist = Float(r, key, v);
            else if (key == "hxbSecondDamageValue")
                c.hxbSecondDamageValue = Float(r, key, v);
            else if (key == "hxbCurve")
                c.hxbCurve = Curve(r, key, v);
            else if (key == "sandSwarmMoveCd")
                c.sandSwarmMoveCd = Float(r, key, v);
            else if (key == "sandSwarmBulletId")
                c.sandSwarmBulletId = String(r, key, v);
            else if (key == "sandSwarmTimes")
                c.sandSwarmTimes = Int(r, key, v);
            else if (key == "sniperActiveAnim")
                c.sniperActiveAnim = String(r, key, v);
            else if (key == "loop")
                c.loop = Int(r, key, v);
            else if (key == "loopInterval")
                c.loopInterval = Float(r, key, v);
            else if (key == "startParam")
                c.startParam = Param(r, key, v);
            else if (key == "paramList") {
                if (!v.is_array()) Fail(key, "expected a list of shot records");
                // Makes the list in the file replace what c held instead of being appended to it.
                c.paramList.clear();
                for (std::size_t i = 0; i < v.size(); ++i)
                    c.paramList.push_back(Param(r, key + "[" + std::to_string(i) + "]", v[i]));
            } else if (key == "parabolicRadian")
                c.parabolicRadian = Float(r, key, v);
            else if (key == "ellipseShortHalf")
                c.ellipseShortHalf = Float(r, key, v);
            else
                Fail(key, "unknown member");
        }
    }

private:
    // References, not copies: the name and the parsed document have to outlive the Reader.
    // FromJson meets this by using a temporary Reader while both are still in scope.
    const std::string& name_;
    const Json& root_;
};

lang::Dictionary<std::string, std::shared_ptr<const EmitterConfig>>& Registry() {
    // Built on the first call, so it is ready even when another file's static initialisation
    // registers a configuration.
    static lang::Dictionary<std::string, std::shared_ptr<const EmitterConfig>> configs;
    return configs;
}

void RegisterList(const engine::AssetList& list) {
    for (const auto& entry : list.entries()) {
        // A list can hold assets of other kinds; the cast gives null for those, and the whole load
        // stops with an error instead of skipping the entry.
        const auto* text = dynamic_cast<const engine::TextAsset*>(entry.get());
        if (!text)
            throw lang::FormatException("the emitter list names '" + entry->name() + "', not a text asset");
        // Entries are stored one by one, with no rollback. If the third of five is malformed, the
        // first two stay registered and the last two are not read. An entry with a name already
        // present replaces the earlier one.
        EmitterConfig::Register(EmitterConfig::FromJson(text->name(), text->text()));
    }
}

}  // namespace

const char* ToString(E_BulletColliderType value) {
    return NameAt(kColliderNames, static_cast<int32_t>(value));
}
const char* ToString(E_BulletTargetType value) {
    return NameAt(kTargetNames, static_cast<int32_t>(value));
}
const char* ToString(E_BulletTrackType value) {
    return NameAt(kTrackNames, static_cast<int32_t>(value));
}

const EmitterConfig* EmitterConfig::Child() const {
    // Looked up on each call and not stored, so a configuration may be registered before its
    // child, and a replaced child is found at the next call.
    return child.empty() ? nullptr : Get(child);
}

std::shared_ptr<EmitterConfig> EmitterConfig::FromJson(const std::string& name, const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        // Turned into the exception type that Reader throws, so callers meet one type for both
        // broken JSON and wrong members.
        throw lang::FormatException("emitter configuration '" + name + "' is not JSON: " + e.what());
    }
    auto config = std::make_shared<EmitterConfig>(name);
    Reader(name, root).Read(*config);
    // Still changeable here; it becomes const when it is passed to Register.
    return config;
}

const EmitterConfig* EmitterConfig::Get(const std::string& name) {
    std::shared_ptr<const EmitterConfig> found;
    // The local shared pointer ends with this call, so the result lives on the registry's own
    // reference. An emitter keeps such a plain pointer in its config, so it has to be cleared or
    // set up again before the registry drops that entry.
    return Registry().TryGetValue(name, found) ? found.get() : nullptr;
}

const lang::Dictionary<std::string, std::shared_ptr<const EmitterConfig>>& EmitterConfig::Configs() {
    return Registry();
}

void EmitterConfig::Register(std::shared_ptr<const EmitterConfig> config) {
    if (!config) return;
    // Copied before the move below: the order in which arguments are evaluated is not fixed, so
    // config could already be empty when its name is asked for.
    const std::string name = config->name();
    Registry().Set(name, std::move(config));
}

void EmitterConfig::Prewarm(const std::string& address, const lang::Action<>& onComplete) {
    AssetModule::LoadAsset<engine::AssetList>(
        address, lang::Action<const std::string&, engine::AssetList*>::Lambda(
                     [onComplete](const std::string& at, engine::AssetList* list) {
                         try {
                             RegisterList(*list);
                         } catch (const std::exception& e) {
                             engine::Debug::LogError(std::string("Emitter configurations at ") + at +
                                                     " not read: " + e.what());
                             // Leaves without calling onComplete, so a caller waiting for it does
                             // not go on with half the data. Entries registered before the error
                             // remain.
                             return;
                         }
                         // Kept outside the try block, so an exception thrown by the callback is
                         // not logged as a configuration that could not be read.
                         if (onComplete) onComplete.Invoke();
                     }));
}

void EmitterConfig::LoadNow(const std::string& address) {
    auto* list = engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(address);
    // A missing list is an error of its own type here, apart from the FormatException of a
    // malformed entry; both go to the caller.
    if (!list) throw lang::InvalidOperationException("no emitter list at " + address);
    RegisterList(*list);
}

void EmitterConfig::Clear() {
    // Releases the registry's references, so pointers from Get and Child dangle afterwards unless
    // someone else shares ownership of the configuration.
    Registry().Clear();
}
