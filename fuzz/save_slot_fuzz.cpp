// Feeds arbitrary slot files to the save service's loader. A slot may come from another device
// or the cloud, so whatever decodes must load without crashing and leave every service in its
// normal ranges. As in the decoder's target, each input is also tried with its size and CRC
// fields repaired, so that mutations reach the loader rather than the checksum.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "engine/scene_tree.hpp"
#include "engine/serializer.hpp"
#include "repaired_header.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/relationship.hpp"

namespace {

using namespace padaro;

void check(std::span<const uint8_t> bytes) {
  static eng::SceneTree tree;
  static GameCalendar* cal = GameCalendar::pastikan(tree);
  std::optional<eng::Variant> value = eng::Serializer().decode(bytes);
  if (!value || !value->is_dictionary()) return;
  SaveGame::muat_data(*value->dictionary_ptr());

  if (cal->day < 1 || cal->day > GameCalendar::DAYS_PER_SEASON || cal->year < 1) __builtin_trap();
  if (cal->actions_left < 0 || cal->actions_left > GameCalendar::jatah_action()) __builtin_trap();
  if (PlayerProfile::panggilan_kustom.size() > 4 * PlayerProfile::MAKS_NAMA) __builtin_trap();
  // A drawer is empty until first set up, and holds exactly the nine denominations once loaded.
  if (!PadaroState::kas.empty() && PadaroState::kas.size() != PadaroState::PECAHAN.size()) {
    __builtin_trap();
  }
  if (PadaroState::total_kas() < 0 || PadaroState::peralatan["wajan"] < 1) __builtin_trap();
  for (const auto& [id, n] : PadaroState::stok) {
    if (n < 0) __builtin_trap();
  }
  for (const auto& [id, n] : PadaroState::harga) {
    if (n <= 0) __builtin_trap();
  }
  for (const std::string& id : Inventory::ids()) {
    if (Inventory::count(id) < 1) __builtin_trap();
  }
  for (const auto& [id, n] : Relationship::poin) {
    if (n < 0 || n > Relationship::POIN_MAKS) __builtin_trap();
  }
  // What was loaded can always be written again.
  if (!eng::Serializer().encode(eng::Variant(PadaroState::to_dict()))) __builtin_trap();
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check({data, size});
  if (auto fixed = padaro_fuzz::with_repaired_header({data, size})) check(*fixed);
  return 0;
}
