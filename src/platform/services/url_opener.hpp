#pragma once

#include <string>

namespace tw {

/// The system's opener of links (the store page): hands a URL to the application that handles its scheme.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// False when the system refused the link or it is not one to hand over; the opener has logged why.
  virtual bool Open(const std::string& url) = 0;
};

/// Whether `url` may be handed to the system: a scheme of letters, digits, "+", "-" or "." followed by ":", and
/// nothing but printable ASCII without spaces, so no argument or control text can ride along.
bool IsOpenableUrl(const std::string& url);

}  // namespace tw
