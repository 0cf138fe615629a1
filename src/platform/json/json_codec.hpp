#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json_read.hpp"
#include "platform/json/json_writer.hpp"
#include "platform/json/number_text.hpp"
#include "platform/json/ordered_map.hpp"

namespace tw {

template <class T>
class JsonRecord;

/// Specialise for a record type to declare its keys once, in the order they are written:
///   template <> struct tw::JsonFields<StructID> {
///     static void Describe(tw::JsonRecord<StructID>& r) { r.Field("Id", &StructID::Id).Field("Value",
///     &StructID::Value); }
///   };
template <class T>
struct JsonFields;

template <class T>
concept JsonRecordType = requires(JsonRecord<T>& r) {
  JsonFields<T>::Describe(r);
};

/// How one field type reads and writes. kNullIsAbsent: a JSON null counts as "not given" rather than a mismatch.
template <class T>
struct JsonCodec;

/// Whether a type can be a record field.
template <class T>
concept JsonFieldType = requires {
  JsonCodec<T>::kNullIsAbsent;
};

/// Reads one list element or map value. A null stands for an absent text, list or record, so it gives the
/// type's empty value; numbers and bools have no absent form, so null is a mismatch for them.
template <class T>
bool ReadJsonElement(const Json& json, T& out, JsonReadContext& context) {
  if (json.is_null() && JsonCodec<T>::kNullIsAbsent) {
    out = T{};
    return true;
  }
  return JsonCodec<T>::Read(json, out, context);
}

/// Integers (and enums, through their underlying type) take integral numbers only: 1.0 and 1e2 count, 1.5 does
/// not, and the value must fit the field.
template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonCodec<T> {
  static constexpr bool kNullIsAbsent = false;

  static void Write(const T& value, JsonWriter& writer) {
    if constexpr (std::is_signed_v<T>) {
      writer.Integer(value);
    } else {
      writer.Unsigned(value);
    }
  }

  static bool Read(const Json& json, T& out, JsonReadContext& context) {
    if (json.is_number_unsigned()) return Store(json.get<std::uint64_t>(), out, context);
    if (json.is_number_integer()) return Store(json.get<std::int64_t>(), out, context);
    if (!json.is_number_float()) return context.Fail("expected an integer");
    const double value = json.get<double>();
    if (std::trunc(value) != value) return context.Fail("expected an integer");
    // 2^digits is exact in a double, so the bounds compare without rounding.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lower = std::is_signed_v<T> ? -limit : 0.0;
    if (!(value >= lower && value < limit)) return context.Fail("integer out of range");
    out = static_cast<T>(value);
    return true;
  }

 private:
  template <class I>
  static bool Store(I value, T& out, JsonReadContext& context) {
    if (!std::in_range<T>(value)) return context.Fail("integer out of range");
    out = static_cast<T>(value);
    return true;
  }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Underlying = std::underlying_type_t<T>;
  static constexpr bool kNullIsAbsent = false;

  static void Write(const T& value, JsonWriter& writer) {
    JsonCodec<Underlying>::Write(static_cast<Underlying>(value), writer);
  }
  static bool Read(const Json& json, T& out, JsonReadContext& context) {
    Underlying value{};
    if (!JsonCodec<Underlying>::Read(json, value, context)) return false;
    out = static_cast<T>(value);
    return true;
  }
};

template <>
struct JsonCodec<float> {
  static constexpr bool kNullIsAbsent = false;

  static void Write(const float& value, JsonWriter& writer) { writer.Float(value); }
  static bool Read(const Json& json, float& out, JsonReadContext& context) {
    if (!json.is_number()) return context.Fail("expected a number");
    const double value = json.get<double>();
    // Below FLT_MAX plus half a step the value rounds to a finite float; beyond it the float would be infinite.
    if (!(std::fabs(value) < 0x1.ffffffp127)) return context.Fail("number out of float range");
    out = NarrowToFloat(value);
    return true;
  }
};

template <>
struct JsonCodec<double> {
  static constexpr bool kNullIsAbsent = false;

  static void Write(const double& value, JsonWriter& writer) { writer.Double(value); }
  static bool Read(const Json& json, double& out, JsonReadContext& context) {
    if (!json.is_number()) return context.Fail("expected a number");
    out = json.get<double>();
    return true;
  }
};

template <>
struct JsonCodec<bool> {
  static constexpr bool kNullIsAbsent = false;

  static void Write(const bool& value, JsonWriter& writer) { writer.Bool(value); }
  static bool Read(const Json& json, bool& out, JsonReadContext& context) {
    if (!json.is_boolean()) return context.Fail("expected true or false");
    out = json.get<bool>();
    return true;
  }
};

template <>
struct JsonCodec<std::string> {
  static constexpr bool kNullIsAbsent = true;

  static void Write(const std::string& value, JsonWriter& writer) { writer.String(value); }
  static bool Read(const Json& json, std::string& out, JsonReadContext& context) {
    if (!json.is_string()) return context.Fail("expected a string");
    out = json.get_ref<const std::string&>();
    return true;
  }
};

/// A list read from JSON replaces the whole list; it is never appended to the constructor's entries.
template <class E>
struct JsonCodec<std::vector<E>> {
  static constexpr bool kNullIsAbsent = true;

  static void Write(const std::vector<E>& value, JsonWriter& writer) {
    writer.BeginArray();
    for (const auto& element : value) JsonCodec<E>::Write(element, writer);
    writer.EndArray();
  }
  static bool Read(const Json& json, std::vector<E>& out, JsonReadContext& context) {
    if (!json.is_array()) return context.Fail("expected an array");
    std::vector<E> result;
    result.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      E element{};
      context.PushIndex(i);
      if (!ReadJsonElement(json[i], element, context)) return false;
      context.Pop();
      result.push_back(std::move(element));
    }
    out = std::move(result);
    return true;
  }
};

/// A map is a JSON object whose keys are data (fish names), so they match exactly, in the order written.
template <class V>
struct JsonCodec<OrderedMap<V>> {
  static constexpr bool kNullIsAbsent = true;

  static void Write(const OrderedMap<V>& value, JsonWriter& writer) {
    writer.BeginObject();
    for (const auto& [key, element] : value) {
      writer.Key(key);
      JsonCodec<V>::Write(element, writer);
    }
    writer.EndObject();
  }
  static bool Read(const Json& json, OrderedMap<V>& out, JsonReadContext& context) {
    if (!json.is_object()) return context.Fail("expected an object");
    OrderedMap<V> result;
    for (auto it = json.begin(); it != json.end(); ++it) {
      V element{};
      context.PushMapKey(it.key());
      if (!ReadJsonElement(it.value(), element, context)) return false;
      context.Pop();
      result.Set(it.key(), std::move(element));
    }
    out = std::move(result);
    return true;
  }
};

/// A nested record reads onto the value it already has, so its absent keys keep their constructor values.
template <JsonRecordType T>
struct JsonCodec<T> {
  static constexpr bool kNullIsAbsent = true;

  static void Write(const T& value, JsonWriter& writer) { JsonRecord<T>::Get().Write(value, writer); }
  static bool Read(const Json& json, T& out, JsonReadContext& context) {
    return JsonRecord<T>::Get().Read(json, out, context);
  }
};

}  // namespace tw
