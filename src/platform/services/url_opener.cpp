/*
 * Judges by syntax alone whether a link may go to the system; an unknown scheme still passes.
 */
#include "platform/services/url_opener.hpp"

#include <cctype>

namespace tw {

bool IsOpenableUrl(const std::string& url) {
  const auto colon = url.find(':');
  // Both ":x" and "mailto:" fail here: scheme and remainder must be non-empty.
  if (colon == std::string::npos || colon == 0 || colon + 1 == url.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

}  // namespace tw
