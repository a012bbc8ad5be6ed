#pragma once
// JadwalOutfitPanel: the weekly outfit schedule, opened above the wardrobe. One cell per
// weekday, Senin to Minggu, with the outfit PlayerProfile has for it; a cell opens the day
// picker. A change for today's weekday dresses the player at once; every other day waits for
// its morning.
#include <string>
#include <vector>

#include "engine/task.hpp"
#include "items/kartu_tengah.hpp"
#include "shops/jendela.hpp"

namespace eng {
class GridContainer;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class JadwalOutfitPanel : public Jendela<JadwalOutfitPanel, KartuTengah> {
 public:
  static constexpr int LAYER_JADWAL = 55;
  static constexpr int LAYER_PILIH = 70;

  JadwalOutfitPanel();

  // Leaves the player's control to the wardrobe beneath.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);
  // The day picker for weekday hari: {id} for a chosen outfit, {""} to clear the day, {} when
  // cancelled.
  [[nodiscard]] static eng::Task<std::vector<std::string>> pilih_outfit(eng::SceneTree& tree, int hari);
  static bool pemilih_terbuka() { return _pemilih > 0; }

  // Stores the outfit for a weekday ("" clears it) and dresses the player when it is today's.
  // False, changing nothing, when the profile refuses it.
  bool atur(int hari, const std::string& id);
  void kosongkan_semua();
  // Today's weekday, -1 without a calendar.
  static int hari_ini();

 protected:
  void _ready() override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _isi_grid();
  [[nodiscard]] eng::Task<> _ubah(int hari);

  eng::GridContainer* _grid = nullptr;
  eng::Label* _info = nullptr;
  static inline int _pemilih = 0;
};

}  // namespace padaro
