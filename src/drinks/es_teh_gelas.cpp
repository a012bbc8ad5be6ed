/*
 * Simulates one vessel from the first press to the final judgement. While a container is held,
 * perbarui lifts it and calls tuang, then _cek_pas compares the new level with the recipe; cubes
 * and drops move last. The layer list is the shared state: its sum gives the surface height that
 * cubes, splashes and the cue all use. Stock that went into the vessel stays in _dipakai until
 * kembalikan_stok or serahkan_stok settles it, which has to happen before the next drink, or the
 * two records would mix.
 */
#include "drinks/es_teh_gelas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drinks/bahan_minuman.hpp"
#include "drinks/minuman_data.hpp"

namespace padaro {

namespace {
// Eases from 0 at e0 to 1 at e1; a quarter of the way gives about 0.16. An empty range acts as a
// hard step, which avoids a division by zero and lets a rampa_lama of 0 mean full flow at once.
double smoothstep(double e0, double e1, double x) {
  if (e1 <= e0) return x < e0 ? 0.0 : 1.0;
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
// The share of the remaining distance to cover in this frame. Two steps of dt end where one step
// of 2·dt does, so the motion looks the same at any frame rate.
double ikuti(double dt, double k) { return 1.0 - std::exp(-k * dt); }

// Offsets from the vessel's middle and floor. y grows downwards, so the last two slots sit on top
// of the first three.
constexpr eng::Vector2 KUBUS_SLOT[EsTehGelas::KUBUS_MAKS] = {
    {-36, 0}, {4, 0}, {40, -2}, {-16, -36}, {22, -38}};
constexpr eng::Color HIJAU_PAS{0.45f, 0.95f, 0.45f};
}  // namespace

EsTehGelas::EsTehGelas(bool pesanan)
    : _pesanan(pesanan), _bejana(EsTehTata::bejana(pesanan, "gelas")) {}

void EsTehGelas::set_wadah(std::string_view nama) {
  // Any name but "cangkir" becomes "gelas", so an unknown name from a stored record still gives a
  // valid vessel.
  _wadah = nama == "cangkir" ? "cangkir" : "gelas";
  _bejana = EsTehTata::bejana(_pesanan, _wadah);
}

double EsTehGelas::total_level() const {
  double n = 0;
  for (const Lapis& l : _lapis) n += l.jml;
  return n;
}

void EsTehGelas::tekan(int i) {
  if (i < 0 || i >= EsTehTata::JUMLAH_RAK) return;
  // Ice acts at once and leaves the current hold as it is.
  if (EsTehTata::RAK[i].jenis == "es") {
    jatuhkan_es();
    return;
  }
  _pegang = i;
  _tahan = 0;
  _pas_sblm = false;
  // The cue measures the rise from this level, so it has to be taken at the press, before anything
  // flows.
  _tanda_dari = total_level();
  bunyi.push_back({"tap", -8.0, 1.2});
}

void EsTehGelas::perbarui(double dt, bool aktif, double t) {
  for (int i = 0; i < EsTehTata::JUMLAH_RAK; ++i) {
    const double tuju = (i == _pegang && aktif) ? 1.0 : 0.0;
    _p[i] += (tuju - _p[i]) * ikuti(dt, tuju > _p[i] ? 11.0 : 7.0);
    // The easing alone would never quite arrive; the last 0.003 is snapped.
    if (std::abs(tuju - _p[i]) < 0.003) _p[i] = tuju;
  }
  if (_pegang >= 0 && aktif) {
    // Nothing flows below a lift of 0.55, and the flow is full from 0.95 on.
    const double alir = smoothstep(0.55, 0.95, _p[_pegang]);
    if (alir > 0) {
      _tahan += dt;
      // With the default settings the flow starts at 0.4 of the container's rate, reaches 0.7
      // after 0.6 s and 1.0 after 1.2 s.
      const double tekanan = rampa_awal + (1.0 - rampa_awal) * smoothstep(0.0, rampa_lama, _tahan);
      const int i = _pegang;
      tuang(i, EsTehTata::RAK[i].laju * alir * tekanan * dt, dt);
      // tuang drops the hold when the stock runs out, and _cek_pas indexes the shelf with _pegang,
      // so -1 must not reach it.
      if (_pegang == i) _cek_pas();
    }
  } else {
    _pas_sblm = false;
  }
  _es_goyang = std::max(_es_goyang - dt, 0.0);
  _ripple = std::max(_ripple - 1.3 * dt, 0.0);
  _gerak_kubus(dt, t);
  for (Partikel& p : _partikel) {
    p.l -= static_cast<float>(dt);
    p.v.y += static_cast<float>(900.0 * dt);
    p.p += p.v * static_cast<float>(dt);
  }
  const float lantai = _bejana.bawah + 4.0f;
  // Spilled drops also vanish on reaching the table, just under the vessel's bottom; splash drops
  // live out their time.
  std::erase_if(_partikel, [lantai](const Partikel& p) { return p.l <= 0 || (p.meja && p.p.y > lantai); });
}

void EsTehGelas::tuang(int i, double amount, double dt) {
  if (i < 0 || i >= EsTehTata::JUMLAH_RAK || amount <= 0) return;
  const EsTehTata::Rak& rak = EsTehTata::RAK[i];
  const std::string id = BahanMinuman::id_dari_kunci(rak.kunci);
  if (pakai_stok && !id.empty()) {
    const auto ada = static_cast<double>(BahanMinuman::stok(id));
    // Stock is counted in whole millilitres, so less than one means empty: the hold ends and the
    // notice is queued before anything is poured.
    if (ada < 1.0) {
      _pegang = -1;
      habis = BahanMinuman::nama(id);
      return;
    }
    double perlu = amount * BahanMinuman::ML_GELAS;
    // The fraction already poured but not yet taken is still owed, so it is not available to this
    // pour.
    const double sisa = ada - _hutang_ml[i];
    if (perlu > sisa) {
      perlu = std::max(sisa, 0.0);
      amount = perlu / BahanMinuman::ML_GELAS;
    }
    const double total = _hutang_ml[i] + perlu;
    // Takes the whole part and carries the rest: 0.4 owed plus 0.8 poured makes 1.2, so 1 is taken
    // and 0.2 stays owed. The tiny addition keeps a sum like 0.9999999999 from being floored to 0.
    const int64_t ambil = BahanMinuman::pakai_ml(id, static_cast<int64_t>(std::floor(total + 1e-9)));
    _hutang_ml[i] = std::max(total - static_cast<double>(ambil), 0.0);
    // Measured before the layer below grows. Only what still fits is recorded as returnable, so
    // spilled stock stays used up.
    const double ruang_ml = std::max(1.0 - total_level(), 0.0) * BahanMinuman::ML_GELAS;
    const auto simpan = static_cast<int64_t>(std::min(static_cast<double>(ambil), ruang_ml));
    if (simpan > 0) _dipakai[id] += simpan;
  }
  const double ruang = std::max(1.0 - total_level(), 0.0);
  const double masuk = std::min(amount, ruang);
  const double lebih = amount - masuk;
  if (masuk > 0) {
    // Pouring the same liquid again thickens the top layer; a new layer starts only when the
    // liquid changes.
    if (!_lapis.empty() && _lapis.back().id == rak.kunci) {
      _lapis.back().jml += masuk;
    } else {
      _lapis.push_back({std::string(rak.kunci), masuk});
    }
  }
  if (lebih > 0) {
    _tumpah += lebih;
    _genangan = std::min(_genangan + lebih * 2.5, 1.0);
    for (int sisi : {-1, 1}) {
      // Each side of the rim throws a drop on about half of the overflowing steps.
      if (_rng.randf() >= 0.5) continue;
      Partikel p;
      p.p = {_bejana.gx + sisi * _bejana.lebar_atas * 0.5f, _bejana.atas};
      p.v = {sisi * static_cast<float>(_rng.randf_range(20, 70)), static_cast<float>(_rng.randf_range(-20, 30))};
      p.l = 1.2f;
      p.r = static_cast<float>(_rng.randf_range(2.5, 4.5));
      p.c = rak.warna;
      p.meja = true;
      _partikel.push_back(p);
    }
  }
  _ripple = std::max(_ripple, 0.5);
  if (_rng.randf() < 0.55) _percik(rak.warna, _permukaan_y(), 1);
  _suara_t -= dt;
  // One pouring sound per 0.3 s of flow, its pitch rising from 0.8 when empty to 1.45 when full.
  if (_suara_t <= 0) {
    _suara_t = 0.3;
    bunyi.push_back({"tuang", -7.0, 0.8 + total_level() * 0.65});
  }
}

// Needs a valid _pegang. Liquids the recipe doesn't want give no cue.
void EsTehGelas::_cek_pas() {
  const std::string_view kunci = EsTehTata::RAK[_pegang].kunci;
  if (!_resep || !_resep->punya(kunci)) {
    _pas_sblm = false;
    return;
  }
  // A press at level 0.30 with a recipe share of 0.25 aims at 0.55, and with a tolerance of 0.04
  // the cue holds from 0.51 to 0.59.
  const double target = _tanda_dari + _resep->bagian(kunci);
  const bool pas = std::abs(total_level() - target) <= toleransi;
  // Fires on entering the window; staying inside it does not repeat the sound or the sparks.
  if (pas && !_pas_sblm) {
    ++pas_kali;
    bunyi.push_back({"tuang_pas", -4.0, 1.0});
    getar.push_back(25);
    const float y = _bejana.gelas_y(target);
    const float x = _bejana.gx + _bejana.setengah(y) + EsTehTata::TEBAL + 10.0f;
    for (int k = 0; k < 10; ++k) {
      Partikel p;
      p.p = {x, y};
      p.v = {static_cast<float>(_rng.randf_range(-90, 90)), static_cast<float>(_rng.randf_range(-170, -40))};
      p.l = static_cast<float>(_rng.randf_range(0.35, 0.6));
      p.r = static_cast<float>(_rng.randf_range(2.0, 3.6));
      p.c = HIJAU_PAS;
      _partikel.push_back(p);
    }
  }
  _pas_sblm = pas;
}

void EsTehGelas::jatuhkan_es() {
  // Checked before the stock is touched, so a refused cube costs nothing.
  if (static_cast<int>(_kubus.size()) >= KUBUS_MAKS) return;
  if (pakai_stok) {
    if (BahanMinuman::pakai_ml(BahanMinuman::ES, 1) == 0) {
      habis = BahanMinuman::nama(BahanMinuman::ES);
      return;
    }
    _dipakai[std::string(BahanMinuman::ES)] += 1;
  }
  Kubus k;
  k.pos = {_bejana.gx + static_cast<float>(_rng.randf_range(-28, 28)), _bejana.atas - (_pesanan ? 80.0f : 150.0f)};
  k.rot = static_cast<float>(_rng.randf_range(-0.8, 0.8));
  k.spin = static_cast<float>(_rng.randf_range(-6, 6));
  k.fase = static_cast<float>(_rng.randf_range(0, 2 * std::numbers::pi));
  _kubus.push_back(k);
  _es_goyang = 0.3;
  bunyi.push_back({"tap", -6.0, 0.9});
}

eng::Vector2 EsTehGelas::kubus_target(int i, double t) const {
  const eng::Vector2 off = KUBUS_SLOT[i % KUBUS_MAKS];
  const double level = total_level();
  const float diam = _bejana.dasar_dalam() - 18.0f + off.y;
  // How far the cube floats: 0 up to a level of 0.3, half at 0.475, 1 from 0.65 on.
  const auto a = static_cast<float>(std::clamp((level - 0.3) / 0.35, 0.0, 1.0));
  // The smaller y is the higher place, so a shallow drink cannot push a cube below its resting
  // slot.
  const float apung = std::min(diam, _permukaan_y() + 4.0f + static_cast<float>(i % 2) * 5.0f);
  const float y = diam + (apung - diam) * a;
  const float setengah = _bejana.setengah(y - 18.0f);
  float dx = off.x + static_cast<float>(std::sin(1.3 * t + 1.7 * i)) * 2.5f * a;
  dx = std::clamp(dx, -setengah, setengah);
  return {_bejana.gx + dx, y};
}

void EsTehGelas::_gerak_kubus(double dt, double t) {
  for (int i = 0; i < static_cast<int>(_kubus.size()); ++i) {
    Kubus& k = _kubus[i];
    const eng::Vector2 tuju = kubus_target(i, t);
    if (!k.mendarat) {
      k.vy += static_cast<float>(1900.0 * dt);
      k.pos.y += k.vy * static_cast<float>(dt);
      k.pos.x += (tuju.x - k.pos.x) * static_cast<float>(ikuti(dt, 5.0));
      k.rot += k.spin * static_cast<float>(dt);
      // Landing happens once: the cube snaps to its target, which hides any overshoot of a long
      // frame, and from then on it follows that target as the level changes.
      if (k.pos.y >= tuju.y) {
        k.pos = tuju;
        k.mendarat = true;
        _ripple = std::max(_ripple, 0.95);
        const eng::Color c = _lapis.empty() ? EsTehTata::RAK[0].warna : EsTehTata::warna(_lapis.back().id);
        _percik(c, _permukaan_y(), 9);
        bunyi.push_back({"es_plung", -2.0, _rng.randf_range(0.92, 1.1)});
        getar.push_back(18);
      }
    } else {
      k.pos += (tuju - k.pos) * static_cast<float>(ikuti(dt, 9.0));
      const double condong = std::sin(0.9 * t + k.fase) * 0.12 + i * 0.07;
      k.rot += static_cast<float>((condong - k.rot) * ikuti(dt, 6.0));
    }
  }
}

void EsTehGelas::_percik(eng::Color c, float y, int n) {
  for (int k = 0; k < n; ++k) {
    Partikel p;
    p.p = {_bejana.gx + static_cast<float>(_rng.randf_range(-12, 12)), y};
    p.v = {static_cast<float>(_rng.randf_range(-70, 70)), static_cast<float>(_rng.randf_range(-190, -70))};
    p.l = static_cast<float>(_rng.randf_range(0.3, 0.55));
    p.c = c.lightened(0.15f);
    p.r = static_cast<float>(_rng.randf_range(1.8, 3.4));
    _partikel.push_back(p);
  }
}

// The order matters: the splash needs the top layer's colour and the surface height, both lost
// once kosongkan has run.
void EsTehGelas::buang(int percik) {
  kembalikan_stok();
  const eng::Color c = _lapis.empty() ? eng::Color(1, 1, 1) : EsTehTata::warna(_lapis.back().id);
  _percik(c, _permukaan_y(), percik);
  kosongkan();
}

// Leaves _dipakai alone, so the caller settles the stock first. Drops already in the air finish
// their flight.
void EsTehGelas::kosongkan() {
  _lapis.clear();
  _kubus.clear();
  _tumpah = _genangan = _ripple = 0;
  _pegang = -1;
  _pas_sblm = false;
  _hutang_ml.fill(0);
}

// Spill counters and the hold are not reset here; _mulai_pesanan calls kosongkan beforehand.
void EsTehGelas::pulihkan(const std::vector<Lapis>& lapis, int es, std::map<std::string, int64_t> dipakai) {
  _dipakai = std::move(dipakai);
  _lapis.clear();
  for (const Lapis& l : lapis) {
    if (l.jml > 0) _lapis.push_back(l);
  }
  _kubus.clear();
  for (int i = 0; i < std::clamp(es, 0, KUBUS_MAKS); ++i) {
    Kubus k;
    // The layers are already in place, because the cube's resting height depends on the level.
    k.pos = kubus_target(i, 0);
    k.mendarat = true;
    k.rot = static_cast<float>(_rng.randf_range(-0.8, 0.8));
    k.fase = static_cast<float>(_rng.randf_range(0, 2 * std::numbers::pi));
    _kubus.push_back(k);
  }
}

void EsTehGelas::kembalikan_stok() {
  for (const auto& [id, n] : _dipakai) BahanMinuman::kembalikan(id, n);
  // Clearing the record makes a second call harmless, as when keluar is followed by _exit_tree.
  _dipakai.clear();
}

std::map<std::string, int64_t> EsTehGelas::serahkan_stok() { return std::exchange(_dipakai, {}); }

// Averages one part for the ice, one per recipe liquid and one per unwanted liquid, then applies
// the penalties for spilling and for the wrong vessel.
EsTehGelas::Nilai EsTehGelas::nilai(const Minuman& m) const {
  std::map<std::string, double> isi;
  // The same liquid may lie in several layers, so they are summed before judging.
  for (const Lapis& l : _lapis) isi[l.id] += l.jml;
  std::vector<double> bagian;
  const int kubus = static_cast<int>(_kubus.size());
  // Each cube too many or too few costs half of this part. It is added for every drink, so the
  // average below never divides by zero.
  bagian.push_back(std::clamp(1.0 - std::abs(kubus - m.es) * 0.5, 0.0, 1.0));
  for (const auto& [kunci, target] : m.cair) {
    auto it = isi.find(std::string(kunci));
    const double ada = it == isi.end() ? 0.0 : it->second;
    // A target of 0.40 met with 0.53 is 0.13 off; less the tolerance of 0.04 that leaves 0.09,
    // half of batas_salah, so the part scores 0.5.
    const double salah = std::max(std::abs(ada - target) - toleransi, 0.0);
    bagian.push_back(std::clamp(1.0 - salah / batas_salah, 0.0, 1.0));
  }
  for (const auto& [kunci, ada] : isi) {
    if (!m.punya(kunci)) bagian.push_back(std::clamp(1.0 - ada / (batas_salah * 0.8), 0.0, 1.0));
  }
  Nilai n;
  double jumlah = 0;
  for (double b : bagian) jumlah += b;
  n.skor = jumlah / static_cast<double>(bagian.size());
  n.tumpah = _tumpah > BATAS_TUMPAH;
  if (n.tumpah) n.skor *= 0.6;
  n.wadah_benar = (_wadah == "cangkir") == m.panas();
  if (!n.wadah_benar) n.skor *= 0.5;
  n.bintang = n.skor >= 0.85 ? 3 : n.skor >= 0.6 ? 2 : n.skor >= 0.3 ? 1 : 0;
  // A perfect drink that spilled scores 0.6, which would earn two stars; the cap makes it one.
  if (n.tumpah || !n.wadah_benar) n.bintang = std::min(n.bintang, 1);
  if (n.bintang >= 1) {
    // Pays 30% of the price plus up to 70% by score, to the nearest 500: a price of 10000 at a
    // score of 0.8 gives 8600, paid as 8500.
    n.rp = std::llround(static_cast<double>(m.harga) * (0.3 + 0.7 * n.skor) / 500.0) * 500;
  }
  // The vessel and the spill are named before the stars, since either explains the low result
  // better.
  n.teks = !n.wadah_benar  ? "WADAH SALAH!"
           : n.tumpah      ? "TUMPAH!"
           : n.bintang == 2 ? "MANTAP!"
           : n.bintang == 1 ? "LUMAYAN"
           : n.bintang == 0 ? "KURANG PAS"
                            : "SEMPURNA!";
  n.kubus_salah = kubus != m.es;
  return n;
}

}  // namespace padaro
