#pragma once

#include <cstdint>

namespace Korvo {

// Hands out increasing numeric ids: 0, 1, 2, ..., wrapping to 0 after the largest
// unsigned 32-bit value.
class IdManager {
public:
    uint32_t Get() { return m_nextId++; }

private:
    uint32_t m_nextId = 0;
};

}  // namespace Korvo
