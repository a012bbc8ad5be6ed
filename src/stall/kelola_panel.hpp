#pragma once
// KelolaPanel: the stall's management window "Kelola Warung", opened from the set-up screen.
// One card per dish whose recipe is owned and one for the frying oil; with the drinks corner a
// second tab holds one card per drink. A card's detail shows its stock, this week's cost, the
// profit per portion and a price stepper in steps of 500; owners of the market notes also get
// the suggested price with its fair range. Nothing is bought here, and every change is stored in
// the stall at once. While it is open the counter takes no press.
#include <functional>
#include <string>

#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class HBoxContainer;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class PadaroMenu;

class KelolaPanel : public Jendela<KelolaPanel> {
 public:
  static constexpr const char* JUDUL = "Kelola Warung";
  static constexpr int64_t LANGKAH_HARGA = 500;
  static constexpr const char* KUNCI_MINYAK = "minyak";
  // Counts shown on cards and in the detail stop here.
  static constexpr int64_t MAKS_TAMPIL = 99;
  // Stock at or below this shows red.
  static constexpr int64_t STOK_MENIPIS = 3;

  KelolaPanel();

  // Opens the window over the stall and returns when it is closed; on_changed runs after every
  // change of a price.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree, const PadaroMenu* menu,
                                        std::function<void()> on_changed = {});

  const PadaroMenu* menu = nullptr;
  // After every change of a price.
  eng::Signal<> changed;

  // "makanan" (dishes and oil) or "minuman" (drinks, only with the drinks corner).
  const std::string& tab() const { return _tab; }
  void pilih_tab(const std::string& tab);
  eng::Button* tombol_tab(const std::string& tab) const;
  // The stepper and the suggestion of the card shown.
  void ubah_harga(int64_t d);
  void pakai_saran();
  eng::Label* label_harga() const { return _lbl_harga; }
  eng::Label* label_untung() const { return _lbl_untung; }
  eng::Button* tombol_saran() const { return _btn_saran; }
  // A dish's price moved by d from its selling price: clamped to the larger of its list cost and
  // 500 up to four times its list price, then put on the nearest 500.
  static int64_t harga_digeser(int64_t sekarang, int64_t d, int64_t harga_modal, int64_t harga_daftar);

 protected:
  void _ready() override;
  void _fill_cards() override;
  void _fill_detail(const std::string& key) override;

 private:
  void _gaya_tab();
  void _segarkan_harga();
  std::string _baris_kartu(const std::string& key) const;
  void _detail_harga(bool minuman);
  void _catatan(const std::string& teks, int ukuran, eng::Color warna);

  std::string _tab = "makanan";
  eng::HBoxContainer* _tabs = nullptr;
  eng::Label* _lbl_harga = nullptr;
  eng::Label* _lbl_untung = nullptr;
  eng::Label* _lbl_saran = nullptr;
  eng::Label* _lbl_rentang = nullptr;
  eng::Button* _btn_saran = nullptr;
};

}  // namespace padaro
