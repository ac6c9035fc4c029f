#pragma once
// Whether a type is plain data that can be copied as bytes and pinned in memory. There are
// no managed references in C++: pointers and member pointers count as references, and a
// type counts as plain when it is trivially copyable with a standard layout and is
// neither; a struct that holds a raw pointer member cannot be told apart and counts as plain.

#include <type_traits>

namespace KorvoCommon {

template <class T>
class BlittableHelper {
public:
    static constexpr bool IsBlittable = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T> &&
                                        !std::is_pointer_v<T> && !std::is_member_pointer_v<T> &&
                                        !std::is_reference_v<T>;
};

}  // namespace KorvoCommon
