#pragma once
// The one failure kind raised while a table is read. It carries the bare reason
// (a fixed text such as "table mode=one, but size != 1", or what was expected)
// and the place: table, row index (0-based, in file order) and field path
// ("emitters[1].bullet"). what() joins them, so a log line names everything.

#include <cstddef>
#include <optional>
#include <string>

#include "lang/Exceptions.h"

namespace cfg {

class TableLoadException : public lang::Exception {
public:
    enum class ErrorKind {
        Serialization,    // not an object, a value of the wrong kind, a missing key, the one-row size
        DuplicateKey,     // a key added twice to a table map, an index map or a map field
        IndexOutOfRange,  // a property key outside the property vector
        Argument,         // a value a converter refuses (the reward pool's weight checks)
        Syntax,           // the text is not valid JSON, or nests deeper than the readers allow
    };

    TableLoadException(ErrorKind kind, std::string reason);

    ErrorKind Kind() const noexcept { return kind_; }
    // The reason without the location.
    const std::string& Reason() const noexcept { return reason_; }
    const std::string& Table() const noexcept { return table_; }
    std::optional<std::size_t> Row() const noexcept { return row_; }
    // Dotted path of JSON keys and [index] steps from the row to the failing value; empty for the row itself.
    const std::string& Field() const noexcept { return field_; }

    const char* what() const noexcept override { return full_.c_str(); }

    // Used by the readers as the error travels outwards: each level adds its step.
    void PrependField(const std::string& key);
    void PrependIndex(std::size_t index);
    // Sets the table and row once (the innermost table and row win).
    void SetLocation(const std::string& table, std::optional<std::size_t> row);

private:
    void Rebuild();

    ErrorKind kind_;
    std::string reason_;
    std::string table_;
    std::optional<std::size_t> row_;
    std::string field_;
    std::string full_;
};

}  // namespace cfg
