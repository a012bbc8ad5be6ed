/*
 * Derives the state of the stall's upgrade afresh at each call from PadaroState's tool record and
 * GameFlags. A purchase stores the tool, a flag and the day; hari_selesai turns that day into a
 * finishing day, and the predicates, the status text and the choice of map follow from it. Running
 * out of build days only triggers the starter pack: the build counts as under construction until
 * FLAG_SELESAI is set, which nothing in here does.
 */
#include "stall/padaro_level2.hpp"

#include <algorithm>
#include <cmath>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/text_format.hpp"
#include "phone/sms_inbox.hpp"
#include "stall/padaro_state.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

std::string flag_hari() { return std::string(PadaroLevel2::FLAG_BELI) + "@hari"; }

// The purchase day as saved; anything but a whole number reads 0.
int64_t hari_beli() {
  const eng::Variant* v = GameFlags::flags.find(flag_hari());
  if (!v) return 0;
  // A fraction such as 2.5 reads 0 whatever the conversion would make of it; NaN differs from
  // itself and leaves the same way.
  if (v->is_float() && v->as_float() != std::floor(v->as_float())) return 0;
  return simpanan::angka(*v, simpanan::Jenis::HARI).value_or(0);
}

}  // namespace

bool PadaroLevel2::dibeli() { return PadaroState::punya(ALAT); }

bool PadaroLevel2::dalam_pembangunan() {
  return dibeli() && GameFlags::has(FLAG_BELI) && !GameFlags::has(FLAG_SELESAI);
}

bool PadaroLevel2::aktif() { return dibeli() && !dalam_pembangunan(); }

// Once sisa_hari reaches 0 without FLAG_SELESAI, the builder is gone but the upgrade is not active
// yet; teks_status shows "Hampir selesai" in that gap.
bool PadaroLevel2::joko_bekerja() { return dalam_pembangunan() && sisa_hari() > 0; }

int64_t PadaroLevel2::_hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->get_total_day() : 0;
}

int64_t PadaroLevel2::hari_selesai() {
  if (!GameFlags::has(FLAG_BELI)) return 0;
  // A tampered purchase day must not overflow; it is only ever a day of play.
  return std::clamp<int64_t>(hari_beli(), -1'000'000'000'000, 1'000'000'000'000) + HARI_BANGUN;
}

// Bought on day 5, the build ends on day 8: day 6 gives 2, day 8 and later give 0.
int64_t PadaroLevel2::sisa_hari() { return std::max<int64_t>(hari_selesai() - _hari_ini(), 0); }

void PadaroLevel2::mulai_pembangunan() {
  PadaroState::peralatan[ALAT] = 1;
  GameFlags::set_flag(FLAG_BELI, true);
  GameFlags::set_flag(flag_hari(), _hari_ini());
  // A leftover finish flag would make the upgrade active at once, and a leftover pack flag would
  // keep harian from sending the pack.
  GameFlags::flags.erase(FLAG_SELESAI);
  GameFlags::flags.erase(FLAG_PAKET);
  if (SmsInbox* inbox = SmsInbox::instance.get()) {
    inbox->send("Toko Bangunan Jaya Abadi",
                "Pesanan Padaro Level 2 diterima, {panggilan}! Tim kami mulai membangun hari ini. Perkiraan "
                "selesai 3 hari lagi. Selamat menunggu ya.",
                {}, eng::Dictionary{{"sistem", true}});
  }
}

void PadaroLevel2::harian() {
  if (dalam_pembangunan() && sisa_hari() == 0 && !GameFlags::has(FLAG_PAKET)) kirim_paket_lala();
}

void PadaroLevel2::kirim_paket_lala() {
  if (GameFlags::has(FLAG_PAKET)) return;
  // Set before the stock is added, so a repeated call returns above and adds nothing.
  GameFlags::set_flag(FLAG_PAKET, true);
  for (std::string_view id : BahanMinuman::ids()) BahanMinuman::tambah(id, BahanMinuman::isi(id));
  if (SmsInbox* inbox = SmsInbox::instance.get()) {
    inbox->send("Bu Lala",
                "Eeh, {panggilan}! Ibu dengar padaro kamu sudah selesai dibangun. Selamat ya! Ini Ibu kirimin satu "
                "paket lengkap bahan minuman (es batu, kopi, teh, susu, gula, gula aren, jeruk), buat mendukung "
                "usaha kamu ya. Sudah Ibu taruh di stok warungmu. Jangan bilang-bilang Bu Yani, nanti minta juga!");
  }
}

std::string PadaroLevel2::map_untuk(std::string_view path) {
  if (path == MAP_PADARO && aktif()) return MAP_PADARO_LV2;
  return std::string(path);
}

void PadaroLevel2::segarkan_map() {
  SceneRouter* router = SceneRouter::instance.get();
  if (!router) return;
  GameMap* map = router->current_map();
  Player* player = router->player();
  // Both variants report the stall's own path.
  if (!map || !player || map->scene_path() != MAP_PADARO) return;
  // Read before loading, so the walkable point is sought from where the player stood on the old
  // map.
  const eng::Vector2 pos = player->global_position();
  if (!router->load_map(MAP_PADARO)) return;
  // The router is asked again because `map` was fetched before the load.
  if (GameMap* baru = router->current_map()) player->set_global_position(baru->titik_walkable_terdekat(pos));
}

std::string PadaroLevel2::teks_status() {
  if (aktif()) return tr("Sudah jadi");
  if (dalam_pembangunan()) {
    const int64_t sisa = sisa_hari();
    if (sisa > 0) return trf("Sedang dibangun · sisa %d hari", sisa);
    return tr("Hampir selesai");
  }
  return tr("Belum dibeli");
}

}  // namespace padaro
