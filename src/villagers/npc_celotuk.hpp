#pragma once
// NpcCelotuk: the chatter table, the one-liners villagers mutter and greet with in their speech
// bubbles, keyed by chatter id (the villager id, "joko_bangun" for the builder at work) and kind
// ("umum", "pagi", "siang", "malam", "sapa", "sapa_akrab"). Content, read once from its record;
// a missing record, id or kind is simply no chatter.
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class NpcCelotuk {
 public:
  NpcCelotuk() = delete;

  static constexpr const char* PATH = "assets/data/npc_celotuk.json";
  // Friendship points from which greetings may be a close friend's.
  static constexpr int AKRAB_POIN = 40;
  static constexpr const char* JENIS[] = {"umum", "pagi", "siang", "malam", "sapa", "sapa_akrab"};

  // Chatter id -> kind -> list of texts; only text lines are kept.
  static const eng::Dictionary& DATA();
  static bool ada(std::string_view id);
  static std::vector<std::string> daftar(std::string_view id, std::string_view jenis);
  // Reads the table afresh from another record (tests' fixtures); "" goes back to the game's.
  static void muat(std::string_view path = PATH);

 private:
  static eng::Dictionary _baca(std::string_view path);
};

}  // namespace padaro
