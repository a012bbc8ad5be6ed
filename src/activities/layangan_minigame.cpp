/*
 * Runs the kite fight as a chain of phases stepped by jalan: banner, countdown, flight and round
 * end, which leads back to the countdown until the last round closes the contest. In flight a
 * frame reads the controls, moves the wind and the kites, wears down crossing lines and only then
 * checks for the end, so each step sees the results of the one before. Touches arrive between
 * frames and leave a steering finger and a target for that step. Kite 0 is the player, and the
 * points, last places and cut order refer to kites by the same index.
 */
#include "activities/layangan_minigame.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/input.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/render_context.hpp"
#include "engine/text_format.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/pemain_avatar.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Vector2;
using LM = LayanganMinigame;

// agresif divides the pause between attacks, lincah multiplies the flying speed: Dani's 1.25 turns
// 135 px/s into 168.75.
struct Watak {
  const char* nama;
  double agresif, lincah;
};
constexpr std::array<Watak, 3> WATAK{{{"Jamal", 1.3, 1.0}, {"Dani", 1.0, 1.25}, {"Rani", 0.9, 1.0}}};
constexpr std::array<Color, 4> WARNA{Color::from_rgba8(0xe8, 0x4a, 0x5f), Color::from_rgba8(0x4a, 0x90, 0xe2),
                                     Color::from_rgba8(0xf5, 0xa6, 0x23), Color::from_rgba8(0x7e, 0xd9, 0x57)};
constexpr int POTRET = 46;
constexpr double KECEPATAN_LAWAN = 135.0;
constexpr double SERANG_LAMA = 3.0;
constexpr double PERINGATAN_LAMA = 0.9;
constexpr double UMUR_PERCIK = 0.35;
constexpr double PELUANG_PERCIK = 14.0;  // sparks per second at each crossing
constexpr Color PUTIH{1, 1, 1};
constexpr Color GARIS_TEKS{0.2f, 0.12f, 0.05f};

// Empty names give Jamal, Dani and Rani; only three are kept.
std::vector<std::string> nama_lawan(std::vector<std::string> lawan) {
  if (lawan.empty()) lawan = {"Jamal", "Dani", "Rani"};
  // Three rivals and the player make four kites, as many as WARNA has colours; a longer list would
  // index past its end.
  if (lawan.size() > 3) lawan.resize(3);
  return lawan;
}

// Keeps a point inside the flying area; both targets and wind-blown positions go through it.
Vector2 jepit(Vector2 p) {
  return {std::clamp(p.x, float(LM::BATAS_KIRI), float(LM::BATAS_KANAN)),
          std::clamp(p.y, float(LM::BATAS_ATAS), float(LM::BATAS_BAWAH))};
}
}  // namespace

eng::Task<eng::Dictionary> LayanganMinigame::main(eng::SceneTree& tree, std::vector<std::string> lawan, int ronde) {
  // Only one match runs at a time: a second call returns at once with the empty result.
  if (instance) co_return hasil_kosong();
  co_return co_await buka_kontes<LayanganMinigame>(tree, LAPISAN, std::move(lawan), ronde);
}

// Has the same keys as hasil(), so a caller can read it like a last place among four without a
// catch.
eng::Dictionary LayanganMinigame::hasil_kosong() {
  eng::Dictionary d;
  d.set("peringkat", 4);
  d.set("bonus", 0);
  return d;
}

// The names are filled in and cut to three here, before _ready sizes its vectors by them, and a
// round count of 0 or less becomes 1.
LayanganMinigame::LayanganMinigame(std::vector<std::string> lawan, int ronde)
    : Kontes("LayanganMinigame", "layangan", ARENA),
      _lawan_nama(nama_lawan(std::move(lawan))),
      _jumlah_ronde(std::max(ronde, 1)) {
  pakai_musik("serangga");  // the fishing minigame's track
}

// Goes through nama_lawan as the constructor does, so an empty list loads the pictures of the
// default rivals.
void LayanganMinigame::siapkan_potret(eng::RenderContext& ctx, const std::vector<std::string>& lawan) {
  ctx.prefetch_texture(PemainAvatar::path_gambar());
  for (const std::string& nama : nama_lawan(lawan)) ctx.prefetch_texture(NpcData::bustup_untuk_nama(nama));
}

eng::Dictionary LayanganMinigame::hasil() const {
  eng::Dictionary d;
  d.set("peringkat", _peringkat);
  d.set("bonus", _bonus);
  return d;
}

void LayanganMinigame::_ready() {
  _rng.seed(eng::global_rng().randi());
  bangun("Adu Layangan");

  // The sky takes fingers only; a desktop mouse comes in as finger 0.
  lapisan_sentuh(eng::PointerInput::TOUCH, [this](const eng::InputEvent& e) {
    if (const auto* t = e.as<eng::TouchEvent>()) {
      accept_event();
      if (t->pressed) sentuh_turun(t->finger, t->position);
      else sentuh_naik(t->finger);
    } else if (const auto* d = e.as<eng::DragEvent>()) {
      accept_event();
      sentuh_geser(d->finger, d->position);
    }
  });

  const size_t n = _lawan_nama.size() + 1;
  _kites.resize(n);
  _poin.assign(n, 0);
  _rank_terakhir.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    Layang& k = _kites[i];
    k.nama = i == 0 ? tr("Kamu") : _lawan_nama[i - 1];
    k.warna = WARNA[i];
    k.jangkar = {JANGKAR_X[i], JANGKAR_Y};
    for (const Watak& w : WATAK) {
      // Index 0 is left out so that the player's translated name cannot pick up a rival's temper.
      // A rival with an unlisted name keeps the defaults of Layang.
      if (i > 0 && k.nama == w.nama) k.agresif = w.agresif, k.lincah = w.lincah;
    }
    // Must follow the anchor and the temper: the start position is taken from the one, the first
    // attack pause is divided by the other.
    _siapkan_layang(i);
    auto potret = i == 0 ? PemainAvatar::buat(POTRET) : NpcAvatar::buat(k.nama, POTRET);
    potret->set_position(k.jangkar + Vector2{-POTRET / 2.0f, -30});
    potret->set_mouse_filter(eng::MouseFilter::IGNORE);
    arena()->add_child(std::move(potret));
  }
  // The meters and strength bars lie over the portraits.
  auto atas = std::make_unique<eng::Control>("Meter");
  atas->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  atas->set_mouse_filter(eng::MouseFilter::IGNORE);
  atas->set_draw_callback([this](eng::Canvas& c) { _gambar_meter(c); });
  arena()->add_child(std::move(atas));
  for (Awan& a : _awan) {
    a.pos = {float(_rng.randf_range(0, ARENA.x)), float(_rng.randf_range(20, 170))};
    a.skala = float(_rng.randf_range(0.6, 1.3));
  }

  if (eng::Label* pesan = label_pesan()) {
    pesan->set_anchors_and_offsets_preset(eng::LayoutPreset::TOP_LEFT);
    pesan->set_position({0, 90});
    pesan->set_size({ARENA.x, 100});
  }
  auto petunjuk = ShopUI::label_tetap("", 18, PUTIH, eng::HAlign::CENTER);
  petunjuk->set_position({0, 46});
  petunjuk->set_size({ARENA.x, 30});
  petunjuk->set_vertical_alignment(eng::VAlign::CENTER);
  petunjuk->add_theme_color_override("font_outline_color", GARIS_TEKS);
  petunjuk->add_theme_constant_override("outline_size", 6);
  petunjuk->set_mouse_filter(eng::MouseFilter::IGNORE);
  _petunjuk = arena()->add_child(std::move(petunjuk));

  pasang_banner("Adu Layangan!",
                tr("Ada 3 RONDE (juara 1 = 3 poin, 2 = 2, 3 = 1); peringkat akhir dari total poin.") + "\n" +
                    tr("TAHAN jari di langit = TARIK: layanganmu mengikuti jarimu, dan saat benang bersilangan "
                       "benang lawan terkikis (tegangan naik, jangan sampai merah!).") +
                    "\n" +
                    tr("ANGKAT jari = ULUR: layangan diam & bertahan. Saat lawan menarik (tanda \"!\"), angkat "
                       "jarimu!") +
                    "\n" + tr("Benang putus = kalah. Layangan lawan yang putus: KETUK untuk menangkapnya!"),
                "Siap!");
}

// Resets what belongs to one round; name, colour, anchor, temper and points stay. Called for every
// kite at the start and again before each further round.
void LayanganMinigame::_siapkan_layang(size_t i) {
  Layang& k = _kites[i];
  k.benang = BENANG_MAKS;
  k.hidup = true;
  k.jatuh = 0.0;
  k.kecepatan_jatuh = {};
  k.dipungut = false;
  k.serang = k.peringatan = k.denyut = k.tegang = k.ganti_target = k.jeda_denyut = 0.0;
  k.pos = {k.jangkar.x + float(_rng.randf_range(-30, 30)), float(BATAS_ATAS + 60 + _rng.randf_range(0, 80))};
  k.target = k.pos;
  // The first attack comes sooner than later ones: for Jamal the pause is 0.6 / 1.3, or about 0.46
  // of the drawn time.
  if (i > 0) k.jeda_serang = _rng.randf_range(JEDA_SERANG_MIN, JEDA_SERANG_MAKS) * 0.6 / k.agresif;
}

void LayanganMinigame::mulai() {
  // Works only from the banner, so a repeated press cannot restart a running countdown.
  if (_fase != Fase::BANNER) return;
  _mulai_hitung();
}

void LayanganMinigame::_mulai_hitung() {
  _fase = Fase::HITUNG;
  _hitung = 3.0;
  // Below 0 means that no further round is waiting.
  _jeda = -1.0;
}

std::string LayanganMinigame::petunjuk() const { return _petunjuk ? _petunjuk->text() : std::string(); }

void LayanganMinigame::set_angin(Vector2 angin, double tahan) {
  // Setting the target as well skips the easing, and the wind then stays constant until tahan
  // seconds have passed.
  _angin = _angin_target = angin;
  _ganti_angin = tahan;
}

void LayanganMinigame::diamkan(size_t i) {
  if (i == 0 || i >= _kites.size()) return;
  Layang& k = _kites[i];
  // A pause of 1e9 seconds outlasts any round, so the rival neither attacks nor wanders. It holds
  // until _siapkan_layang resets the kite for the next round.
  k.jeda_serang = k.ganti_target = 1e9;
  k.serang = k.peringatan = k.denyut = 0.0;
  k.target = k.pos;
}

void LayanganMinigame::putuskan(size_t i) {
  // Only cuts the line; the next jalan step finds the cut in _cek_akhir and ends the round if it
  // must.
  if (_fase == Fase::TERBANG && i < _kites.size() && _kites[i].hidup) _putus(i);
}

eng::Vector2 LayanganMinigame::ke_layar(Vector2 p) const { return arena()->get_screen_transform().xform(p); }

// --- Fingers -------------------------------------------------------------------------------------

void LayanganMinigame::sentuh_turun(int jari, Vector2 p) {
  // The first finger down steers until it lifts. Further fingers are ignored meanwhile, for
  // catching too.
  if (_fase != Fase::TERBANG || _idx_arah >= 0) return;
  _idx_arah = jari;
  if (!_kites.front().hidup) return;
  _kites.front().target = jepit(p);
  // One touch does both: it steers towards the point and catches a falling kite there.
  _tangkap(p);
}

void LayanganMinigame::sentuh_geser(int jari, Vector2 p) {
  if (_fase != Fase::TERBANG || jari != _idx_arah || !_kites.front().hidup) return;
  _kites.front().target = jepit(p);
}

void LayanganMinigame::sentuh_naik(int jari) {
  if (jari != _idx_arah) return;
  // Cleared in any phase, or a finger lifted outside the flight would block the next one.
  _idx_arah = -1;
  if (_fase == Fase::TERBANG && _kites.front().hidup) _kites.front().target = _kites.front().pos;
}

void LayanganMinigame::_tangkap(Vector2 p) {
  if (!_kites.front().hidup) return;
  for (size_t i = 1; i < _kites.size(); ++i) {
    Layang& k = _kites[i];
    if (k.hidup || k.dipungut || k.jatuh >= TANGKAP_MAKS || k.pos.distance_to(p) >= JARAK_TANGKAP) continue;
    // Marks the kite as taken, so a second tap on it earns no second bonus. One tap can still take
    // several kites that fall close together.
    k.dipungut = true;
    ++_bonus;
    Sfx::play(this, "coin", -2.0);
    _kabar(tr("Dapat layangan putus!"));
  }
}

// --- The frame -----------------------------------------------------------------------------------

void LayanganMinigame::jalan(double dt) {
  _jam += dt;
  for (Awan& a : _awan) {
    // The base drift is 8 px/s to the right, but a wind of -55 makes it -11.25, so clouds can
    // leave on either side. The 80 px margin hides the jump, as the largest cloud reaches about 44
    // px from its middle.
    a.pos.x += (0.35f * _angin.x + 8.0f) * a.skala * float(dt);
    if (a.pos.x > ARENA.x + 80) a.pos.x = -80;
    if (a.pos.x < -80) a.pos.x = ARENA.x + 80;
  }
  switch (_fase) {
    case Fase::BANNER:
      return;
    case Fase::HITUNG:
      _hitung -= dt;
      // The count runs on to -0.5, which leaves the start call on screen for half a second.
      if (_hitung <= -0.5) {
        _fase = Fase::TERBANG;
        tampil("");
        if (_petunjuk) _petunjuk->set_text("");
      } else {
        _pesan_besar(_hitung > 0.0 ? std::to_string(int(std::ceil(_hitung))) : tr("TERBANGKAN!"), 72);
        if (_petunjuk) _petunjuk->set_text(trf("Ronde %d/%d", _ronde, _jumlah_ronde));
      }
      return;
    case Fase::TERBANG:
      _waktu += dt;
      // _kendali goes first because _silang needs this frame's _tarik. The _sedang_beradu it reads
      // itself is still that of the previous frame.
      _kendali(dt);
      _angin_jalan(dt);
      _gerak(dt, true);
      _silang(dt);
      // Skipped once the round has ended, since _akhiri_ronde has just cleared the status line.
      if (!_cek_akhir()) _perbarui_info();
      break;
    case Fase::RONDE_USAI:
      _waktu += dt;
      _angin_jalan(dt);
      // With false the flying kites stand still and only the cut ones go on falling.
      _gerak(dt, false);
      // After the last round _jeda is still negative, so nothing restarts while the contest waits
      // to close.
      if (_jeda >= 0.0) {
        _jeda -= dt;
        if (_jeda <= 0.0) {
          _jeda = -1.0;
          ++_ronde;
          for (size_t i = 0; i < _kites.size(); ++i) _siapkan_layang(i);
          // Old entries would be ranked again at the end of the next round and give points twice.
          _urut_putus.clear();
          _percik.clear();
          _waktu = 0.0;
          _angin = {};
          _sedang_beradu = false;
          _tarik = false;
          tampil("");
          _mulai_hitung();
        }
      }
      break;
  }
  for (Percik& p : _percik) p.umur += dt;
  std::erase_if(_percik, [](const Percik& p) { return p.umur >= UMUR_PERCIK; });
}

void LayanganMinigame::_kendali(double dt) {
  Layang& k = _kites.front();
  if (!k.hidup) return;
  const Vector2 arah = eng::Input::get_vector("ui_left", "ui_right", "ui_up", "ui_down");
  const bool spasi = eng::Input::is_key_pressed(eng::Key::SPACE);
  _tarik = _idx_arah >= 0 || spasi || arah != Vector2{};
  // Arrow keys override a finger. Their target lies 120 px ahead and moves along with the kite, so
  // it flies on at full speed while a key is held.
  if (arah != Vector2{}) {
    k.target = jepit(k.pos + arah * 120.0f);
  } else if (_idx_arah < 0) {
    // With neither arrows nor a finger the kite stays put, so the space bar alone pulls on the
    // spot.
    k.target = k.pos;
  }
  // Pulling raises the tension only while lines cross; otherwise it sinks, and with a loose line
  // it sinks faster by TEGANG_ULUR.
  if (_tarik) k.tegang += (_sedang_beradu ? TEGANG_NAIK : -TEGANG_TURUN) * dt;
  else k.tegang -= (TEGANG_TURUN + TEGANG_ULUR) * dt;
  k.tegang = std::clamp(k.tegang, 0.0, 100.0);
}

void LayanganMinigame::_angin_jalan(double dt) {
  _ganti_angin -= dt;
  if (_ganti_angin <= 0.0) {
    _ganti_angin = _rng.randf_range(3.0, 5.5);
    _angin_target = {float(_rng.randf_range(-55, 55)), float(_rng.randf_range(-18, 18))};
  }
  // Closes part of the gap to the target, 2% at 60 frames a second. The limit of 1 keeps a very
  // long frame from overshooting.
  _angin += (_angin_target - _angin) * float(std::min(1.2 * dt, 1.0));
}

void LayanganMinigame::_gerak(double dt, bool terbang) {
  for (size_t i = 0; i < _kites.size(); ++i) {
    Layang& k = _kites[i];
    if (!k.hidup) {
      _jatuh(k, dt);
      continue;
    }
    if (!terbang) continue;
    if (i == 0) k.pos = k.pos.move_toward(k.target, float(KECEPATAN_PEMAIN * dt));
    else _gerak_lawan(k, dt);
    // The wind carries rivals fully and the player at 60%. The clamp comes last because the push
    // could carry a kite out of the area.
    k.pos = jepit(k.pos + _angin * float((i == 0 ? 0.6 : 1.0) * dt));
  }
}

void LayanganMinigame::_gerak_lawan(Layang& k, double dt) {
  // The timers form a cycle: wandering until jeda_serang runs out, then a warning of 0.9 s, then
  // an attack of 3 s, then wandering again. One branch runs per frame.
  k.ganti_target -= dt;
  k.jeda_serang -= dt;
  const Layang& kamu = _kites.front();
  if (k.peringatan > 0.0) {
    k.peringatan -= dt;
    if (k.peringatan <= 0.0) {
      k.peringatan = 0.0;
      k.serang = SERANG_LAMA;
      // At 0 the first pull begins with the first attacking frame instead of after a rest.
      k.jeda_denyut = 0.0;
    }
  } else if (k.serang > 0.0) {
    k.serang -= dt;
    k.jeda_denyut -= dt;
    if (k.jeda_denyut <= 0.0) {
      // denyut is an on/off mark: the rival pulls for 0.65 s, then rests for 0.5 to 0.85 s, and
      // the rests are the player's chance to pull.
      if (k.denyut > 0.0) {
        k.denyut = 0.0;
        k.jeda_denyut = _rng.randf_range(0.5, 0.85);
      } else {
        k.denyut = 1.0;
        k.jeda_denyut = 0.65;
      }
    }
    // Beside the player's kite on its own side, 40 px lower, so the lines cross.
    k.target = kamu.pos + Vector2{k.pos.x > kamu.pos.x ? 120.0f : -120.0f, 40.0f};
    if (k.serang <= 0.0) {
      k.serang = 0.0;
      // An attack can end in the middle of a pull; left at 1, the extra wear and the red glow
      // would go on while the rival wanders.
      k.denyut = 0.0;
      k.jeda_serang = _rng.randf_range(JEDA_SERANG_MIN, JEDA_SERANG_MAKS) / k.agresif;
    }
  } else if (k.jeda_serang <= 0.0 && kamu.hidup) {
    k.peringatan = PERINGATAN_LAMA;
  } else if (k.ganti_target <= 0.0) {
    k.target = {float(_rng.randf_range(60, 820)), float(_rng.randf_range(55, 310))};
    k.ganti_target = _rng.randf_range(1.5, 3.0);
  }
  if (k.peringatan > 0.0) return;  // holds its place while it warns
  // An attack adds a quarter to the speed: for Dani 135 * 1.25 * 1.25 is about 211 px/s.
  const double laju = KECEPATAN_LAWAN * k.lincah * (k.serang > 0.0 ? 1.25 : 1.0);
  k.pos = k.pos.move_toward(k.target, float(laju * dt));
}

void LayanganMinigame::_jatuh(Layang& k, double dt) const {
  k.jatuh += dt;
  // The fall starts at 40 px/s and reaches its limit of 120 after two seconds. The position is not
  // clamped, so the kite can sink out of the arena.
  k.kecepatan_jatuh.y = float(std::min(double(k.kecepatan_jatuh.y) + 40.0 * dt, 120.0));
  const Vector2 ayun{40.0f * float(std::sin(3.0 * k.jatuh)), 0.0f};
  k.pos += (k.kecepatan_jatuh + _angin * 1.4f + ayun) * float(dt);
}

void LayanganMinigame::_silang(double dt) {
  _sedang_beradu = false;
  Layang& kamu = _kites.front();
  for (size_t i = 0; i < _kites.size(); ++i) {
    for (size_t j = i + 1; j < _kites.size(); ++j) {
      Layang& a = _kites[i];
      Layang& b = _kites[j];
      if (!a.hidup || !b.hidup) continue;
      Vector2 titik;
      // Tests the straight lines from anchor to kite and, when they cross, gives the point where
      // the spark appears.
      if (!eng::geometry::segment_intersection(a.jangkar, a.pos, b.jangkar, b.pos, &titik)) continue;
      if (i == 0) {
        _sedang_beradu = true;
        b.benang -= (GESEK_DASAR + (_tarik ? GESEK_TARIK : 0.0)) * dt;
        // A loose line scales down both the basic wear and that of a pulling rival. The red-zone
        // wear is added afterwards, so letting go does not soften it until the tension has
        // dropped.
        double aus = (GESEK_DASAR + (b.denyut > 0.0 ? GESEK_LAWAN_TARIK : 0.0)) * (_tarik ? 1.0 : FAKTOR_ULUR);
        if (kamu.tegang > ZONA_MERAH) aus += GESEK_MERAH;
        a.benang -= aus * dt;
      } else {
        a.benang -= GESEK_ANTAR_LAWAN * dt;
        b.benang -= GESEK_ANTAR_LAWAN * dt;
      }
      // Scaling by dt keeps the rate the same at any frame rate: at 60 frames a second the chance
      // is about 0.23 per frame.
      if (_rng.randf() < PELUANG_PERCIK * dt) {
        _percik.push_back({titik, 0.0});
        Sfx::play(this, "tap", -10.0, _rng.randf_range(1.3, 1.8));
      }
      // If both lines run out together, a is recorded as cut first and so ranks below b; for the
      // player that means the lower place.
      if (a.benang <= 0.0 && a.hidup) _putus(i);
      if (b.benang <= 0.0 && b.hidup) _putus(j);
    }
  }
  if (!_petunjuk) return;
  std::string teks;
  if (_sedang_beradu) {
    // The warning alternates with the usual hint every 0.2 s, which makes it blink.
    const bool merah = kamu.tegang > ZONA_MERAH && kamu.hidup && std::fmod(_waktu, 0.4) < 0.2;
    teks = merah ? tr("Tegangan terlalu tinggi! Angkat jarimu!")
                 : tr("Benang beradu! TAHAN jari untuk mengikis, ANGKAT jari bila lawan menarik!");
  }
  _petunjuk->set_text(std::move(teks));
}

void LayanganMinigame::_putus(size_t i) {
  Layang& k = _kites[i];
  k.hidup = false;
  k.benang = 0.0;
  k.jatuh = 0.0;
  k.kecepatan_jatuh = {float(_rng.randf_range(-30, 30)), 40.0f};
  _urut_putus.push_back(i);
  Sfx::play(this, "fish_escape", -4.0, 1.4);
  _kabar(i == 0 ? tr("Benangmu putus!") : trf("%s putus!", k.nama));
}

bool LayanganMinigame::_cek_akhir() {
  // Checked first, so a frame that cuts both the player and the last rival counts as the player's
  // cut.
  if (!_kites.front().hidup) {
    _akhiri_ronde(tr("Benangmu putus…"));
    return true;
  }
  const bool ada_lawan =
      std::any_of(_kites.begin() + 1, _kites.end(), [](const Layang& k) { return k.hidup; });
  if (!ada_lawan) {
    _akhiri_ronde(tr("Semua lawan putus!"));
    return true;
  }
  if (_waktu >= DURASI) {
    _akhiri_ronde(tr("Waktu habis!"));
    return true;
  }
  return false;
}

void LayanganMinigame::_akhiri_ronde(const std::string& alasan) {
  _fase = Fase::RONDE_USAI;
  // A finger held past the end no longer steers; it has to lift and touch again in the next round.
  _idx_arah = -1;
  _tarik = false;
  if (_petunjuk) _petunjuk->set_text("");
  set_status("");
  // Flying kites by line left (kite order on a tie), then the cut ones, the last cut first.
  std::vector<size_t> urut;
  for (size_t i = 0; i < _kites.size(); ++i)
    if (_kites[i].hidup) urut.push_back(i);
  std::stable_sort(urut.begin(), urut.end(),
                   [this](size_t a, size_t b) { return _kites[a].benang > _kites[b].benang; });
  urut.insert(urut.end(), _urut_putus.rbegin(), _urut_putus.rend());
  int poin_kamu = 0, posisi_kamu = 0;
  for (size_t p = 0; p < urut.size(); ++p) {
    // Places beyond the end of the table get its last entry.
    const int poin = POIN_RONDE[std::min(p, POIN_RONDE.size() - 1)];
    _poin[urut[p]] += poin;
    _rank_terakhir[urut[p]] = int(p);
    if (urut[p] == 0) poin_kamu = poin, posisi_kamu = int(p);
  }
  if (_ronde < _jumlah_ronde) {
    _pesan_besar(alasan + "\n" + trf("Ronde %d: peringkat %d (+%d poin)", _ronde, posisi_kamu + 1, poin_kamu),
                 40);
    _jeda = JEDA_RONDE;
    return;
  }
  // The standings: points, then the better place in the last round; no place is shared.
  std::vector<size_t> klasemen(_kites.size());
  std::iota(klasemen.begin(), klasemen.end(), size_t{0});
  // Two kites level on points are split by their places in the round just ended, which differ for
  // every kite.
  std::stable_sort(klasemen.begin(), klasemen.end(), [this](size_t a, size_t b) {
    if (_poin[a] != _poin[b]) return _poin[a] > _poin[b];
    return _rank_terakhir[a] < _rank_terakhir[b];
  });
  // The player's index in the standings plus one, so index 0 is first place.
  _peringkat = int(std::find(klasemen.begin(), klasemen.end(), size_t{0}) - klasemen.begin()) + 1;
  _pesan_besar(alasan + "\n" + (_peringkat == 1 ? tr("JUARA UMUM!") : trf("Peringkat akhir: %d", _peringkat)),
               40);
  tutup_nanti(JEDA_AKHIR);
}

void LayanganMinigame::_kabar(std::string teks) {
  // Short notices and large messages share one label, so each sets its own size before showing its
  // text.
  if (eng::Label* pesan = label_pesan()) pesan->add_theme_font_size_override("font_size", 38);
  seru(std::move(teks), 0.5, 0.5);
}

void LayanganMinigame::_pesan_besar(std::string teks, int ukuran) {
  if (eng::Label* pesan = label_pesan()) pesan->add_theme_font_size_override("font_size", ukuran);
  // The countdown calls this every frame, so the text is shown again only when it has changed or
  // begun to fade.
  if (teks != pesan() || pesan_alfa() < 1.0f) tampil(std::move(teks));
}

void LayanganMinigame::_perbarui_info() { set_status(info()); }

// The small 1e-6 stops a rounding error from adding a second: 30.0000001 s left shows 30, not 31.
// Outside the flight the text is empty.
std::string LayanganMinigame::info() const {
  return _fase == Fase::TERBANG
             ? trf("Ronde %d/%d · Poin %d · %d dtk", _ronde, _jumlah_ronde, _poin.front(),
                            std::max(0, int(std::ceil(DURASI - _waktu - 1e-6))))
             : std::string();
}

}  // namespace padaro


