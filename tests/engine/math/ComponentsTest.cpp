// The indexers and texts of the vector and colour types share one table-driven path:
// each type's table must list its members in declaration order, and each type keeps its
// own wording for a bad index.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "lang/Exceptions.h"

namespace {

// Built from 1, 2, ..., N: index i reads i + 1, and a write through index i lands in
// that component alone (the value's text shows it).
template <class V>
void ExpectIndexerOrder(V value, int count, const std::string& written, int writtenIndex) {
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(static_cast<int>(value[i]), i + 1) << "component " << i;
    value[writtenIndex] = 9;
    EXPECT_EQ(value.ToString(), written);
}

template <class V>
std::string BadIndexMessage(V value, int index) {
    try {
        (void)value[index];
    } catch (const lang::IndexOutOfRangeException& e) {
        return e.what();
    }
    return "no exception";
}

}  // namespace

TEST(Components, IndexersFollowDeclarationOrder) {
    using namespace engine;
    ExpectIndexerOrder(Vector2(1, 2), 2, "(1.00, 9.00)", 1);
    ExpectIndexerOrder(Vector3(1, 2, 3), 3, "(1.00, 9.00, 3.00)", 1);
    ExpectIndexerOrder(Vector4(1, 2, 3, 4), 4, "(1.00, 2.00, 9.00, 4.00)", 2);
    ExpectIndexerOrder(Quaternion(1, 2, 3, 4), 4, "(1.00000, 2.00000, 3.00000, 9.00000)", 3);
    ExpectIndexerOrder(Vector2Int(1, 2), 2, "(9, 2)", 0);
    ExpectIndexerOrder(Vector3Int(1, 2, 3), 3, "(1, 2, 9)", 2);
    ExpectIndexerOrder(Color(1, 2, 3, 4), 4, "RGBA(1.000, 9.000, 3.000, 4.000)", 1);
    ExpectIndexerOrder(Color32(1, 2, 3, 4), 4, "RGBA(1, 2, 9, 4)", 2);
}

TEST(Components, BadIndexNamesTheType) {
    using namespace engine;
    EXPECT_EQ(BadIndexMessage(Vector2(), -1), "Invalid Vector2 index!");
    EXPECT_EQ(BadIndexMessage(Vector3(), 3), "Invalid Vector3 index!");
    EXPECT_EQ(BadIndexMessage(Vector4(), 4), "Invalid Vector4 index!");
    EXPECT_EQ(BadIndexMessage(Quaternion(), -1), "Invalid Quaternion index!");
    EXPECT_EQ(BadIndexMessage(Vector3Int(), -1), "Invalid Vector3Int index addressed: -1!");
    EXPECT_EQ(BadIndexMessage(Color(), 4), "Invalid Color index(4)!");
    EXPECT_EQ(BadIndexMessage(Color32(), -2), "Invalid Color32 index(-2)!");
}
