#pragma once
// The interface every table class implements; the tables root keeps its tables by it.

#include <string>
#include <vector>

#include "config/Json.h"

namespace cfg {

class ITable {
public:
    virtual ~ITable() = default;

    // True after a successful Init, false before and after Clear.
    virtual bool Inited() const = 0;
    // Reads the table from a parsed JSON text. All or nothing: on failure (TableLoadException)
    // the table keeps exactly what it had before the call.
    virtual void Init(const Json& root) = 0;
    // Forgets the rows (rows held by callers stay valid).
    virtual void Clear() = 0;
    // Drops the reference caches of every row this table ever handed out that is still alive.
    virtual void ReleaseRefs() = 0;
    // Reads every reference of every row and appends one line per key that names no row,
    // with table, row and field ("table \"tblunit\", row 3, field \"emitters[1]\": no row ...").
    virtual void CheckRefs(std::vector<std::string>& problems) const = 0;
};

}  // namespace cfg
