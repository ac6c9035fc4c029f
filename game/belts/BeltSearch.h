#pragma once
// The closest-cell search by x shared by the landing check, the import and the ring
// generator. Cells are ordered by x ascending; an element is anything with a transform
// (a pointer or an engine handle). The search is a binary search that keeps the closest
// cell it visits, and it never returns the last index: at the last cell it answers the one
// before it.

#include <cmath>
#include <limits>

namespace TransmissionBelt::BeltSearch {

template <class Cell>
float XOf(const Cell& cell) {
    return cell->transform()->position().x;
}

// -1 for an empty list; 0 for a single cell.
template <class Cells>
int FindClosestGridIndex(float x, const Cells& cells) {
    const int n = static_cast<int>(cells.size());
    if (n <= 0) return -1;
    int lo = 0;
    int hi = n - 1;
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    while (true) {
        const int mid = (lo + hi) / 2;
        const float cx = XOf(cells[static_cast<std::size_t>(mid)]);
        const float d = std::fabs(cx - x);
        if (d < bestDistance) {
            best = mid;
            bestDistance = d;
        }
        if (cx < x) {
            if (mid >= hi) break;
            lo = mid + 1;
        } else {
            if (lo >= mid) break;
            hi = mid - 1;
        }
    }
    if (n == 1) return 0;
    return best < n - 1 ? best : n - 2;
}

// Whether x lies within the span of the first and last cells' x.
template <class Cells>
bool WithinSpan(float x, const Cells& cells) {
    return !cells.empty() && x >= XOf(cells.front()) && x <= XOf(cells.back());
}

}  // namespace TransmissionBelt::BeltSearch
