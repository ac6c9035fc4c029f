// Fuzzes the UI configuration's readers: the plain form's own reader and the full JSON
// reader must give the same configuration for any text, or both refuse it. A text that
// opens with a byte-order mark is read by the full reader alone, which gives the second
// reading; an input on which the two disagree stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/UIConfigText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const std::string read = korvo_test::DescribeUIConfig(text);
    const std::string full = korvo_test::DescribeUIConfig("\xEF\xBB\xBF" + text);
    // Errors always come from the full reader, of this text or of the marked one, whose
    // positions on the first line are three further on: two errors agree.
    const bool bothFail = read.rfind("error: ", 0) == 0 && full.rfind("error: ", 0) == 0;
    if (read != full && !bothFail) {
        std::fprintf(stderr, "the readers disagree:\n  plain: %s\n  full:  %s\n", read.c_str(), full.c_str());
        std::abort();
    }
    return 0;
}
