#pragma once
// NpcProfil: each villager's short public profile for the phone's contact detail: a nickname
// (`julukan`), a role (`peran`), an age (`usia`) and a character sketch (`ringkas`). Content
// read once from assets/data/npc_profil.json and never changed; only the police storyline
// changes what dani's profile reads, in a copy.
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class NpcProfil {
 public:
  NpcProfil() = delete;

  static constexpr const char* PATH = "assets/data/npc_profil.json";
  static constexpr const char* BIDANG[] = {"julukan", "peran", "usia", "ringkas"};

  // Villager id -> profile, for the villagers of the table only.
  static const eng::Dictionary& DATA();
  // The profile, or an empty dictionary; dani's reads as police once the storyline has run.
  static eng::Dictionary get_profil(std::string_view npc_id);
  static bool ada(std::string_view npc_id);
  // Drops the loaded profiles, so the next use reads the record again (tests, the fuzzer).
  static void muat_ulang();
};

}  // namespace padaro
