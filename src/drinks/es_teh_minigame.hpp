#pragma once
// EsTehMinigame: the drink-making screen. The player holds a container to pour, taps the ice box
// for cubes, picks the glass or the cup and serves; the vessel (EsTehGelas) is judged against
// the order's recipe. Two ways in:
//  - `layani`: one order of a level-2 stall customer, a panel sliding in from the right on layer
//    40 over a dimmer that takes every touch; it pours from the stall's stock, runs on the
//    customer's patience and hands back a result record with the vessel's contents and the
//    stock they used, so the stall can resume, judge or throw the drink away;
//  - `buka`: free play on layer 15, a timed run of orders from the whole menu without stock,
//    opened from the developer panel; its earnings are only shown.
// At most one exists; while it is open it holds an entry in LayarPenuh. Whatever stock the
// vessel holds when it leaves the tree goes back, so none ever leaks.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layar_penuh.hpp"
#include "drinks/es_teh_gelas.hpp"
#include "drinks/es_teh_tata.hpp"
#include "engine/control.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/texture.hpp"
#include "engine/variant.hpp"

namespace eng {
class Button;
}

namespace padaro {

class EsTehMinigame : public eng::Control {
 public:
  enum class Tahap { INTRO, MAIN, HASIL };
  static constexpr int LAYER_BEBAS = 15;
  static constexpr int LAYER_PESANAN = 40;
  static constexpr double UMUR_INFO = 1.4;
  static constexpr double UMPAN_PESANAN = 0.35;
  static constexpr std::array<std::string_view, 13> WARGA = {
      "bu_yani", "dani", "jamal", "rani", "pak_damar", "ustad_saipul", "mei",
      "tirto", "laras", "pak_yanto", "kang_cecep", "bu_lala", "joko"};

  // Free play; 0 at once when a drink minigame is already open.
  [[nodiscard]] static eng::Task<int64_t> buka(eng::SceneTree& tree);
  // One order of drink idx (clamped to the menu); {sajian: false, idx} at once when one is open.
  [[nodiscard]] static eng::Task<eng::Dictionary> layani(eng::SceneTree& tree, int idx, std::string nama = {},
                                                         std::string tex = {}, bool stok = true,
                                                         double sabar = 0.0, eng::Dictionary isi_awal = {});
  static bool is_open() { return static_cast<bool>(instance); }
  static inline eng::NodeRef<EsTehMinigame> instance;

  explicit EsTehMinigame(bool mode_pesanan);
  EsTehMinigame(const EsTehMinigame&) = delete;
  EsTehMinigame& operator=(const EsTehMinigame&) = delete;

  // Settings, before the minigame enters the tree.
  double waktu_total = 90.0;
  double lama_umpan = 1.3;
  bool getar = true;
  bool penanda_takaran = false;
  void set_pakai_stok(bool on) { _gelas.pakai_stok = on; }
  bool pakai_stok() const { return _gelas.pakai_stok; }
  // The order view's order, customer, patience and contents to resume.
  void siapkan_pesanan(int idx, std::string nama, std::string tex, double sabar, eng::Dictionary isi_awal);

  // The vessel's contents with the stock they took; empty when it holds neither liquid nor ice.
  eng::Dictionary ambil_isi() const;
  // Drinks a free-play order may be drawn from: all, or with stock those the stock covers.
  std::vector<int> menu_tersedia() const;

  // What the player does, in design units; each is refused where the rules say.
  void tekan(eng::Vector2 design);
  void lepas() { _gelas.lepas(); }
  void mulai();
  void sajikan();
  void buang();
  void pilih_wadah(std::string_view wadah);
  void keluar();

  bool mode_pesanan() const { return _mode_pesanan; }
  Tahap tahap() const { return _tahap; }
  int pesanan() const { return _pesanan; }
  int nomor() const { return _no; }
  const std::string& nama_pelanggan() const { return _nama_pelanggan; }
  const std::string& tex_pelanggan() const { return _tex_pelanggan; }
  int indeks_pelanggan() const { return _pelanggan; }
  double sisa() const { return _sisa; }
  int sajian() const { return _sajian; }
  int bintang() const { return _bintang; }
  int64_t total() const { return _total; }
  bool bahan_habis() const { return _bahan_habis; }
  bool umpan_jalan() const { return _umpan_t > 0; }
  const std::string& umpan_teks() const { return _umpan_teks; }
  int umpan_bintang() const { return _umpan_bintang; }
  int64_t umpan_rp() const { return _umpan_rp; }
  double mood() const { return _mood; }
  std::string teks_habis() const { return _habis_t > 0 ? _habis_teks : std::string(); }
  std::string teks_info() const { return _info_t > 0 ? _info_teks : std::string(); }
  double sabar_total() const { return _sabar_total; }
  double sabar_sisa() const { return _sabar_sisa; }
  double waktu_pakai() const { return _waktu_pakai; }
  double t() const { return _t; }
  const EsTehGelas& gelas() const { return _gelas; }
  EsTehGelas& gelas() { return _gelas; }
  // The design-area node: touches reach the rules in its units; buttons live on it.
  eng::Control* area() const { return _st; }
  eng::Button* tombol(std::string_view nama) const;
  // Seeds the run's random draws (tests); the minigame seeds itself at random otherwise.
  void seed(uint64_t s);
  // Non-zero: every minigame made from now on is seeded with it (demos and scripted runs).
  static inline uint64_t benih_uji = 0;

  eng::Signal<int64_t> selesai;
  eng::Signal<eng::Dictionary> selesai_pesanan;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

 private:
  void _bangun();
  void _tata();
  void _atur_tombol();
  void _terima(const eng::InputEvent& event);
  void _pesanan_baru();
  void _akhiri();
  void _selesaikan_pesanan();
  void _mulai_pesanan();
  void _pulihkan_isi(const eng::Dictionary& isi);
  void _beri_tahu_habis(const std::string& nama_bahan);
  void _bunyi(std::string_view nama, double db, double pitch);
  void _getar(int ms);
  void _salurkan_efek();
  static std::unique_ptr<eng::Button> _tombol_wadah(const char* teks, const char* ikon);
  static void _gaya_wadah(eng::Button& b, std::string_view wadah, bool dipilih);
  void _segarkan_tombol_wadah();
  // Drawing (es_teh_gambar.cpp): the backdrop once into a texture, the scene every frame.
  void _gambar_statik(eng::Canvas& c);
  void _gambar_dinamis(eng::Canvas& c) const;
  static void _bintang_poli(eng::Canvas& c, eng::Vector2 p, float r, bool isi);

  bool _mode_pesanan;
  Tahap _tahap = Tahap::INTRO;
  EsTehGelas _gelas;
  eng::RandomNumberGenerator _rng;
  LayarPenuh::Tiket _layar;
  bool _musik = false;
  eng::Control* _st = nullptr;
  eng::Control* _dinamis = nullptr;
  std::vector<std::pair<std::string, eng::Button*>> _tombol;
  std::unique_ptr<eng::Texture> _tekstur_statik;
  bool _statik_dicoba = false;
  // Small pictures that only move (resting containers, bulb glow, badge discs), painted once
  // each; null when there is no screen to keep them on.
  // dasar: the colour its clear parts start from, so soft edges blend toward it, not to black.
  const eng::Texture* _sprite(eng::Canvas& c, const std::string& kunci, eng::Vector2 ukuran, eng::Vector2 asal,
                              const std::function<void(eng::Canvas&)>& lukis,
                              eng::Color dasar = eng::Color(1, 1, 1, 0)) const;
  mutable std::map<std::string, std::unique_ptr<eng::Texture>> _sprite_cache;

  double _t = 0;
  int _pesanan = -1;
  int _pesanan_sblm = -1;
  int _no = 0;
  int _pelanggan = 0;
  std::string _nama_pelanggan, _tex_pelanggan;
  double _sisa = 0;
  int _sajian = 0, _bintang = 0;
  int64_t _total = 0;
  bool _bahan_habis = false;
  double _umpan_t = 0;
  std::string _umpan_teks;
  int _umpan_bintang = 0;
  int64_t _umpan_rp = 0;
  double _mood = 1.0;
  std::string _habis_teks, _info_teks;
  double _habis_t = 0, _info_t = 0;

  int _idx_pesanan = 0;
  eng::Dictionary _isi_awal;
  double _sabar_total = 0, _sabar_sisa = 0, _waktu_pakai = 0;
  bool _sudah_selesai = false;
  // How far the order view has slid in from the right edge (0 to 1).
  double _geser = 1.0;
};

}  // namespace padaro
