#pragma once
// LayanganMinigame: the kite fight of a village event. The player flies one kite against up to
// three villagers over a number of rounds. Each kite hangs on a line from its anchor; where two
// lines cross both wear, and a line worn through is cut. Holding a finger on the sky pulls (the
// kite follows it and wears crossing lines fast, while the tension climbs); lifting it lets line
// out. Opponents wander, warn with a "!" and attack in pull pulses. Each round ranks the fliers
// for points; cut opponents' kites can be caught with a tap for a bonus the caller pays.
//
// Reads touches and the keyboard only: a desktop mouse arrives as the emulated finger 0, so it
// plays as one finger and no click is taken twice. Runs in the event-contest frame on layer 28.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kontes_acara.hpp"
#include "engine/color.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "widgets/lukisan_tetap.hpp"

namespace eng {
class Label;
class RenderContext;
}  // namespace eng

namespace padaro {

class LayanganMinigame : public Kontes<LayanganMinigame> {
 public:
  static constexpr eng::Vector2 ARENA{880.0f, 430.0f};
  static constexpr double DURASI = 60.0;
  static constexpr int RONDE_BAWAAN = 3;
  static constexpr std::array<int, 4> POIN_RONDE{3, 2, 1, 0};
  static constexpr double BENANG_MAKS = 100.0;
  static constexpr double KECEPATAN_PEMAIN = 320.0;
  static constexpr double GESEK_DASAR = 4.0;
  static constexpr double GESEK_TARIK = 19.0;
  static constexpr double GESEK_ANTAR_LAWAN = 1.2;
  static constexpr double GESEK_LAWAN_TARIK = 27.0;
  static constexpr double FAKTOR_ULUR = 0.45;
  static constexpr double TEGANG_NAIK = 55.0;
  static constexpr double TEGANG_TURUN = 30.0;
  static constexpr double TEGANG_ULUR = 75.0;
  static constexpr double ZONA_MERAH = 80.0;
  static constexpr double GESEK_MERAH = 30.0;
  static constexpr double JEDA_SERANG_MIN = 4.0;
  static constexpr double JEDA_SERANG_MAKS = 7.0;
  // Rupiah per caught kite, paid by the caller.
  static constexpr int64_t UANG_BONUS = 2000;
  static constexpr double BATAS_ATAS = 55.0;
  static constexpr double BATAS_BAWAH = ARENA.y - 120.0;
  static constexpr double BATAS_KIRI = 30.0;
  static constexpr double BATAS_KANAN = ARENA.x - 30.0;
  static constexpr std::array<float, 4> JANGKAR_X{130.0f, 380.0f, 600.0f, 790.0f};
  static constexpr float JANGKAR_Y = ARENA.y - 18.0f;
  static constexpr double JARAK_TANGKAP = 60.0;
  static constexpr double TANGKAP_MAKS = 5.0;  // a cut kite can be caught this long after it fell
  static constexpr double JEDA_RONDE = 2.8;
  static constexpr double JEDA_AKHIR = 2.4;

  enum class Fase { BANNER, HITUNG, TERBANG, RONDE_USAI };

  struct Layang {
    std::string nama;
    eng::Color warna;
    eng::Vector2 jangkar;
    eng::Vector2 pos;
    eng::Vector2 target;
    double benang = BENANG_MAKS;
    bool hidup = true;
    double jatuh = 0.0;
    eng::Vector2 kecepatan_jatuh;
    bool dipungut = false;
    double agresif = 1.0;
    double lincah = 1.0;
    double jeda_serang = 0.0;
    double serang = 0.0;
    double peringatan = 0.0;
    double denyut = 0.0;
    double jeda_denyut = 0.0;
    double ganti_target = 0.0;
    double tegang = 0.0;
  };

  static constexpr const char* LAPISAN = "LayanganLayer";
  // {"peringkat" 1 to the number of fliers, "bonus" kites caught}; rank 4 and 0 at once when a
  // kite fight is already open. Empty names give Jamal, Dani and Rani; only three are kept.
  [[nodiscard]] static eng::Task<eng::Dictionary> main(eng::SceneTree& tree, std::vector<std::string> lawan,
                                                       int ronde = RONDE_BAWAAN);
  static eng::Dictionary hasil_kosong();
  // Starts decoding the portraits of a fight against lawan (as main takes it) on a worker, so
  // that the fight's first frame only makes their textures: for the event's opening.
  static void siapkan_potret(eng::RenderContext& ctx, const std::vector<std::string>& lawan);
  static bool is_open() { return bool(instance); }

  explicit LayanganMinigame(std::vector<std::string> lawan = {}, int ronde = RONDE_BAWAAN);
  eng::Dictionary hasil() const;

  // A finger on the sky, in arena coordinates.
  void sentuh_turun(int jari, eng::Vector2 p);
  void sentuh_geser(int jari, eng::Vector2 p);
  void sentuh_naik(int jari);

  Fase fase() const { return _fase; }
  int ronde() const { return _ronde; }
  int jumlah_ronde() const { return _jumlah_ronde; }
  const std::vector<Layang>& kites() const { return _kites; }
  Layang& layang(size_t i) { return _kites[i]; }
  const std::vector<int>& poin() const { return _poin; }
  const std::vector<int>& rank_terakhir() const { return _rank_terakhir; }
  const std::vector<size_t>& urut_putus() const { return _urut_putus; }
  int peringkat() const { return _peringkat; }
  int bonus() const { return _bonus; }
  double waktu() const { return _waktu; }
  bool tarik() const { return _tarik; }
  bool sedang_beradu() const { return _sedang_beradu; }
  int jari_arah() const { return _idx_arah; }
  eng::Vector2 angin() const { return _angin; }
  std::string petunjuk() const;
  std::string info() const;
  eng::RandomNumberGenerator& rng() { return _rng; }
  // Test hook: the wind set at once and held for that many seconds.
  void set_angin(eng::Vector2 angin, double tahan);
  // Test hook: an opponent that neither wanders nor attacks for now.
  void diamkan(size_t i);
  // Test hook: kite i's line cut now, as a worn-through line is (during the flight only).
  void putuskan(size_t i);
  // Where an arena point lies on the screen.
  eng::Vector2 ke_layar(eng::Vector2 p) const;

 protected:
  void _ready() override;
  void mulai() override;
  void jalan(double dt) override;
  void gambar_arena(eng::Canvas& c) const override;

 private:
  void _mulai_hitung();
  void _siapkan_layang(size_t i);
  void _kendali(double dt);
  void _angin_jalan(double dt);
  void _gerak(double dt, bool terbang);
  void _gerak_lawan(Layang& k, double dt);
  void _jatuh(Layang& k, double dt) const;
  void _silang(double dt);
  void _putus(size_t i);
  void _tangkap(eng::Vector2 p);
  bool _cek_akhir();
  void _akhiri_ronde(const std::string& alasan);
  void _kabar(std::string teks);
  void _pesan_besar(std::string teks, int ukuran);
  void _perbarui_info();
  void _gambar_langit(eng::Canvas& c) const;
  void _gambar_layang(eng::Canvas& c, const Layang& k, size_t i) const;
  void _gambar_meter(eng::Canvas& c) const;

  struct Percik {
    eng::Vector2 pos;
    double umur = 0.0;
  };
  struct Awan {
    eng::Vector2 pos;
    float skala = 1.0f;
    // Painted once at its size; drawing only moves the picture.
    mutable LukisanTetap lukisan{LukisanTetap::Latar::PUTIH};
  };

  Fase _fase = Fase::BANNER;
  std::vector<std::string> _lawan_nama;
  int _jumlah_ronde = RONDE_BAWAAN;
  int _ronde = 1;
  double _hitung = 3.0;
  double _waktu = 0.0;
  std::vector<Layang> _kites;
  std::vector<size_t> _urut_putus;
  std::vector<int> _poin;
  std::vector<int> _rank_terakhir;
  int _peringkat = 4;
  int _bonus = 0;
  eng::Vector2 _angin;
  eng::Vector2 _angin_target;
  double _ganti_angin = 0.0;
  bool _tarik = false;
  bool _sedang_beradu = false;
  int _idx_arah = -1;
  double _jeda = -1.0;  // seconds to the next round's countdown
  double _jam = 0.0;    // for swaying tails and pulsing rings
  std::vector<Percik> _percik;
  std::array<Awan, 6> _awan{};
  eng::RandomNumberGenerator _rng;
  eng::Label* _petunjuk = nullptr;
  LukisanTetap _langit{LukisanTetap::Latar::BURAM};
};

}  // namespace padaro
