#pragma once
// OjekPerjalanan: the ride itself, a side view of the motorbike taxi with its driver and the
// player riding pillion along a village road, drawn in code and tinted by the phase of the day,
// with the destination, a countdown, a progress bar and the driver's chatter. It takes no input
// and cannot be skipped; when the ride is over it fades to black, lets the caller load the new
// map, and fades back in.
//
// Opened only through `main`, alone in its own overlay layer at the root; while it is up it is
// a full-screen screen (LayarPenuh), so the speed-up holds normal speed and the HUD's left
// column hides. The stage is 844 × 504 units inside an 860 × 520 window, scaled down (never up)
// to fit the screen. Its rules live here and in ojek_perjalanan.cpp; the picture is
// ojek_perjalanan_gambar.cpp.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/layar_penuh.hpp"
#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/object.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/vector2.hpp"

namespace eng {
class Canvas;
class ColorRect;
class SceneTree;
class Texture;
}  // namespace eng

namespace padaro {

class OjekPerjalanan : public eng::Control {
 public:
  // Above the HUD, the phone and the message notices.
  static constexpr int LAYER = 40;
  static constexpr float JENDELA_W = 860.0f;
  static constexpr float JENDELA_H = 520.0f;
  static constexpr float BINGKAI = 8.0f;
  static constexpr float PANGGUNG_W = JENDELA_W - 2 * BINGKAI;
  static constexpr float PANGGUNG_H = JENDELA_H - 2 * BINGKAI;
  static constexpr float Y_TANAH = 318.0f;  // the scenery's horizon
  static constexpr float Y_JALAN = 338.0f;  // top of the road
  static constexpr float Y_LAJUR = 386.0f;  // the oncoming lane
  static constexpr float Y_RODA = 462.0f;   // the motorbike's wheels
  static constexpr float X_MOTOR = 330.0f;
  static constexpr float SKALA_MOTOR = 1.35f;
  static constexpr double KECEPATAN = 540.0;  // road units per second at full speed
  static constexpr float POLA = 2600.0f;      // the roadside scenery repeats after this
  static constexpr double LAMA_TETAP = 3.0;
  static constexpr double LAMA_MIN = 2.0;
  static constexpr double LAMA_MAKS = 12.0;
  static constexpr double LAMA_BERANGKAT = 0.9;
  static constexpr double LAMA_TIBA = 0.9;
  static constexpr double LAMA_FADE = 0.35;
  // Frames the ride waits at most for its painted layers before it shows without them.
  static constexpr int MAKS_TUNGGU_LUKISAN = 6;
  static constexpr double JEDA_GELAP = 0.15;
  static constexpr double LAMA_TERANG = 0.45;
  static constexpr double SELANG_NASIHAT = 1.7;
  static constexpr double TAMPIL_NASIHAT = 1.45;
  static constexpr std::array<std::string_view, 5> NASIHAT = {
      "Pegangan yang kuat ya!", "Helmnya sudah dipasang, kan?", "Ngebut dikit, tapi tetap aman!",
      "Tenang, saya hafal jalan pintasnya.", "Sebentar lagi sampai!"};
  static constexpr std::string_view UCAPAN_TIBA = "Sudah sampai! Terima kasih ya!";

  enum class Tahap { BERANGKAT, JALAN, TIBA, SELESAI };
  enum class Penumpang { COWOK, CEWEK };

  struct Hiasan {
    int jenis = 0;  // 0 tree, 1 house, 2 food stall, 3 pole, 4 street lamp, 5 mosque, 6 bushes
    float x = 0, v = 0, w = 1;
    bool operator==(const Hiasan&) const = default;
  };
  struct Gedung {
    float x = 0, lebar = 0, tinggi = 0, v = 0;
    bool operator==(const Gedung&) const = default;
  };
  struct Gunung {
    float x = 0, lebar = 0, tinggi = 0;
    bool operator==(const Gunung&) const = default;
  };
  struct Awan {
    float x = 0, y = 0, skala = 1;
    bool operator==(const Awan&) const = default;
  };
  struct Bintang {
    eng::Vector2 posisi;
    float fase = 0;
    bool operator==(const Bintang&) const = default;
  };
  struct GarisLaju {
    float x = 0, y = 0, panjang = 0;
  };
  struct Mobil {
    float x = 0;
    eng::Color warna;
    int jenis = 0;
  };
  struct Debu {
    eng::Vector2 posisi;
    float radius = 0, umur = 0;
  };

  // Called once while the screen is fully black; the caller loads the new map there.
  using SaatGelap = std::function<eng::Task<>()>;

  // Plays a whole ride: lama is the cruise in seconds (kept within 2–12). Returns when the
  // scene has faded back in and is gone; at once, without calling saat_gelap, while another
  // ride is on screen.
  [[nodiscard]] static eng::Task<> main(eng::SceneTree& tree, std::string nama_tujuan, double lama,
                                        SaatGelap saat_gelap);
  // The cruise for a distance in roads: the same for every distance.
  static double lama_untuk(int jarak_peta);
  static bool is_open() { return instance.get() != nullptr; }
  static inline eng::NodeRef<OjekPerjalanan> instance;

  explicit OjekPerjalanan(std::string tujuan_ = "Tujuan", double detik_ = 5.0);
  ~OjekPerjalanan() override;
  OjekPerjalanan(const OjekPerjalanan&) = delete;
  OjekPerjalanan& operator=(const OjekPerjalanan&) = delete;

  // Waits for the arrival's end, then fades to black.
  [[nodiscard]] eng::Task<> selesai_trip();
  // Hides the ride and fades the black away.
  [[nodiscard]] eng::Task<> buka_layar();

  // The destination's untranslated name and the cruise in seconds.
  std::string tujuan;
  double detik = 5.0;

  // Once, when the arrival ends.
  eng::Signal<> selesai;

  // --- What the ride is at (the picture and tests read it) ------------------------------------
  Tahap tahap() const { return _tahap; }
  double waktu() const { return _t; }
  double kecepatan() const { return _kec; }
  double jarak_tempuh() const { return _jarak; }
  Phase fase() const { return _fase; }
  Penumpang penumpang() const { return _penumpang; }
  // The motorbike's x on the stage: sliding in during the set-off.
  float x_motor() const;
  // The driver's line now, untranslated; empty when the bubble is away.
  std::string_view ucapan() const;
  // Whole seconds until arrival as the countdown shows them; 0 once arrived.
  int sisa_detik() const;
  // The progress bar's fill, 0 to 1.
  double kemajuan() const;
  const std::vector<Hiasan>& hiasan() const { return _hiasan; }
  const std::vector<Gedung>& gedung() const { return _gedung; }
  const std::vector<Gunung>& gunung() const { return _gunung; }
  const std::vector<Awan>& awan() const { return _awan; }
  const std::vector<Bintang>& bintang() const { return _bintang; }
  const std::vector<Mobil>& mobil() const { return _mobil; }
  const std::vector<Debu>& debu() const { return _debu; }

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;
  // The dim behind the window.
  void _draw(eng::Canvas& c) override;

 private:
  // --- Rules (ojek_perjalanan.cpp) -------------------------------------------------------------
  // No longer open: leaves the registry and gives up `instance`.
  void _tutup();
  void _bangun_pemandangan();
  void _atur_jendela();
  void _maju(double dt);
  void _gerakkan(double dt);
  eng::Task<> _tween_gelap(float alpha, double lama);

  // --- Picture (ojek_perjalanan_gambar.cpp, vehicles in ojek_perjalanan_motor.cpp) ------------
  struct Lukisan;  // the layers that never change during a ride, painted once into textures
  void _gambar_panggung(eng::Canvas& c);
  void _gambar_bingkai(eng::Canvas& c);
  // Paints the next layer not yet painted, one a frame; true once all are (or none can be).
  bool _siapkan_lukisan(eng::Canvas& c);
  void _mulai_muncul();
  void _lukis_latar(eng::Canvas& c) const;
  void _lukis_gunung(eng::Canvas& c) const;
  void _lukis_kota(eng::Canvas& c) const;
  void _lukis_tengah(eng::Canvas& c) const;
  void _lukis_hiasan(eng::Canvas& c, const Hiasan& h, float x) const;
  void _gambar_langit(eng::Canvas& c);
  void _gambar_cahaya(eng::Canvas& c);
  void _gambar_marka(eng::Canvas& c);
  void _gambar_laju_debu(eng::Canvas& c);
  void _gambar_balon(eng::Canvas& c);
  void _gambar_hud(eng::Canvas& c);
  void _gambar_mobil(eng::Canvas& c) const;
  void _gambar_motor(eng::Canvas& c) const;
  void _gambar_pengendara(eng::Canvas& c) const;
  // Scenery colours carry the phase's light; lamps, suns and lit windows do not.
  eng::Color _tint() const;
  eng::Color _warnai(eng::Color c) const { return c * _tint(); }
  bool _malam() const { return _fase == Phase::MALAM; }

  LayarPenuh::Tiket _layar;
  eng::RandomNumberGenerator _rng;
  eng::Control* _jendela = nullptr;
  float _redup = 0.0f;  // the dim's opacity
  eng::ColorRect* _gelap = nullptr;
  std::unique_ptr<Lukisan> _lukisan;
  bool _lukisan_siap = false;
  // Frames the ride has waited, unseen, for its layers; it shows without them after a few.
  int _tunggu_lukisan = 0;
  bool _muncul = false;

  Tahap _tahap = Tahap::BERANGKAT;
  double _t = 0.0;
  double _tiba_t = 0.0;
  double _kec = 0.0;
  double _jarak = 0.0;
  double _putar = 0.0;
  Phase _fase = Phase::SIANG;
  Penumpang _penumpang = Penumpang::COWOK;
  double _spawn_mobil = 1.0;
  bool _selesai_dikirim = false;

  std::vector<Hiasan> _hiasan;
  std::vector<Gedung> _gedung;
  std::vector<Gunung> _gunung;
  std::vector<Awan> _awan;
  std::vector<Bintang> _bintang;
  std::vector<GarisLaju> _garis;
  std::vector<Mobil> _mobil;
  std::vector<Debu> _debu;
};

}  // namespace padaro
