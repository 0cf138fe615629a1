#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// Builds compact JSON text token by token: no spaces, commas where they belong. Records write through it (see
/// json_record.hpp) so that float fields get their own shortest form, which a JSON library that keeps every
/// number as a double cannot give (0.1f would come out as 0.10000000149011612).
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  /// The name of the next member of the open object.
  void Key(std::string_view name);

  void Integer(long long value);
  void Unsigned(unsigned long long value);
  /// Shortest digits that read back to the same float (FormatFloat's text, which is valid JSON).
  void Float(float value);
  void Double(double value);
  void Bool(bool value);
  /// The literal null: an absent text, list or record.
  void Null();
  /// Escaped as JSON needs; invalid UTF-8 is replaced by U+FFFD so the text always parses again.
  void String(std::string_view value);

  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  void NonFinite();

  std::string out_;
  std::vector<bool> has_items_;  // one flag per open object or array
  bool after_key_ = false;
  std::string last_key_;
};

}  // namespace tw
