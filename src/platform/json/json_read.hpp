#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

using Json = nlohmann::ordered_json;

enum class JsonStatus {
  Ok,
  /// The text holds no record: it is empty, only white space, or the literal null. Distinct from a failure, so
  /// callers can start a fresh record without treating the save as damaged.
  None,
  /// Malformed text or a value of the wrong type; `error` says where.
  Failed,
};

/// The outcome of reading a record from text.
struct JsonResult {
  JsonStatus status = JsonStatus::Ok;
  std::string error;  // empty unless Failed, e.g. "Money: expected a number"

  bool Ok() const { return status == JsonStatus::Ok; }
  bool IsNone() const { return status == JsonStatus::None; }
  bool Failed() const { return status == JsonStatus::Failed; }

  static JsonResult Failure(std::string error) { return {JsonStatus::Failed, std::move(error)}; }
};

/// The bounds of every JSON text the game takes in, whoever wrote it: a remote document, a stored record, an
/// authored file, an input script. Past them a text fails like malformed text, so a hostile or damaged document is
/// a failed fetch or an unreadable record rather than a stack overflow or a frozen frame. The size matches the
/// download limit of a remote document; the depth is far beyond any record of the game and far below the nesting
/// at which recursive code on the document (copies, comparisons, text output) could exhaust a thread's stack.
inline constexpr std::size_t kMaxJsonBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxJsonDepth = 64;

/// Parses text into a document without letting an exception out, in time linear in the text. None for empty,
/// white-space or null text. Failed for malformed text and for text past kMaxJsonBytes or nested deeper than
/// kMaxJsonDepth. A repeated key keeps its first position and its last value.
JsonResult ParseJsonText(std::string_view text, Json& document);

/// Where a reader is inside a document, so that a failure names the offending value ("List[2].Value").
class JsonReadContext {
 public:
  void PushKey(std::string_view name);
  void PushIndex(size_t index);
  void PushMapKey(std::string_view key);
  void Pop() { path_.pop_back(); }

  /// Records "path: what" and returns false, so readers can `return context.Fail(...)`.
  bool Fail(std::string_view what);
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> path_;
  std::string error_;
};

/// The member of `object` that a record field called `name` reads. An exact-case key wins; otherwise, unless
/// `exact_only`, the last key equal to `name` ignoring ASCII case that is not itself the exact name of another
/// field in `declared`. Null when nothing matches.
const Json* FindMember(const Json& object, std::string_view name, bool exact_only,
                       const std::vector<std::string>& declared);

}  // namespace tw
