#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.hpp"

namespace tw {

/// A grid of cells over a picture, each painted or not. Cells outside the picture's visible shape (weight 0)
/// cannot be painted and do not count, so the ratio is the painted share of what the player sees.
class PaintMask {
 public:
  /// `coverage` holds one weight (0 or 1) per cell, row 0 at the bottom; empty means every cell counts.
  void Reset(int columns, int rows, std::vector<float> coverage = {});
  void Clear();

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Painted(int column, int row) const { return painted_[Index(column, row)]; }
  float Weight(int column, int row) const { return weights_[Index(column, row)]; }
  bool Empty() const { return columns_ == 0; }

  /// Paints every cell in the given column and row ranges (clamped to the grid) that `inside` accepts, given
  /// the cell's centre in grid units (0..columns, 0..rows). Returns how many cells it newly painted.
  int Paint(int first_column, int last_column, int first_row, int last_row,
            const std::function<bool(Vec2 cell_centre)>& inside);

  /// The painted share of the counted cells, in [0, 1]; 0 for an empty grid.
  float Ratio() const;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }
  int columns_ = 0;
  int rows_ = 0;
  std::vector<float> weights_;
  std::vector<bool> painted_;
  float total_weight_ = 0;
  float painted_weight_ = 0;
};

}  // namespace tw
