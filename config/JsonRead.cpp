#include "config/JsonRead.h"

namespace cfg::detail {

namespace {

const char* KindName(const Json* v) {
    if (v == nullptr) return "nothing";
    switch (v->type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unreadable value";
    }
}

}  // namespace

void ThrowExpected(const char* what, const Json* value) {
    throw TableLoadException(TableLoadException::ErrorKind::Serialization,
                             std::string("expected ") + what + ", found " + KindName(value));
}

void ThrowMissing(const char* key) {
    TableLoadException e(TableLoadException::ErrorKind::Serialization, "missing required key");
    e.PrependField(key);
    throw e;
}

void ThrowDuplicate(const std::string& keyText) {
    throw TableLoadException(TableLoadException::ErrorKind::DuplicateKey,
                             "An item with the same key has already been added. Key: " + keyText);
}

}  // namespace cfg::detail
