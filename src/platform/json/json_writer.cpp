/*
 * Appends JSON tokens to one string, placing commas by a stack with one flag per open object or
 * array. Every key and value passes through BeforeValue first. Callers must pair each Begin with
 * its End and follow each Key with one value, since nothing here checks the order.
 */
#include "platform/json/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/json/number_text.hpp"

namespace tw {
namespace {

template <class I>
std::string IntegerText(I value) {
  // The longest 64-bit integers take 20 characters, so the conversion always fits.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string QuotedText(std::string_view text) {
  // The library's default error handler would throw on invalid UTF-8.
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void JsonWriter::BeforeValue() {
  // Key already placed the member's comma, so its value adds none: in {"a":1,"b":2} only the key b
  // finds the flag set.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    if (has_items_.back()) out_ += ',';
    has_items_.back() = true;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  // Pushed after BeforeValue, which must mark the enclosing container instead of this one.
  has_items_.push_back(false);
}

void JsonWriter::EndObject() {
  out_ += '}';
  has_items_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  has_items_.push_back(false);
}

void JsonWriter::EndArray() {
  out_ += ']';
  has_items_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  out_ += QuotedText(name);
  out_ += ':';
  after_key_ = true;
  // Kept for NonFinite's warning, where a list element goes by the latest key written.
  last_key_ = name;
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  out_ += IntegerText(value);
}

void JsonWriter::Unsigned(unsigned long long value) {
  BeforeValue();
  out_ += IntegerText(value);
}

// JSON has no NaN or infinity. Writing null would make the whole record unreadable on the next start, so the
// value is saved as 0 and the fault is logged.
void JsonWriter::NonFinite() {
  Log::Warning("JSON: \"" + last_key_ + "\" holds a number that is not finite; written as 0");
  out_ += '0';
}

void JsonWriter::Float(float value) {
  BeforeValue();
  if (!std::isfinite(value)) return NonFinite();
  out_ += FormatFloat(value);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  if (!std::isfinite(value)) return NonFinite();
  out_ += FormatDouble(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  out_ += QuotedText(value);
}

}  // namespace tw
