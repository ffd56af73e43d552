/*
 * Sorts boxes into hashed grid cells so that Query can visit just the buckets near a box. Build
 * first computes each box's cell range, then counts entries per bucket, and finally writes box
 * indexes into one flat array. Boxes covering too many cells go to large_ instead. Build must run
 * again whenever the boxes change.
 */
#include "engine/physics/broadphase_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamped so that far-off or huge boxes cannot overflow the cell indexes; NaN is cell 0.
int32_t Cell(float coordinate) {
    const float c = std::floor(coordinate);
    if (std::isnan(c)) return 0;
    return static_cast<int32_t>(std::clamp(c, -1e9f, 1e9f));
}
}  // namespace

BroadphaseGrid::CellRange BroadphaseGrid::Range(const Bounds& box) const {
    CellRange r;
    const Vector3 lo = box.min(), hi = box.max();
    for (int i = 0; i < 3; ++i) {
        // Both ends are inclusive: with a cell size of 2, an extent from 1 to 4 covers cells 0 to
        // 2.
        r.lo[i] = Cell(lo[i] * inverseCell_);
        r.hi[i] = Cell(hi[i] * inverseCell_);
        if (r.hi[i] < r.lo[i]) r.hi[i] = r.lo[i];  // NaN sizes
    }
    return r;
}

void BroadphaseGrid::Build(const std::vector<Bounds>& boxes, float cellSize) {
    inverseCell_ = 1.0f / cellSize;
    const uint32_t count = static_cast<uint32_t>(boxes.size());
    // Query raises stamp_ before comparing, so zero marks a box as not yet offered.
    seen_.assign(count, 0);
    stamp_ = 0;
    large_.clear();
    ranges_.resize(count);
    size_t inserts = 0;
    for (uint32_t i = 0; i < count; ++i) {
        ranges_[i] = Range(boxes[i]);
        const int64_t cells = ranges_[i].Cells();
        if (cells > kMaxCellsPerBox) large_.push_back(i);
        else inserts += static_cast<size_t>(cells);
    }
    // A power of two, so that mask_ can replace a modulo; 100 inserts lead to 256 buckets.
    uint32_t buckets = 64;
    while (buckets < inserts * 2) buckets <<= 1;
    mask_ = buckets - 1;
    starts_.assign(buckets + 1, 0);
    // Counting sort of (cell, box) entries by bucket: a count pass, then a fill pass.
    bucketOf_.clear();
    bucketOf_.reserve(inserts);
    for (uint32_t i = 0; i < count; ++i) {
        const CellRange& r = ranges_[i];
        if (r.Cells() > kMaxCellsPerBox) continue;
        for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
            for (int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
                for (int32_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                    const uint32_t b = Hash(x, y, z) & mask_;
                    bucketOf_.push_back(b);
                    // Counting one slot ahead makes the running sum below turn starts_[b] into the
                    // start of bucket b.
                    ++starts_[b + 1];
                }
    }
    for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
    items_.resize(inserts);
    // The fill pass advances this copy, leaving starts_ intact for Query.
    cursor_.assign(starts_.begin(), starts_.end() - 1);
    size_t k = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const CellRange& r = ranges_[i];
        const int64_t cells = r.Cells();
        if (cells > kMaxCellsPerBox) continue;
        // k replays bucketOf_ in the order it was filled, so both passes must visit boxes alike
        // and skip the same large ones.
        for (int64_t c = 0; c < cells; ++c) items_[cursor_[bucketOf_[k++]]++] = i;
    }
}

}  // namespace engine
