#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_codec.hpp"

namespace tw {

/// The key list of one record type, written once in its JsonFields<T>::Describe and shared by the reader and the
/// writer. Fields are data members of these types: int and the other integers, float, double, bool,
/// std::string, enums (as their integer), std::vector<F>, tw::OrderedMap<F>, and other records.
template <class T>
class JsonRecord {
 public:
  /// Declares the next key. Keys are written in declaration order, with `name` in exact case.
  template <JsonFieldType M>
  JsonRecord& Field(std::string_view name, M T::*member) {
    names_.emplace_back(name);
    fields_.push_back(Entry{
        std::string(name),
        JsonCodec<M>::kNullIsAbsent,
        [member](const T& record, JsonWriter& writer) { JsonCodec<M>::Write(record.*member, writer); },
        [member](const Json& json, T& record, JsonReadContext& context) {
          return JsonCodec<M>::Read(json, record.*member, context);
        },
    });
    return *this;
  }

  /// Keys of this record must match in exact case. For the game's own saves, whose writer is this class;
  /// records from elsewhere (remote configuration) keep the default case-insensitive match.
  JsonRecord& ExactNames() {
    exact_names_ = true;
    return *this;
  }

  /// A null under any key of this record means the key is absent, for numbers and bools too (which otherwise
  /// reject null): a save that says "no value" keeps the constructor's value rather than failing whole.
  JsonRecord& NullsAreAbsent() {
    nulls_are_absent_ = true;
    return *this;
  }

  /// The description of T, built on first use.
  static const JsonRecord& Get() {
    static const JsonRecord record = [] {
      JsonRecord r;
      JsonFields<T>::Describe(r);
      return r;
    }();
    return record;
  }

  void Write(const T& record, JsonWriter& writer) const {
    writer.BeginObject();
    for (const Entry& field : fields_) {
      writer.Key(field.name);
      field.write(record, writer);
    }
    writer.EndObject();
  }

  bool Read(const Json& json, T& record, JsonReadContext& context) const {
    if (!json.is_object()) return context.Fail("expected an object");
    for (const Entry& field : fields_) {
      const Json* value = FindMember(json, field.name, exact_names_, names_);
      if (value == nullptr || (value->is_null() && (field.null_is_absent || nulls_are_absent_))) continue;
      context.PushKey(field.name);
      if (!field.read(*value, record, context)) return false;
      context.Pop();
    }
    return true;
  }

 private:
  JsonRecord() = default;

  struct Entry {
    std::string name;
    bool null_is_absent;
    std::function<void(const T&, JsonWriter&)> write;
    std::function<bool(const Json&, T&, JsonReadContext&)> read;
  };

  std::vector<Entry> fields_;
  std::vector<std::string> names_;
  bool exact_names_ = false;
  bool nulls_are_absent_ = false;
};

/// Compact JSON of a record: no spaces, keys in declaration order.
template <JsonRecordType T>
std::string ToJson(const T& record) {
  JsonWriter writer;
  JsonCodec<T>::Write(record, writer);
  return writer.Text();
}

/// Reads a parsed document into `record`, with FromJson's rules; for readers that check the document first.
template <JsonRecordType T>
JsonResult FromJsonDocument(const Json& document, T& record) {
  try {
    T copy = record;
    JsonReadContext context;
    if (!JsonCodec<T>::Read(document, copy, context)) return JsonResult::Failure(context.Error());
    record = std::move(copy);
    return {};
  } catch (const std::exception& e) {
    return JsonResult::Failure(std::string("cannot read record: ") + e.what());
  }
}

/// Reads text into `record`, which supplies the value of every absent key (pass a new record for the
/// constructor's values). Ok: the record now holds the text. None (empty, white space or null text) and Failed:
/// the record is unchanged. The text goes through ParseJsonText, so its size and depth are bounded and the time
/// is linear in it. No exception leaves this function.
template <JsonRecordType T>
JsonResult FromJson(std::string_view text, T& record) {
  Json document;
  JsonResult parsed = ParseJsonText(text, document);
  if (!parsed.Ok()) return parsed;
  return FromJsonDocument(document, record);
}

}  // namespace tw
