#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/json_read.hpp"

namespace tw {
namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The library's messages start with "[json.exception.parse_error.101] "; the rest says where and why.
std::string WithoutExceptionTag(std::string_view message) {
  const size_t end = message.find("] ");
  if (message.starts_with("[json.exception.") && end != std::string_view::npos) message.remove_prefix(end + 2);
  return std::string(message);
}

/// Builds the document from the parser's events. The library's own builder inserts each member of an object after
/// a linear search of the members before it, which makes a large object quadratic; here an object past a few
/// members gets a hash index for the length of the parse, and members are appended without a second search. The
/// depth is checked as each container opens, before anything deeper is built.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(Json& root) : root_(root) {}

  bool null() { return Place(Json(nullptr)); }
  bool boolean(bool value) { return Place(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Place(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Place(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Place(Json(value)); }
  bool string(Json::string_t& value) { return Place(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Place(Json(std::move(value))); }

  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& name) {
    OpenContainer& top = open_.back();
    auto& members = static_cast<Json::object_t::Container&>(top.container->get_ref<Json::object_t&>());
    if (const size_t at = Lookup(top, members, name); at != kMissing) {
      slot_ = &members[at].second;
      return true;
    }
    if (!top.index.empty()) top.index.emplace(name, members.size());
    slot_ = &members.emplace_back(std::move(name), nullptr).second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
    error_ = "malformed JSON: " + WithoutExceptionTag(e.what());
    return false;
  }

  const std::string& Error() const { return error_; }

 private:
  static constexpr size_t kMissing = static_cast<size_t>(-1);
  // Below this many members a linear search is cheaper than keeping a hash index.
  static constexpr size_t kIndexFrom = 16;

  struct OpenContainer {
    Json* container;
    std::unordered_map<std::string, size_t> index;  // member name to position, once the object is large
  };

  static size_t Lookup(OpenContainer& top, const Json::object_t::Container& members, const std::string& name) {
    if (top.index.empty() && members.size() >= kIndexFrom) {
      for (size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
    }
    if (!top.index.empty()) {
      const auto found = top.index.find(name);
      return found == top.index.end() ? kMissing : found->second;
    }
    for (size_t i = 0; i < members.size(); ++i)
      if (members[i].first == name) return i;
    return kMissing;
  }

  // The value goes at the top level, at the end of the open array, or under the key just read.
  Json* Put(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& top = *open_.back().container;
    if (top.is_array()) {
      auto& elements = top.get_ref<Json::array_t&>();
      elements.push_back(std::move(value));
      return &elements.back();
    }
    *slot_ = std::move(value);
    return slot_;
  }

  bool Place(Json&& value) {
    Put(std::move(value));
    return true;
  }

  bool Open(Json&& container) {
    if (open_.size() >= kMaxJsonDepth) {
      error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    // Pointers to open containers stay valid: only the innermost one grows while it is open.
    open_.push_back({Put(std::move(container)), {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<OpenContainer> open_;
  Json* slot_ = nullptr;
  std::string error_;
};

}  // namespace

JsonResult ParseJsonText(std::string_view text, Json& document) {
  if (std::all_of(text.begin(), text.end(), IsAsciiSpace)) return {JsonStatus::None, {}};
  if (text.size() > kMaxJsonBytes)
    return JsonResult::Failure("larger than " + std::to_string(kMaxJsonBytes) + " bytes");
  try {
    Json built;
    BoundedBuilder builder(built);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) return JsonResult::Failure(builder.Error());
    document = std::move(built);
  } catch (const std::exception& e) {
    return JsonResult::Failure(std::string("cannot parse JSON: ") + e.what());
  }
  if (document.is_null()) return {JsonStatus::None, {}};
  return {};
}

}  // namespace tw
