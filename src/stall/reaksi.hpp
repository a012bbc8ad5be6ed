#pragma once
// What customers say about the price, and the teasing of the courtable villagers who are close
// to the player. The lines live in assets/data/reaksi.json; each is a translation key whose one
// "%s" the caller fills after translating. A missing or damaged record gives the built-in
// general line, so a customer is never speechless.
#include <string>
#include <string_view>

#include "engine/random_number_generator.hpp"

namespace padaro {

class ReaksiHarga {
 public:
  static constexpr const char* PATH = "assets/data/reaksi.json";
  static constexpr double PELUANG_KHAS = 0.6;
  // A refusal over price; "%s" takes the order's price.
  static std::string batal(std::string_view npc_id, eng::RandomNumberGenerator& rng);
  // A grumble about the price; "%s" takes the address suffix.
  static std::string mahal(std::string_view npc_id, eng::RandomNumberGenerator& rng);
  // Forgets the read record (a test that rewrites it).
  static void lupakan();
};

class ReaksiGoda {
 public:
  static constexpr int64_t POIN_GODA = 60;
  // This customer teases: lines exist for it, it is courtable by this player and close enough.
  static bool aktif(std::string_view npc_id);
  // A line of kind "mahal", "kemahalan", "kurang", "lebih" or "mode"; "" when there is none.
  static std::string baris(std::string_view npc_id, std::string_view jenis, eng::RandomNumberGenerator& rng);
  // The five kinds: price high (address), far too high (address), a dish missing (its name),
  // a dish not ordered (its name), served the wrong way (no placeholder).
  static std::string mahal(std::string_view id, eng::RandomNumberGenerator& rng) { return baris(id, "mahal", rng); }
  static std::string kemahalan(std::string_view id, eng::RandomNumberGenerator& rng) { return baris(id, "kemahalan", rng); }
  static std::string kurang(std::string_view id, eng::RandomNumberGenerator& rng) { return baris(id, "kurang", rng); }
  static std::string lebih(std::string_view id, eng::RandomNumberGenerator& rng) { return baris(id, "lebih", rng); }
  static std::string mode(std::string_view id, eng::RandomNumberGenerator& rng) { return baris(id, "mode", rng); }
};

}  // namespace padaro
