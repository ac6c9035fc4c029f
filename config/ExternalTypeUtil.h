#pragma once
// Converters from value records to the run-time values some fields are stored
// as; each is called by a record reader right after the value record was read.

#include <vector>

#include "config/ExternalTypes.h"
#include "config/RandomPool.h"
#include "config/ResSave.h"
#include "config/gen/Shared.h"

namespace cfg {

class ExternalTypeUtil {
public:
    static Vector2 NewV2(const vector2& v) { return Vector2(v.X, v.Y); }
    static Vector3 NewV3(const vector3& v) { return Vector3(v.X, v.Y, v.Z); }
    static Vector2Int NewV2Int(const V2Int& v) { return Vector2Int(v.X, v.Y); }
    // x, y, z, w as red, green, blue, alpha.
    static Color NewColor(const color& v) { return Color(v.X, v.Y, v.Z, v.W); }
    // The entry with guid -1.
    static ResSave NewRes(const Res& v) { return ResSave(v.Type, v.Id, v.Lv, v.Count, -1); }
    // 27 slots, all 0, then each entry's value in the slot of its key (a later entry wins).
    // A key outside 0..26 raises TableLoadException (IndexOutOfRange).
    static PropertyVector NewProperties(const UnitProperties& v);
    // Running sums of the weights.
    static std::vector<float> InitWeightArray(const WeightArray& v);
    // A pool of reward lists: the weights summed in place and paired with the lists. The pool's
    // checks ("Weights must have the same length", "Weights must not be empty") and a total
    // weight that is not above 0 raise TableLoadException (Argument).
    static RandomPool<std::vector<ResSave>> NewResRandomPool(const ResRandomPool& v);
};

}  // namespace cfg
