#pragma once
// The source tree's path, for tests that read the shipped files directly. Only
// SourceDir.cpp sees the build's definition, so no other test object depends on
// where the tree sits.

namespace KorvoTest {
const char* SourceDir();
}  // namespace KorvoTest

#define KORVO_SOURCE_DIR (::KorvoTest::SourceDir())
