#include "framework/foundation/KorvoEventSystem.h"

std::vector<KorvoEventSystem::Slot>& KorvoEventSystem::_list() {
    static std::vector<Slot> list;
    return list;
}

void KorvoEventSystem::Clear(const GameEvent<>& eventType) {
    auto& list = _list();
    if (Korvo::ArrayUtil::HasIndex(list, eventType.index))
        list[static_cast<std::size_t>(eventType.index)] = Slot{};
}

void KorvoEventSystem::Clear() {
    _list().clear();
}
