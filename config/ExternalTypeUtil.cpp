/*
 * Turns value records just read from a table into the forms the game uses: a property vector
 * indexed by key, running weight sums, and a weighted pool of reward lists. Bad input leaves as a
 * TableLoadException, to which the calling readers can add their own field path.
 */
#include "config/ExternalTypeUtil.h"

#include <string>

#include "config/TableLoadException.h"

namespace cfg {

PropertyVector ExternalTypeUtil::NewProperties(const UnitProperties& v) {
    PropertyVector slots{};
    for (std::size_t i = 0; i < v.Array.size(); ++i) {
        const int32_t key = static_cast<int32_t>(v.Array[i].Key);
        // Checked while still signed, because a negative key cast to size_t would become a huge
        // index.
        if (key < 0 || key >= static_cast<int32_t>(PropertySlotCount)) {
            TableLoadException e(TableLoadException::ErrorKind::IndexOutOfRange,
                                 "property key " + std::to_string(key) + " has no slot (0 to " +
                                     std::to_string(PropertySlotCount - 1) + ")");
            // Path steps go in innermost first, since each is put in front: the result reads
            // array, index, key.
            e.PrependField("key");
            e.PrependIndex(i);
            e.PrependField("array");
            throw e;
        }
        slots[static_cast<std::size_t>(key)] = v.Array[i].Value;
    }
    return slots;
}

std::vector<float> ExternalTypeUtil::InitWeightArray(const WeightArray& v) {
    std::vector<float> sums(v.Array.size());
    float total = 0;
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] = total += v.Array[i];
    return sums;
}

RandomPool<std::vector<ResSave>> ExternalTypeUtil::NewResRandomPool(const ResRandomPool& v) {
    std::vector<float> sums = v.Weights;
    float total = 0;
    for (float& weight : sums)
        weight = total += weight;
    try {
        RandomPool<std::vector<ResSave>> pool(std::move(sums), v.Items);
        // Written as a negation so that a NaN total is rejected too.
        if (!(pool.sumArray.back() > 0)) {
            throw TableLoadException(TableLoadException::ErrorKind::Argument,
                                     "Weights must add up to more than 0");
        }
        return pool;
    } catch (const lang::ArgumentException& e) {
        throw TableLoadException(TableLoadException::ErrorKind::Argument, e.Message());
    }
}

}  // namespace cfg
