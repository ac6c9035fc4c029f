#pragma once
// Type names as messages and scene objects show them: the full name with its
// namespaces ("KorvoCommon::GameObjectPool") and the simple name without the
// namespaces of the outermost name ("GameObjectPool", "vector<int, ...>").

#include <string>
#include <typeinfo>

namespace KorvoCommon {

class TypeNames {
public:
    TypeNames() = delete;

    static std::string Full(const std::type_info& type);
    static std::string Simple(const std::type_info& type);

    template <class T>
    static std::string Full() {
        return Full(typeid(T));
    }
    template <class T>
    static std::string Simple() {
        return Simple(typeid(T));
    }
};

}  // namespace KorvoCommon
