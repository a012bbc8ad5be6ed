#pragma once
// ExchangePanel: changing money with a villager (Bu Lala at the market). The player taps pieces
// from the drawer to give and pieces from the villager's endless change to take; "Tuker" swaps
// them when both totals are equal and above 0, with no fee. The trays are only a selection:
// closing, or the game ending, with full trays moves nothing. The caller holds the player.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/task.hpp"
#include "items/kartu_tengah.hpp"
#include "shops/jendela.hpp"
#include "stall/padaro_state.hpp"

namespace eng {
class Button;
class Label;
class SceneTree;
}  // namespace eng

namespace padaro {

class UangLembar;

class ExchangePanel : public Jendela<ExchangePanel, KartuTengah> {
 public:
  static constexpr size_t N = PadaroState::PECAHAN.size();

  explicit ExchangePanel(std::string nama = "Bu Lala");

  // Opens the changer for that villager and returns, once it is closed, how many exchanges
  // were made; 0 at once while a changer is already open.
  [[nodiscard]] static eng::Task<int> open_exchange(eng::SceneTree& tree, std::string nama_npc);

  std::string nama;
  std::vector<int64_t> kasih;  // pieces given, in tapping order
  std::vector<int64_t> ambil;  // pieces taken, in tapping order
  int jumlah_tukar = 0;

  // A piece of the drawer into the give tray; ignored when none of it is left to give.
  void beri(int64_t p);
  // A piece of the villager's change into the take tray; ignored when it would take more
  // than is given.
  void ambil_dari(int64_t p);
  // One piece of p back out of a tray; from the give tray, what is taken then above the given
  // total goes back too, newest first.
  void kembalikan_kasih(int64_t p);
  void kembalikan_ambil(int64_t p);
  void ulang();
  // Swaps the trays' pieces in the drawer; false, nothing moved, unless both totals are equal
  // and above 0.
  bool tukar();
  // What "✕" does: closes at once with empty trays, else asks first.
  void minta_tutup();

  int64_t total_kasih() const;
  int64_t total_ambil() const;
  // Pieces of p still in the drawer and not in the give tray.
  int64_t sisa(int64_t p) const;
  bool tanya_terbuka() const { return _tutup_tanya; }
  std::string status() const;

 protected:
  void _ready() override;

 private:
  void _perbarui();
  [[nodiscard]] eng::Task<> _tanya_tutup();

  std::shared_ptr<int> _hasil = std::make_shared<int>(0);
  bool _tutup_tanya = false;
  std::array<UangLembar*, N> _dompet{};
  std::array<UangLembar*, N> _baki_kasih{};
  std::array<UangLembar*, N> _baki_ambil{};
  eng::Label* _kosong_kasih = nullptr;
  eng::Label* _kosong_ambil = nullptr;
  eng::Label* _jumlah = nullptr;
  eng::Label* _status = nullptr;
  eng::Button* _tombol_tukar = nullptr;
};

}  // namespace padaro
