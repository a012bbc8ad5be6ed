// PlayerProfile's forms of address, kept beside the villager table and relationships they
// read: a villager who knows the player uses the chosen name, everyone else "Mas"/"Mbak".
#include "core/player_profile.hpp"
#include "quests/dani_polisi.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

std::string PlayerProfile::panggilan_untuk(std::string_view npc_id) {
  if (!npc_id.empty() && !panggilan_kustom.empty() && NpcData::has(npc_id) &&
      Relationship::sudah_kenal(npc_id)) {
    return panggilan_kustom;
  }
  return sebutan_umum();
}

std::string PlayerProfile::format(std::string_view teks, std::string_view npc_id) {
  constexpr std::string_view TANDA = "{panggilan}";
  std::string out;
  size_t pos = 0;
  if (teks.find(TANDA) != std::string_view::npos) {
    const std::string nama = panggilan_untuk(npc_id);
    // One pass: a name that itself reads "{panggilan}" is not expanded again.
    for (size_t hit; (hit = teks.find(TANDA, pos)) != std::string_view::npos;
         pos = hit + TANDA.size()) {
      out.append(teks.substr(pos, hit - pos));
      out.append(nama);
    }
  }
  out.append(teks.substr(pos));
  return DaniPolisi::ubah(out);
}

}  // namespace padaro
