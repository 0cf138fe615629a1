#pragma once

#include "platform/services/url_opener.hpp"

namespace tw {

/// Opens links with the system's own opener through SDL, which starts it with an argument list, never a shell.
class SdlUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace tw
