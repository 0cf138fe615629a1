/*
 * Finds a picture's size by scanning the text of the `<svg` tag, without an XML parser.
 * ReadSvgSize cuts out the tag, Attribute picks a quoted value from it, and Length or Numbers
 * turns that into floats. Anything not understood ends as an empty result and never as a guess,
 * since the caller has a slower way to find the size.
 */
#include "platform/render/svg_size.hpp"

#include <charconv>
#include <vector>

namespace tw {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The value of `name` inside the root element's tag text, or empty when absent.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;  // "width" inside "stroke-width"
    std::size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    // The name may also stand as a word inside another attribute's value; without an equals sign
    // after it the search goes on.
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

/// The numbers of `text`, separated by white space or commas; empty on anything else.
std::vector<float> Numbers(std::string_view text, std::string_view allowed_suffix = {}) {
  // One bad item voids the whole list, so callers check the count: "0 0 24 24" gives four numbers,
  // "0 0 a 24" gives none.
  std::vector<float> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
    if (i >= text.size()) break;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (ec != std::errc()) return {};
    i = static_cast<std::size_t>(end - text.data());
    // With "px" allowed, "48px" gives 48, while "10mm" stops at the first m and the check below
    // rejects it.
    if (!allowed_suffix.empty() && text.substr(i, allowed_suffix.size()) == allowed_suffix) i += allowed_suffix.size();
    if (i < text.size() && !IsSpace(text[i]) && text[i] != ',') return {};
    out.push_back(v);
  }
  return out;
}

std::optional<float> Length(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::vector<float> v = Numbers(*text, "px");
  // Written as a negated test so that NaN, which from_chars can read, is refused along with zero
  // and negative lengths.
  if (v.size() != 1 || !(v[0] > 0)) return std::nullopt;
  return v[0];
}

}  // namespace

bool IsSvgPath(std::string_view path) {
  if (path.size() < 4) return false;
  std::string_view ext = path.substr(path.size() - 4);
  // Setting bit 0x20 lowers an ASCII letter and leaves the dot as it is, so ".SVG" and ".Svg"
  // match as well.
  const char lower[] = ".svg";
  for (int i = 0; i < 4; ++i)
    if ((ext[i] | 0x20) != lower[i]) return false;
  return true;
}

std::optional<Vec2> ReadSvgSize(std::string_view document) {
  std::size_t open = document.find("<svg");
  // White space must follow the name, so a longer element name that starts the same way is not
  // taken for the root.
  if (open == std::string_view::npos || open + 4 >= document.size() || !IsSpace(document[open + 4]))
    return std::nullopt;
  std::size_t close = document.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  // The cut starts at the white space after the name, which Attribute needs in front of the first
  // attribute.
  std::string_view tag = document.substr(open + 4, close - open - 4);
  auto width_text = Attribute(tag, "width"), height_text = Attribute(tag, "height");
  std::optional<float> width = Length(width_text), height = Length(height_text);
  if (width && height) return Vec2{*width, *height};
  // A width or height given in a unit not read here must not be replaced by the viewBox.
  if (width_text || height_text) return std::nullopt;
  if (auto box = Attribute(tag, "viewBox")) {
    std::vector<float> v = Numbers(*box);
    // The first two numbers are the box's origin and do not affect the size: "-8 -8 16 32" gives
    // 16 x 32.
    if (v.size() == 4 && v[2] > 0 && v[3] > 0) return Vec2{v[2], v[3]};
  }
  return std::nullopt;
}

}  // namespace tw
