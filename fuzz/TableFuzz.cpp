// Fuzzes the configuration-table reader through the table loading path: an input
// is a table's registry name, a line feed, and the text of its table file. A text
// that loads has every reference of the tables resolved.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/gen/Tables.h"
#include "lang/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t feed = input.find('\n');
    if (feed == std::string_view::npos) return 0;
    cfg::Tables& tables = cfg::Tables::Instance();
    tables.Reset();
    try {
        tables.InitTable(input.substr(0, feed), input.substr(feed + 1));
        tables.CheckReferences();
    } catch (const lang::Exception&) {
    }
    return 0;
}
