#pragma once
// Base of every table row class. Rows are shared, read-only objects
// (std::shared_ptr<const T>): a caller that keeps one keeps it alive after its
// table is read again or cleared. Reference caches are the only state that
// changes after construction; they are filled on first read (main thread only).

#include <cstdint>
#include <string>
#include <vector>

namespace cfg {

class RecordBase {
public:
    virtual ~RecordBase() = default;

    // The 31-hash of the class name below cfg ("AuraConfig", "tbl.SignInConfig").
    virtual int32_t GetTypeId() const = 0;
    // "{ key:value,key:value,}" with the JSON keys as labels.
    virtual std::string ToString() const = 0;
    // Drops the resolved-reference caches (the tables do this when the table set goes
    // away, so that rows that refer to each other in a ring are freed).
    virtual void ReleaseRefs() const {}
    // Reads every reference of the row and appends one line per key that names no row:
    // field "<path><key>": no row "<key>" in <table>.
    virtual void CheckRefs(const std::string& path, std::vector<std::string>& problems) const {
        (void)path;
        (void)problems;
    }
};

}  // namespace cfg

#include "config/TextForm.h"

namespace cfg::detail {

// Releases the caches of value records nested in a field (alone, in arrays and lists, as map values).
template <class T>
void ReleaseNested(const T& value) {
    if constexpr (IsVector<T>::value) {
        for (const auto& element : value)
            ReleaseNested(element);
    } else if constexpr (IsOrderedMap<T>::value) {
        for (const auto& entry : value)
            ReleaseNested(entry.second);
    } else if constexpr (requires { value.ReleaseRefs(); }) {
        value.ReleaseRefs();
    }
}

// Appends the line for a reference key that names no row.
inline void ReportMissing(std::vector<std::string>& problems, const std::string& field,
                          const std::string& key, const char* table) {
    problems.push_back("field \"" + field + "\": no row \"" + key + "\" in " + table);
}

// CheckRefs of value records nested in a field, with [index] steps for arrays and lists.
template <class T>
void CheckNested(const T& value, const std::string& path, std::vector<std::string>& problems) {
    if constexpr (IsVector<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckNested(value[i], path + "[" + std::to_string(i) + "]", problems);
    } else if constexpr (IsOrderedMap<T>::value) {
        for (const auto& entry : value)
            CheckNested(entry.second, path + "[" + Text(entry.first) + "]", problems);
    } else if constexpr (requires { value.CheckRefs(path, problems); }) {
        value.CheckRefs(path + ".", problems);
    }
}

}  // namespace cfg::detail
