#pragma once
// EsTehGelas: what happens in the drink minigame's vessel, without a scene tree. Holding a
// container lifts and tips it; past half a lift it pours at a rate that builds up over the hold;
// the liquid stacks in layers and what passes the brim spills. Tapping the ice box drops a cube
// that falls, lands and floats once the drink is deep enough. The contents are judged against a
// recipe into a score, stars, a verdict and money.
//
// With stock in use, pouring takes whole millilitres as the poured amount passes each one, so a
// hold takes the same stock at any frame rate; what went into the vessel is recorded in
// `dipakai` to be given back when the drink is poured away, and what spilled is used up.
// Sounds, vibrations and the out-of-stock notice are queued for the minigame to play.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drinks/es_teh_tata.hpp"
#include "engine/color.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/vector2.hpp"

namespace padaro {

struct Minuman;

class EsTehGelas {
 public:
  static constexpr int KUBUS_MAKS = 5;
  static constexpr double BATAS_TUMPAH = 0.02;

  struct Lapis {
    std::string id;  // shelf key
    double jml;      // fraction of a full vessel
  };
  struct Kubus {
    eng::Vector2 pos;
    float vy = 0, rot = 0, spin = 0;
    bool mendarat = false;
    float fase = 0;
  };
  struct Partikel {
    eng::Vector2 p, v;
    float l, r;
    eng::Color c;
    bool meja = false;
  };
  struct Bunyi {
    std::string nama;
    double db, pitch;
  };
  struct Nilai {
    double skor = 0;
    int bintang = 0;
    int64_t rp = 0;
    std::string teks;
    bool wadah_benar = true, tumpah = false, kubus_salah = false;
  };

  // Settings.
  double rampa_awal = 0.4;
  double rampa_lama = 1.2;
  double toleransi = 0.04;
  double batas_salah = 0.18;
  bool pakai_stok = false;

  explicit EsTehGelas(bool pesanan = false);

  void seed(uint64_t s) { _rng.seed(s); }
  // Chooses the vessel (its level keeps its meaning) and the recipe the cue measures against.
  void set_wadah(std::string_view nama);
  const std::string& wadah() const { return _wadah; }
  const EsTehTata::Bejana& bejana() const { return _bejana; }
  void set_resep(const Minuman* m) { _resep = m; }

  // A press on container i: the ice box drops a cube, any other is held.
  void tekan(int i);
  void lepas() { _pegang = -1; }
  int pegang() const { return _pegang; }
  // The per-frame update of lifts, pouring, cubes and drops; aktif while play runs.
  void perbarui(double dt, bool aktif, double t);
  void jatuhkan_es();
  // Pours an amount (vessel fraction) of container i; stock and spill as described above.
  void tuang(int i, double amount, double dt);

  double total_level() const;
  bool kosong() const { return _lapis.empty() && _kubus.empty(); }
  // Everything back to stock and the vessel emptied; `percik` drops rise from the surface.
  void buang(int percik);
  // Empties the vessel without touching stock (a new order, or after a serve).
  void kosongkan();
  // The vessel's layers and cubes put back at rest, with the stock they were made of.
  void pulihkan(const std::vector<Lapis>& lapis, int es, std::map<std::string, int64_t> dipakai);
  // Gives every recorded amount back to stock and forgets it.
  void kembalikan_stok();
  // Forgets the recorded stock without returning it: it now belongs to a served drink.
  std::map<std::string, int64_t> serahkan_stok();

  // Drops rising from the surface (or from the bottom of an empty vessel).
  void percik(eng::Color c, int n) { _percik(c, _permukaan_y(), n); }

  Nilai nilai(const Minuman& m) const;
  eng::Vector2 kubus_target(int i, double t) const;

  const std::vector<Lapis>& lapis() const { return _lapis; }
  const std::vector<Kubus>& kubus() const { return _kubus; }
  const std::vector<Partikel>& partikel() const { return _partikel; }
  const std::map<std::string, int64_t>& dipakai() const { return _dipakai; }
  double tumpah() const { return _tumpah; }
  double genangan() const { return _genangan; }
  double ripple() const { return _ripple; }
  double es_goyang() const { return _es_goyang; }
  double angkat(int i) const { return _p[i]; }
  double tanda_dari() const { return _tanda_dari; }
  bool pas() const { return _pas_sblm; }

  // What the minigame plays and shows; it drains these every frame.
  std::vector<Bunyi> bunyi;
  std::vector<int> getar;  // milliseconds
  std::optional<std::string> habis;  // untranslated name of an ingredient that ran out
  int pas_kali = 0;  // frames the vessel became just right

 private:
  void _cek_pas();
  void _percik(eng::Color c, float y, int n);
  float _permukaan_y() const { return _bejana.gelas_y(total_level()); }
  void _gerak_kubus(double dt, double t);

  bool _pesanan;
  std::string _wadah = "gelas";
  EsTehTata::Bejana _bejana;
  const Minuman* _resep = nullptr;
  eng::RandomNumberGenerator _rng;

  std::vector<Lapis> _lapis;
  std::vector<Kubus> _kubus;
  std::vector<Partikel> _partikel;
  double _tumpah = 0, _genangan = 0, _ripple = 0, _es_goyang = 0;

  std::array<double, EsTehTata::JUMLAH_RAK> _p{};
  // Millilitres poured but not yet taken from stock, per container; always under one.
  std::array<double, EsTehTata::JUMLAH_RAK> _hutang_ml{};
  int _pegang = -1;
  double _tahan = 0, _tanda_dari = 0, _suara_t = 0;
  bool _pas_sblm = false;
  std::map<std::string, int64_t> _dipakai;
};

}  // namespace padaro
