#pragma once
// CloudJson: the JSON the cloud backup reads and writes: slot metas in the local backend's
// files and the game-services answers. Everything it parses comes from outside the game, so
// the text is capped before parsing and parsed strictly (no comments, no trailing commas,
// valid UTF-8 only).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/variant.hpp"

namespace padaro {

class CloudJson {
 public:
  CloudJson() = delete;

  // The parsed text, or nullopt when it is longer than maks_byte or not JSON.
  static std::optional<nlohmann::json> urai(std::string_view teks, size_t maks_byte);
  // The plain entries of a JSON object: numbers become reals (as a JSON reader gives them
  // back), texts and booleans stay; nested arrays and objects are left out. Nullopt for
  // anything but an object.
  static std::optional<eng::Dictionary> objek(const nlohmann::json& j);
  // The dictionary's text, string keys and plain values only; other entries are left out.
  static std::string tulis(const eng::Dictionary& d);
};

}  // namespace padaro
