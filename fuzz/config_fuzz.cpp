// Feeds arbitrary text to the settings reader. Whatever loads must write out as text that
// loads again and writes out the same, or a load and save would damage a player's settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/config_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ConfigFile cfg;
  if (!cfg.parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (cfg.last_error().empty()) __builtin_trap();
    return 0;
  }
  for (const std::string& section : cfg.sections()) {
    for (const std::string& key : cfg.section_keys(section)) (void)cfg.get_value(section, key);
  }
  const std::string first = cfg.to_text();
  eng::ConfigFile back;
  if (!back.parse(first)) __builtin_trap();
  if (back.to_text() != first || back.sections() != cfg.sections()) __builtin_trap();
  return 0;
}
