#pragma once
// PenyimpananPanel: the storage cupboard's window in the bedroom. Two tabs, the bag ("Tas") and
// the box ("Penyimpanan"); the detail moves the chosen amount, or the whole count, to the other
// side. Rods and bait are never listed on the bag tab.
#include <string>

#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class SceneTree;
}  // namespace eng

namespace padaro {

class PenyimpananPanel : public Jendela<PenyimpananPanel> {
 public:
  static constexpr const char* JUDUL = "Penyimpanan Padaro";
  enum class Mode { TAS, GUDANG };

  PenyimpananPanel();

  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, std::string judul = JUDUL);

  Mode mode() const { return _mode; }
  void pilih_mode(Mode m);
  // Moves n toward the other side; on success refreshes keeping id selected.
  bool pindah(const std::string& id, int64_t n);
  int64_t qty() const { return _qty; }
  void ubah_qty(int64_t d);

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  int64_t _jumlah_sisi(const std::string& id) const;
  void _segarkan(const std::string& keep);
  void _warnai_tab();

  Mode _mode = Mode::TAS;
  int64_t _qty = 1;
  eng::Button* _tab_tas = nullptr;
  eng::Button* _tab_gudang = nullptr;
  eng::Label* _qty_label = nullptr;
};

}  // namespace padaro
