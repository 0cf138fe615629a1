#include "platform/json/data_checker.hpp"

#include <cmath>

#include "platform/json/number_text.hpp"

namespace tw {

bool DataChecker::Fail(std::string_view key, std::string_view what) {
  if (error_.empty()) error_ = source_ + ": " + std::string(key) + ": " + std::string(what);
  return false;
}

void DataChecker::NotEmpty(std::string_view key, std::string_view text) {
  if (text.empty()) Fail(key, "must not be empty");
}

void DataChecker::ListNotEmpty(std::string_view key, std::size_t count) {
  if (count == 0) Fail(key, "must hold at least one entry");
}

void DataChecker::AtLeast(std::string_view key, double value, double minimum) {
  if (!(value >= minimum)) Fail(key, "must be at least " + FormatDouble(minimum));
}

void DataChecker::Positive(std::string_view key, double value) {
  if (!(value > 0) || !std::isfinite(value)) Fail(key, "must be above 0");
}

}  // namespace tw
