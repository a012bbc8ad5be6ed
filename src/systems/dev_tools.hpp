#pragma once
// DevTools: the developer toolbox. Its load-in-place also serves the settings panel in every build.
// For now the least body (refuses); its own issue fills it in.
#include <string>

namespace padaro {

class DevTools {
 public:
  static bool muat_path(const std::string&) { return false; }
};

}  // namespace padaro
