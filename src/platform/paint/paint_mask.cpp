/*
 * Keeps a grid of weighted cells with two running weight sums, so the ratio needs no scan. Reset
 * sizes the grid and totals the weights, Paint adds each newly painted cell's weight, and Clear
 * removes the paint but keeps the weights.
 */
#include "platform/paint/paint_mask.hpp"

#include <algorithm>

namespace tw {

void PaintMask::Reset(int columns, int rows, std::vector<float> coverage) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  // A coverage whose length differs from the cell count is dropped for weight 1 everywhere.
  weights_ = coverage.size() == cells ? std::move(coverage) : std::vector<float>(cells, 1.0f);
  painted_.assign(cells, false);
  total_weight_ = 0;
  for (float w : weights_) total_weight_ += w;
  painted_weight_ = 0;
}

void PaintMask::Clear() {
  std::fill(painted_.begin(), painted_.end(), false);
  painted_weight_ = 0;
}

int PaintMask::Paint(int first_column, int last_column, int first_row, int last_row,
                     const std::function<bool(Vec2)>& inside) {
  first_column = std::max(first_column, 0);
  first_row = std::max(first_row, 0);
  // On an empty grid this gives -1, so the loops never run.
  last_column = std::min(last_column, columns_ - 1);
  last_row = std::min(last_row, rows_ - 1);
  int newly = 0;
  for (int r = first_row; r <= last_row; ++r)
    for (int c = first_column; c <= last_column; ++c) {
      std::size_t i = Index(c, r);
      if (painted_[i] || weights_[i] <= 0) continue;
      if (!inside({static_cast<float>(c) + 0.5f, static_cast<float>(r) + 0.5f})) continue;
      painted_[i] = true;
      painted_weight_ += weights_[i];
      ++newly;
    }
  return newly;
}

float PaintMask::Ratio() const {
  // Without any counted cell the division below would be by zero.
  if (total_weight_ <= 0) return 0;
  return std::clamp(painted_weight_ / total_weight_, 0.0f, 1.0f);
}

}  // namespace tw
