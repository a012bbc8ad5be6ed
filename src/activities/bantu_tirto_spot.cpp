#include "activities/bantu_tirto_spot.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/mei_minigame.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

bool BantuTirtoSpot::tersedia() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal || !GameFlags::has(FLAG_BUKA) || malam() || selesai_fase_ini(FLAG)) return false;
  const int hari = cal->get_weekday();
  // Monday, Tuesday, Thursday, Friday: the doctor's days at the health post.
  return hari == 0 || hari == 1 || hari == 3 || hari == 4;
}

int64_t BantuTirtoSpot::upah_untuk(int bintang) { return UPAH[size_t(std::clamp(bintang, 0, 3))]; }

bool BantuTirtoSpot::game_terbuka() const { return MeiMinigame::is_open(); }

eng::Task<int64_t> BantuTirtoSpot::_main(eng::SceneTree& tree) {
  co_return co_await MeiMinigame::mainkan(tree, MINIGAME);
}

eng::Task<> BantuTirtoSpot::_sesudah(eng::SceneTree& tree, int64_t bintang) {
  // Skipped or failed: nothing is spent and the job stays on offer.
  if (bintang <= 0) co_return;
  GameFlags::set_flag(FLAG, kunci_fase());
  const int64_t upah = upah_untuk(static_cast<int>(std::min<int64_t>(bintang, 3)));
  PadaroState::terima_receh(upah);
  // The one action of the job: the wage, not the game, closes it.
  habiskan_aksi();
  const std::string isi =
      trf("Terima kasih sudah membantu merapikan berkas, %s!\nUpah: %s", PlayerProfile::format("{panggilan}", "tirto"), PadaroState::rupiah(upah));
  co_await InfoKartu::tampilkan(tree, "Upah dari Dokter Tirto", isi);
}

}  // namespace padaro
