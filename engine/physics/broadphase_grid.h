#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/bounds.h"

namespace engine {

// Boxes bucketed by the cells of a uniform grid (hashed, so the world needs no fixed extent),
// to find the boxes near a box without testing them all. Boxes that would cover too many cells
// (floors, big volumes) are kept aside and offered to every query.
class BroadphaseGrid {
public:
    // Rebuilds from the boxes, indexed by their position in `boxes`.
    void Build(const std::vector<Bounds>& boxes, float cellSize);

    // Calls fn(index) once for every box sharing a cell with `box` (a superset of the boxes that
    // intersect it); the caller tests the boxes themselves.
    template <class F>
    void Query(const Bounds& box, F&& fn) {
        ++stamp_;
        CellRange r = Range(box);
        if (r.Cells() > kMaxQueryCells) {
            for (uint32_t i = 0; i < seen_.size(); ++i) fn(i);
            return;
        }
        for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
            for (int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int32_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                    const uint32_t bucket = Hash(x, y, z) & mask_;
                    for (uint32_t k = starts_[bucket]; k < starts_[bucket + 1]; ++k) Offer(items_[k], fn);
                }
        for (uint32_t i : large_) Offer(i, fn);
    }

private:
    static constexpr int64_t kMaxCellsPerBox = 64;
    static constexpr int64_t kMaxQueryCells = 4096;
    struct CellRange {
        int32_t lo[3], hi[3];
        int64_t Cells() const {
            return int64_t(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        }
    };
    CellRange Range(const Bounds& box) const;
    static uint32_t Hash(int32_t x, int32_t y, int32_t z) {
        return (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ (uint32_t(z) * 83492791u);
    }
    template <class F>
    void Offer(uint32_t i, F& fn) {
        if (seen_[i] == stamp_) return;
        seen_[i] = stamp_;
        fn(i);
    }

    float inverseCell_ = 1.0f;
    uint32_t mask_ = 0;
    std::vector<uint32_t> starts_;  // bucket b holds items_[starts_[b] .. starts_[b + 1])
    std::vector<uint32_t> items_;
    std::vector<uint32_t> large_;
    std::vector<uint32_t> seen_;
    std::vector<uint32_t> bucketOf_, cursor_;  // scratch while building
    std::vector<CellRange> ranges_;
    uint32_t stamp_ = 0;
};

}  // namespace engine
