/*
 * Turns capped outside text into JSON values, JSON objects into flat dictionaries and dictionaries
 * back into text, keeping no state between calls.
 */
#include "save/cloud_json.hpp"

namespace padaro {

std::optional<nlohmann::json> CloudJson::urai(std::string_view teks, size_t maks_byte) {
  if (teks.size() > maks_byte) return std::nullopt;
  // The false turns a parse error into a discarded value instead of an exception, so bad text ends
  // as nullopt.
  nlohmann::json j = nlohmann::json::parse(teks, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::optional<eng::Dictionary> CloudJson::objek(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  eng::Dictionary out;
  for (const auto& [kunci, nilai] : j.items()) {
    if (nilai.is_number()) {
      // Whole numbers pass through double too, exact only up to 2^53: 9007199254740993 comes back
      // as 9007199254740992.
      out.set(kunci, nilai.get<double>());
    } else if (nilai.is_string()) {
      out.set(kunci, nilai.get<std::string>());
    } else if (nilai.is_boolean()) {
      out.set(kunci, nilai.get<bool>());
    }
  }
  return out;
}

std::string CloudJson::tulis(const eng::Dictionary& d) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [kunci, nilai] : d) {
    const std::string* k = kunci.string_ptr();
    if (!k) continue;
    // Integers and reals stay apart in the text: 12 is written as 12, the real 12.0 as 12.0.
    if (nilai.is_int()) {
      j[*k] = nilai.as_int();
    } else if (nilai.is_float()) {
      j[*k] = nilai.as_float();
    } else if (nilai.is_bool()) {
      j[*k] = nilai.as_bool();
    } else if (const std::string* s = nilai.string_ptr()) {
      j[*k] = *s;
    }
  }
  // A text that is not UTF-8 is written with replacement marks rather than failing the write.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace padaro
