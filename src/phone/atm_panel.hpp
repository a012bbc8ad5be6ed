#pragma once
// AtmPanel: the ATM at the market. Withdraws fixed amounts from the bank as whole notes and
// deposits any amount of cash. Every move is one synchronous step that checks both sides first
// and then moves both, so a save never sees money half-way between drawer and bank.
#include <array>
#include <cstdint>
#include <string>

#include "engine/task.hpp"
#include "items/kartu_tengah.hpp"
#include "shops/jendela.hpp"

namespace eng {
class Button;
class Label;
class LineEdit;
class SceneTree;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class AtmPanel : public Jendela<AtmPanel, KartuTengah> {
 public:
  static constexpr std::array<int64_t, 3> NOMINAL = {20000, 50000, 100000};
  static constexpr int MAKS_DIGIT = 9;

  enum class Hasil { BERHASIL, SALDO_KURANG, TUNAI_KURANG, TIDAK_ADA_TUNAI, KOSONG, BUKAN_KELIPATAN, TERLALU_BESAR };

  AtmPanel();

  // Opens the ATM, holding the player, and returns when it closes; nothing while it is open.
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree& tree);

  // Takes n from the bank into the drawer as the fewest notes; like a deposit, only a multiple
  // of 100.
  static Hasil tarik(int64_t n);
  // Takes n out of the drawer (largest pieces first, change back) into the bank. The drawer's
  // smallest piece is 100, so an amount that is not a multiple of 100 is refused: its change
  // would cost the drawer more than the bank receives.
  static Hasil setor(int64_t n);
  // The digits of a typed amount as a whole number, at most MAKS_DIGIT of them.
  static int64_t baca_jumlah(const std::string& teks);

  // "tarik" or "setor".
  const std::string& mode() const { return _mode; }
  void pilih_mode(const std::string& mode);
  // What a quick button, "Setor" or "Setor Semua Tunai" does, as the buttons do it.
  void proses(int64_t n);
  void setor_ketik();
  void setor_semua();
  std::string pesan() const;

 protected:
  void _ready() override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _segarkan();
  void _tampilkan(Hasil h, int64_t n);

  std::string _mode = "tarik";
  eng::Label* _saldo = nullptr;
  eng::Label* _tunai = nullptr;
  eng::Label* _pesan = nullptr;
  eng::Button* _tab_tarik = nullptr;
  eng::Button* _tab_setor = nullptr;
  eng::VBoxContainer* _konten = nullptr;
  std::array<eng::Button*, 3> _cepat{};
  eng::LineEdit* _jumlah = nullptr;
  eng::Button* _tombol_setor = nullptr;
};

}  // namespace padaro
