#pragma once

#include <string>
#include <vector>

#include "platform/services/url_opener.hpp"

namespace tw {

/// Keeps the links it is asked to open instead of handing them to the system: headless runs and tests, where no
/// player is there to see a browser or store. Each accepted link is logged, so a run's log shows it.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace tw
