/*
 * Picks which member of a JSON object answers a field name, and turns the reader's current path
 * into an error text. Readers push a path part before descending and pop it after success; a
 * failed read leaves its parts, as Fail has already built the message from them.
 */
#include "platform/json/json_read.hpp"

#include <algorithm>

namespace tw {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

void JsonReadContext::PushKey(std::string_view name) { path_.emplace_back(name); }

void JsonReadContext::PushIndex(size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }

void JsonReadContext::PushMapKey(std::string_view key) { path_.push_back("[\"" + std::string(key) + "\"]"); }

bool JsonReadContext::Fail(std::string_view what) {
  std::string path;
  for (const std::string& part : path_) {
    // Parts starting with '[' attach directly, others take a dot: List, [2], Value become
    // List[2].Value.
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
    // With "id" and "ID" both declared, a lone "ID" never fills "id". The scan goes on, as an
    // exact key may still follow.
    if (std::find(declared.begin(), declared.end(), key) == declared.end()) loose = &it.value();
  }
  return loose;
}

}  // namespace tw
