#include "platform/json/json_read.hpp"

#include <algorithm>
#include <exception>

namespace tw {
namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The library's messages start with "[json.exception.parse_error.101] "; the rest says where and why.
std::string WithoutExceptionTag(std::string_view message) {
  const size_t end = message.find("] ");
  if (message.starts_with("[json.exception.") && end != std::string_view::npos) message.remove_prefix(end + 2);
  return std::string(message);
}

}  // namespace

JsonResult ParseJsonText(std::string_view text, Json& document) {
  if (std::all_of(text.begin(), text.end(), IsAsciiSpace)) return {JsonStatus::None, {}};
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    return JsonResult::Failure("malformed JSON: " + WithoutExceptionTag(e.what()));
  } catch (const std::exception& e) {
    return JsonResult::Failure(std::string("cannot parse JSON: ") + e.what());
  }
  if (document.is_null()) return {JsonStatus::None, {}};
  return {};
}

void JsonReadContext::PushKey(std::string_view name) { path_.emplace_back(name); }

void JsonReadContext::PushIndex(size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }

void JsonReadContext::PushMapKey(std::string_view key) { path_.push_back("[\"" + std::string(key) + "\"]"); }

bool JsonReadContext::Fail(std::string_view what) {
  std::string path;
  for (const std::string& part : path_) {
    if (!path.empty() && part.front() != '[') path += '.';
    path += part;
  }
  error_ = (path.empty() ? std::string("top level") : path) + ": " + std::string(what);
  return false;
}

const Json* FindMember(const Json& object, std::string_view name, bool exact_only,
                       const std::vector<std::string>& declared) {
  const Json* loose = nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    // The library already keeps only the last value of a repeated exact key.
    if (key == name) return &it.value();
    if (exact_only || !EqualsIgnoringCase(key, name)) continue;
    if (std::find(declared.begin(), declared.end(), key) == declared.end()) loose = &it.value();
  }
  return loose;
}

}  // namespace tw
