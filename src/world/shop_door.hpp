#pragma once
// ShopDoor: a door into a shop or public building with opening hours. Open in some phases of
// the day, the same every day (buka_fase) or per weekday; closed while its owner attends the
// running village event; or not open yet (coming soon). While closed its label says so, and
// using it tells why and when the place opens instead of moving the player. A closed shop stays
// in reach, so the player can ask. The setting names are part of the map format.
#include <array>
#include <string>

#include "world/map_door.hpp"

namespace padaro {

class ShopDoor : public MapDoor {
 public:
  // Phase masks: bit 0 morning, bit 1 midday, bit 2 night.
  static constexpr int FASE_SEMUA = 7;
  static constexpr std::array<const char*, 3> _NAMA_FASE = {"pagi", "siang", "malam"};

  explicit ShopDoor(std::string name = "ShopDoor") : MapDoor(std::move(name)) {}

  static void apply_settings(ShopDoor& door, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  bool sedang_buka() const;
  void interact(Player& player) override;
  // The per-weekday opening sentence, weekdays with the same hours grouped.
  std::string teks_jadwal() const;
  const std::string& label_buka() const { return _label_buka; }

  // --- Settings ------------------------------------------------------------------------------
  int buka_fase = 3;
  std::string nama_tempat;
  std::string label_tutup = "Tutup";
  bool segera_hadir = false;
  std::string label_segera = "Segera hadir";
  std::string pemilik_npc;
  bool jadwal_per_hari = false;
  // Monday first, as GameCalendar::get_weekday counts.
  std::array<int, 7> buka_hari = {3, 3, 3, 3, 3, 3, 3};

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  std::string _nama() const;
  bool _pemilik_di_acara() const;

  std::string _label_buka;
};

}  // namespace padaro
