/*
 * Returns the path compiled in as KORVO_TREE_DIR, so a moved tree needs a rebuild.
 */
#include "tests/support/SourceDir.h"

namespace KorvoTest {
const char* SourceDir() {
    return KORVO_TREE_DIR;
}
}  // namespace KorvoTest
