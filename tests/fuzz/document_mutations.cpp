/*
 * Derives damaged texts from one JSON object for the fuzz tests. Next rolls a number that picks
 * the kind of damage, and the later choices (cut position, member, byte) come from the same random
 * source, so a seed repeats its run of variants only while the calls and base texts keep their
 * order. One kind of damage parses the text and swaps a single member; the others work on raw
 * bytes.
 */
#include "fuzz/document_mutations.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace tw::test {
namespace {

// Replacements for one member: every JSON kind, numbers at and past the edges, and texts JSON has no word for.
const std::vector<std::string> kWrongValues = {
    R"("text")",
    "-1",
    "0",
    "1e308",
    "-1e308",
    "1e999",
    "NaN",
    "Infinity",
    "2147483648",
    "-9223372036854775809",
    "3.5",
    "true",
    "null",
    "[]",
    "{}",
    R"([1,"a",null])",
    R"({"a":{"b":[]}})",
    R"("\u0000\ud800")",
};

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match everywhere and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string DocumentMutations::Nested(int depth) {
  const bool arrays = random_.Range(0, 2) == 0;
  std::string text;
  // An object level costs six characters, five to open and one to close; an array level needs only
  // two.
  text.reserve(static_cast<std::size_t>(depth) * 6);
  for (int i = 0; i < depth; ++i) text += arrays ? "[" : R"({"k":)";
  text += "1";
  for (int i = 0; i < depth; ++i) text += arrays ? "]" : "}";
  return text;
}

// `base` must parse, or the parse throws. The key is set even when the value drawn happens to suit
// the member, such as 0 for a number, so callers can expect it in an error only once the read has
// failed.
DocumentMutations::Variant DocumentMutations::WrongTypedMember(const std::string& base) {
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(base);
  nlohmann::ordered_json* target = &document;
  // Half the time one level down, where records keep their lists and nested records.
  if (random_.Range(0, 2) == 0) {
    std::vector<nlohmann::ordered_json*> containers;
    for (auto& [key, value] : document.items())
      if (value.is_object() && !value.empty()) containers.push_back(&value);
    if (!containers.empty()) target = containers[static_cast<std::size_t>(random_.Range(0, int(containers.size())))];
  }
  // Only an empty or non-object document ends here, since the nested candidates were filtered
  // above.
  if (target->empty() || !target->is_object()) return {base, "unchanged", {}};
  auto member = target->begin();
  std::advance(member, random_.Range(0, int(target->size())));
  const std::string& wrong = kWrongValues[static_cast<std::size_t>(random_.Range(0, int(kWrongValues.size())))];
  // The member first gets a marker string because a JSON value cannot hold texts such as NaN.
  // After the dump the marker is replaced together with its quotes, so "IdFA":"__wrong__" becomes
  // "IdFA":NaN.
  const std::string key = member.key();
  *member = "__wrong__";
  std::string text = document.dump();
  ReplaceAll(text, R"("__wrong__")", wrong);
  // A value JSON has no word for makes the whole text malformed: there is no member left to blame.
  const bool is_json = nlohmann::ordered_json::accept(wrong);
  return {text, key + " set to " + wrong, is_json ? key : std::string()};
}

DocumentMutations::Variant DocumentMutations::Next(const std::string& base) {
  const int roll = random_.Range(0, 100);
  if (roll < 25) {
    // The cut is always short of the full length, and 0 gives an empty text. Losing just a final
    // newline still leaves a whole document.
    const int cut = random_.Range(0, int(base.size()));
    return {base.substr(0, static_cast<std::size_t>(cut)), "truncated at " + std::to_string(cut), {}};
  }
  if (roll < 65) return WrongTypedMember(base);
  if (roll < 80) {
    std::string text = base;
    const int flips = random_.Range(1, 4);
    for (int i = 0; i < flips && !text.empty(); ++i)
      text[static_cast<std::size_t>(random_.Range(0, int(text.size())))] = static_cast<char>(random_.Range(0, 256));
    return {text, "flipped bytes", {}};
  }
  if (roll < 88) {
    std::string junk(static_cast<std::size_t>(random_.Range(1, 2048)), '\0');
    for (char& c : junk) c = static_cast<char>(random_.Range(0, 256));
    return {junk, "binary junk", {}};
  }
  if (roll < 95) {
    const int depth = random_.Range(0, 2) == 0 ? random_.Range(60, 70) : 12000;
    std::string text = base;
    // Position 1 is just behind the opening brace, so `base` must start with it. The trailing
    // comma needs at least one member to follow.
    text.insert(1, R"("deep":)" + Nested(depth) + ",");
    return {text, "nested " + std::to_string(depth) + " deep", {}};
  }
  if (roll < 98) {
    std::string text = base;
    text.insert(1, R"("big":")" + std::string(5u << 20, 'x') + R"(",)");
    return {text, "a 5 MB string", {}};
  }
  std::string text = "{";
  for (int i = 0; i < 300000; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += base.substr(1);
  return {text, "300,000 members", {}};
}

}  // namespace tw::test
