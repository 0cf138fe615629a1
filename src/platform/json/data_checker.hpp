#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

/// Collects the first authoring fault of one data file as "<file>: <key>: <what>", the form the JSON reader gives
/// its own failures, so a bad file reads the same whether the text or the numbers are at fault. Every loader of
/// authored data checks its rules through one of these after reading the record.
class DataChecker {
 public:
  explicit DataChecker(std::string source) : source_(std::move(source)) {}

  /// Records the fault unless one was found already, and returns false so a check can `return check.Fail(...)`.
  bool Fail(std::string_view key, std::string_view what);

  void NotEmpty(std::string_view key, std::string_view text);
  void ListNotEmpty(std::string_view key, std::size_t count);
  void AtLeast(std::string_view key, double value, double minimum);
  /// Above 0 and finite.
  void Positive(std::string_view key, double value);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  std::string source_;
  std::string error_;
};

}  // namespace tw
