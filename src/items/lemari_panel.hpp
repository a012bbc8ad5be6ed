#pragma once
// LemariPanel: the wardrobe in the player's room. One card with every outfit of the current
// gender, in table order: an owned one is put on with a tap, a locked one says where it is
// sold. Its button "Jadwal Outfit" opens the weekly schedule above it.
#include <string>

#include "engine/task.hpp"
#include "items/kartu_tengah.hpp"
#include "shops/jendela.hpp"

namespace eng {
class GridContainer;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class LemariPanel : public Jendela<LemariPanel, KartuTengah> {
 public:
  static constexpr int KOLOM = 4;

  LemariPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);

  // Puts on an owned outfit; a locked one shows where to buy it.
  void pilih(const std::string& id);
  // "Dipakai", "Pakai" or "Terkunci".
  static std::string status(const std::string& id);

 protected:
  void _ready() override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _isi_grid();
  [[nodiscard]] eng::Task<> _terkunci();
  [[nodiscard]] eng::Task<> _jadwal();

  eng::GridContainer* _grid = nullptr;
  bool _kartu_terbuka = false;  // "Outfit Terkunci" is up
};

}  // namespace padaro
