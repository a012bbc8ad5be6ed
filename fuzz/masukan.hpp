#pragma once
// What the record targets share: a quiet log, since every input is full of problems and printing
// each message would only slow the run, and the input read as JSON (not JSON: nothing to test).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"

namespace padaro_fuzz {

inline void diamkan_log() {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
}

inline std::optional<nlohmann::json> json_dari(const uint8_t* data, size_t size) {
  nlohmann::json j = nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

}  // namespace padaro_fuzz
