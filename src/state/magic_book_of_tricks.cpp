/*
 * Stateless helpers for walking and rearranging node children, wrapping text in a color tag, and
 * comparing numbers by a chosen operation. The two CompareValues overloads share one template, so
 * floats and ints follow the same rules. The node helpers accept a null pointer: the lookup
 * returns it and the others do nothing.
 */
#include "state/magic_book_of_tricks.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {
namespace {

// Clamping comes first so the result stays in 0..255 and always fits two hex digits. Halves round
// away from zero: 0.5 scales to 127.5 and gives 128.
int Channel(float value) { return static_cast<int>(std::lround(Clamp01(value) * 255.0f)); }

}  // namespace

Node* MagicBookOfTricks::GetTopLevelParent(Node* child) {
  Node* node = child;
  while (node && node->Parent()) node = node->Parent();
  return node;
}

std::string MagicBookOfTricks::ColorString(Color color, std::string_view message) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (float channel : {color.r, color.g, color.b}) {
    const int v = Channel(channel);
    // High digit first: 128 splits into 8 and 0 and is written as "80".
    hex += kHex[v / 16];
    hex += kHex[v % 16];
  }
  return "<color=#" + hex + ">" + std::string(message) + "</color>";
}

void MagicBookOfTricks::ReverseChildren(Node* parent) {
  // The count is unsigned, so with no children the loop's count minus one would wrap to a huge
  // index. Traced for A B C: moving B gives A C B, then moving A gives C B A.
  if (!parent || parent->ChildCount() < 2) return;
  // Moving every child but the last to the end, from the second-to-last down to the first, reverses the list.
  for (size_t i = parent->ChildCount() - 1; i-- > 0;) parent->Child(i)->MoveToLastChild();
}

void MagicBookOfTricks::DestroyAllChildren(Node* parent) {
  if (!parent) return;
  const auto children = parent->Children();  // a copy: the list may change while destroys are requested
  for (const auto& child : children) parent->GetWorld().Destroy(child.get());
}

namespace {

// One comparison for every number type; an unknown operation compares for equality.
template <class T>
bool Compare(T first, ComparisonOperation operation, T second) {
  switch (operation) {
    case ComparisonOperation::GreaterThanOrEqual: return first >= second;
    case ComparisonOperation::GreaterThan: return first > second;
    case ComparisonOperation::LessThanOrEqual: return first <= second;
    case ComparisonOperation::LessThan: return first < second;
    // Leaves the switch to share the final return with values outside the enum.
    case ComparisonOperation::Equal: break;
  }
  return first == second;
}

}  // namespace

bool MagicBookOfTricks::CompareValues(float firstValue, ComparisonOperation comparisonOperation, float secondValue) {
  return Compare(firstValue, comparisonOperation, secondValue);
}

bool MagicBookOfTricks::CompareValues(int firstValue, ComparisonOperation comparisonOperation, int secondValue) {
  return Compare(firstValue, comparisonOperation, secondValue);
}

std::string MagicBookOfTricks::GetComparisonOperationDisplayText(ComparisonOperation comparisonOperation) {
  switch (comparisonOperation) {
    case ComparisonOperation::GreaterThanOrEqual: return "at least";
    case ComparisonOperation::GreaterThan: return "more than";
    case ComparisonOperation::LessThanOrEqual: return "at most";
    case ComparisonOperation::LessThan: return "less than";
    case ComparisonOperation::Equal: return "exactly";
  }
  return "??";
}

}  // namespace tw
