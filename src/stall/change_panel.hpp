#pragma once
// ChangePanel: where the player counts a cash customer's change out of the stall's drawer by
// hand, piece by piece onto the customer's tray, and hands it over once the tray holds exactly
// what is due. It works on PadaroState::kas directly: the customer's pieces go into the drawer
// as it opens, each piece put on the tray leaves it. When the drawer cannot make the change the
// player suggests paying by QR instead, which leaves the drawer as it was.
//
// The stall scene makes one, keeps it hidden between payments, calls open() and waits for
// `selesai`, then reads `hasil`. No other way out: taps outside it are swallowed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/signal.hpp"
#include "stall/padaro_state.hpp"

namespace eng {
class Button;
class Font;
class Label;
class ProgressBar;
}  // namespace eng

namespace padaro {

class UangLembar;

class ChangePanel : public eng::Control {
 public:
  static constexpr eng::Color NAVY{0.16f, 0.22f, 0.3f};
  static constexpr eng::Color MINT{0.33f, 0.78f, 0.66f};
  static constexpr float LEBAR_MIN = 1060;
  static constexpr double MUNCUL = 0.15;  // fade-in seconds
  static constexpr eng::Vector2 LEMBAR_LACI{92, 56};
  static constexpr eng::Vector2 LEMBAR_STRUK{84, 44};
  static constexpr eng::Vector2 LEMBAR_NAMPAN{118, 62};

  ChangePanel();
  ChangePanel(const ChangePanel&) = delete;
  ChangePanel& operator=(const ChangePanel&) = delete;

  // Customer nama hands over the pieces bayar for a bill of total and says ucapan (an
  // untranslated line, translated when shown).
  void open(std::string nama, std::vector<int64_t> bayar, int64_t total, std::string ucapan);

  // The sum of the pieces' values.
  static int64_t _sum(const std::vector<int64_t>& pieces);
  // Denomination -> pieces of it, only those that occur, ascending.
  static PadaroState::Kas _count(const std::vector<int64_t>& pieces);

  int64_t kembalian() const { return _kembalian; }
  const std::vector<int64_t>& nampan() const { return _nampan; }

  // "cash" after the change was handed over, "qris" after the player suggested QR payment.
  std::string hasil = "cash";
  eng::Signal<> selesai;

 protected:
  void _ready() override;

 private:
  void _bangun();
  std::unique_ptr<eng::Control> _bangun_struk();
  std::unique_ptr<eng::Control> _bangun_kolom_pelanggan();
  std::unique_ptr<eng::Control> _bangun_laci();
  void _ambil(int64_t nilai);
  void _kembalikan(int64_t nilai);
  void _perbarui();
  void _atur_nampan();
  void _serahkan();
  void _saran_qris();
  void _tutup(const char* hasil_);

  std::string _nama;
  std::vector<int64_t> _bayar;
  int64_t _total = 0;
  int64_t _kembalian = 0;
  std::string _ucapan;
  std::vector<int64_t> _nampan;

  eng::Font* _mono = nullptr;
  eng::Control* _isi = nullptr;
  eng::Control* _area_nampan = nullptr;
  std::vector<UangLembar*> _lembar_nampan;  // in PECAHAN order
  eng::Label* _hint_nampan = nullptr;
  eng::ProgressBar* _bar = nullptr;
  eng::Label* _label_jumlah = nullptr;
  eng::Button* _tombol_serah = nullptr;
  std::vector<std::pair<UangLembar*, eng::Label*>> _sel_laci;  // in PECAHAN order
};

}  // namespace padaro
