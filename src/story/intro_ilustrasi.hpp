#pragma once
// IntroIlustrasi: the opening illustration of a new game. Three full-screen illustrated cards
// with typed lines tell why the player takes over the family food stall; a sway as if held in
// the hand, fireflies over the pictures, curtain fades between cards, and a skip button that
// asks once before it skips. The opening scene's step plays it through `mainkan`.
#include <array>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace eng {
class Button;
class ColorRect;
class CpuParticles2D;
class Label;
class PanelContainer;
class Tween;
}  // namespace eng

namespace padaro {

class GambarGoyang;

class IntroIlustrasi : public eng::Control {
 public:
  static constexpr int LAYER = 100;  // above the scenes' text card (90)
  static constexpr const char* GAMBAR = "assets/intro/intro%d_%s.jpg";
  static constexpr std::array<int, 3> NOMOR_GAMBAR = {1, 2, 4};
  static constexpr double DETIK_HURUF = 0.022;
  static constexpr double DETIK_KONFIRMASI = 2.5;
  static constexpr int JUMLAH_KUNANG = 46;
  static constexpr const char* JUDUL = "Warisan Ibu";
  static constexpr const char* TOMBOL_LEWATI = "Lewati ▸";
  static constexpr const char* TOMBOL_YAKIN = "Yakin? Ketuk lagi";
  static constexpr eng::Color WARNA_NARASI{0.78f, 0.86f, 0.95f};
  static constexpr eng::Color WARNA_UCAPAN{1.0f, 0.96f, 0.88f};

  enum class Masuk { HITAM, PUTIH };
  struct Baris {
    const char* pembicara;  // "n" narration, "ibu" the mother, "kecil" the player as a child, else the player
    const char* teks;
  };
  struct Adegan {
    Masuk masuk;
    eng::Color kunang;
    const char* judul;  // only on the first card
    std::vector<Baris> baris;
  };
  static const std::vector<Adegan>& ADEGAN();

  // Plays a new illustration on its own overlay layer and returns whether it was skipped.
  [[nodiscard]] static eng::Task<bool> mainkan(eng::SceneTree& tree);

  IntroIlustrasi();
  ~IntroIlustrasi() override;
  IntroIlustrasi(const IntroIlustrasi&) = delete;
  IntroIlustrasi& operator=(const IntroIlustrasi&) = delete;

  // The picture of a card for the player's gender.
  static std::string jalur_gambar(int kartu);
  // The name over a line by its speaker code (translated).
  static std::string nama_pembicara(const char* kode);

  // What a tap does: completes a typing line, else goes on. Ignored while busy or finished.
  void ketuk();
  // The skip button: the first press asks, a second one within 2.5 s skips.
  void tekan_lewati();

  // Read by tests and tools.
  int kartu() const { return _kartu; }
  int baris() const { return _baris; }
  bool sibuk() const { return _sibuk; }
  bool mengetik() const { return _mengetik; }
  bool dilewati() const { return _dilewati; }
  bool selesai_ditandai() const { return _selesai; }

  // dilewati: the player skipped it.
  eng::Signal<bool> selesai;

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _bangun();
  eng::Task<> _jalankan();
  eng::Task<> _ganti_kartu(int i);
  void _tampilkan_baris(const Baris& b);
  void _selesai_ketik();
  eng::Tween* _tirai_ke(eng::Color warna, double detik);
  void _akhiri(bool dilewati_);
  void _goyang();

  eng::ColorRect* _latar = nullptr;
  GambarGoyang* _gambar = nullptr;
  eng::CpuParticles2D* _kunang = nullptr;
  eng::PanelContainer* _kotak = nullptr;
  eng::Label* _nama = nullptr;
  eng::Label* _teks = nullptr;
  eng::Label* _petunjuk = nullptr;
  eng::ColorRect* _tirai = nullptr;
  eng::Label* _judul = nullptr;
  eng::Button* _lewati = nullptr;
  eng::WeakRef<eng::Tween> _tween_tirai;

  int _kartu = -1;
  int _baris = -1;
  bool _mengetik = false;
  double _waktu_ketik = 0.0;
  size_t _panjang = 0;
  double _waktu = 0.0;
  double _konfirmasi = 0.0;
  bool _sibuk = true;
  bool _dilewati = false;
  bool _selesai = false;
  eng::Signal<> _lanjut;
};

}  // namespace padaro
