#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/json/number_text.hpp"

namespace tw {

class Node;

/// The comparison of MagicBookOfTricks::CompareValues.
enum class ComparisonOperation {
  GreaterThanOrEqual = 0,
  GreaterThan = 1,
  LessThanOrEqual = 2,
  LessThan = 3,
  Equal = 4
};

/// The error of GetRandomElement on an empty list: an argument out of range, naming the argument.
class ArgumentOutOfRange : public std::out_of_range {
 public:
  ArgumentOutOfRange(std::string param_name, const std::string& message)
      : std::out_of_range(message), param_name_(std::move(param_name)) {}
  const std::string& ParamName() const { return param_name_; }

 private:
  std::string param_name_;
};

/// Small general-purpose helpers on nodes, lists and numbers.
class MagicBookOfTricks {
 public:
  /// The root of child's hierarchy, or child itself when it has no parent.
  static Node* GetTopLevelParent(Node* child);

  /// "<color=#RRGGBB>message</color>": each channel clamped to [0, 1], scaled to 255 and rounded.
  static std::string ColorString(Color color, std::string_view message);

  /// Reverses the order of parent's children.
  static void ReverseChildren(Node* parent);
  /// Destroys every child of parent (at the end of the frame, as every destroy).
  static void DestroyAllChildren(Node* parent);

  /// Compares by the operation; a value outside the five compares for equality.
  static bool CompareValues(float firstValue, ComparisonOperation comparisonOperation, float secondValue);
  static bool CompareValues(int firstValue, ComparisonOperation comparisonOperation, int secondValue);
  /// "at least", "more than", "at most", "less than", "exactly"; "??" for any other value.
  static std::string GetComparisonOperationDisplayText(ComparisonOperation comparisonOperation);

  /// An element at a uniformly drawn index; an empty list throws ArgumentOutOfRange for "list".
  template <class T>
  static const T& GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) throw ArgumentOutOfRange("list", "This function cannot be used on an empty list!");
    return list[static_cast<size_t>(Random::Global().Range(0, static_cast<int>(list.size())))];
  }

  /// "List Elements:" then "\n[i]: " and the text form of each element.
  template <class T>
  static std::string ToStringElements(const std::vector<T>& list) {
    std::string text = "List Elements:";
    for (size_t i = 0; i < list.size(); ++i) text += "\n[" + std::to_string(i) + "]: " + TextForm(list[i]);
    return text;
  }

 private:
  // The default text form of an element: texts as they are, numbers and flags in the game's number forms, objects
  // by their ToString, and an empty pointer as empty text.
  template <class T>
  static std::string TextForm(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return FormatBool(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return FormatFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(); }) {
      return value.ToString();
    } else {
      static_assert(
          requires { *value; }, "element has no text form");
      return value ? TextForm(*value) : std::string();
    }
  }
};

}  // namespace tw
