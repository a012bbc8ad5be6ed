#pragma once
// DailyReportPanel: the window of the closed day's report on overlay layer 25: the day's income
// and expense boxes, the villagers whose relationship rose or fell, the day's balance and the
// tips box, which pays a random tip into the cash drawer once. The bed opens it after the player
// slept; the status display asks for it at every other day change (`cek_otomatis`), and it then
// waits until no dialogue, cutscene or map change is running.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/control.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "stall/daily_report.hpp"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace padaro {

class DailyReportPanel : public eng::Control {
 public:
  static constexpr int LAYER = 25;
  static constexpr double JEDA_CEK = 0.3;      // seconds between looks while the world is busy
  static constexpr double MUNCUL = 0.2;        // entrance seconds
  static constexpr double JEDA_KOIN = 0.05;    // between two flying coins
  static constexpr double HITUNG_NAIK = 1.3;   // the balance counting up
  static constexpr eng::Color PINK{1.0f, 0.373f, 0.635f};   // #ff5fa2
  static constexpr eng::Color MERAH{0.886f, 0.231f, 0.231f};  // #e23b3b
  static constexpr eng::Color EMAS{0.961f, 0.706f, 0.0f};   // #f5b400

  static inline eng::NodeRef<DailyReportPanel> instance;
  static inline int _menunggu = 0;  // automatic showings waiting for the world
  static bool is_open() { return static_cast<bool>(instance.get()); }

  // Clears the bed's hold, then shows the pending report, if any and no panel is open, until
  // the player is done with it.
  [[nodiscard]] static eng::Task<> tampilkan(eng::SceneTree& tree);
  // The showing after a day change: waits while a dialogue, cutscene or map change runs, and
  // stands aside whenever the hold is set.
  [[nodiscard]] static eng::Task<> cek_otomatis(eng::SceneTree& tree);
  // A report is on screen, held by the bed or waiting to show: other automatic panels (the
  // daily login) wait for it, so the day's figures are read first.
  static bool ditunggu() { return is_open() || DailyReport::tahan || _menunggu > 0; }

  // Coins flown for a tip: 6 plus one per whole 10,000, at most 16.
  static int jumlah_koin(int64_t tip);
  // The name under an avatar: the second word after a title ("Bu Lala" is "Lala"), else the first.
  static std::string nama_pendek(std::string_view nama);
  // An income row's amount ("+Rp 12.000", plain "Rp 0"); expense rows carry "-".
  static std::string teks_jumlah(int64_t jumlah, bool masuk);
  static std::string teks_saldo(int64_t saldo);

  explicit DailyReportPanel(eng::Dictionary laporan);
  ~DailyReportPanel() override;

  int64_t saldo() const { return _saldo; }
  int64_t tip() const { return _tip; }
  bool animasi() const { return _animasi; }
  void lanjut();
  void buka_tips();

  eng::Signal<> selesai;

 protected:
  void _ready() override;
  void _enter_tree() override { instance = this; }
  void _exit_tree() override;

 private:
  std::unique_ptr<eng::Control> _kotak_uang(const char* judul, eng::Color warna, bool masuk);
  std::unique_ptr<eng::Control> _kotak_hubungan();
  std::unique_ptr<eng::Control> _avatar(const std::string& id, bool naik);
  eng::Task<> _animasi_tips();
  void _tulis_saldo(int64_t nilai);
  void _denyut_saldo();

  eng::Dictionary _laporan;
  int64_t _saldo = 0;
  int64_t _tip = 0;
  bool _animasi = false;
  eng::Control* _kartu = nullptr;
  eng::Control* _efek = nullptr;
  eng::Label* _label_saldo = nullptr;
  eng::Control* _baris_tip = nullptr;
  eng::Label* _label_tip = nullptr;
  eng::Button* _tombol_tips = nullptr;
  eng::Label* _judul_tips = nullptr;
  eng::Label* _catatan_tips = nullptr;
  eng::Button* _tombol_lanjut = nullptr;
};

}  // namespace padaro
