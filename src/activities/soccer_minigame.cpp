/*
 * Runs a two-round penalty shoot-out as a small state machine that jalan() steps once per frame. A
 * card's button leads from JEDA to BIDIK, where a swipe or Jamal's timer sends both kinds of shot
 * through terbangkan() into TERBANG. There _terbang() moves the ball and judges it,
 * _tampil_hasil() records the verdict and enters HASIL, and _selesai_tembakan() picks the next
 * shot, the second round or the summary. The pointer handlers only record a swipe trail or a
 * target x, apart from a release that may kick at once. Both rounds share the ball, _kiper_x and
 * the shot counter, so those are reset between rounds.
 */
#include "activities/soccer_minigame.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "activities/kartu_aktivitas.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/platform.hpp"
#include "engine/text_format.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/pemain_avatar.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Rect2;
using eng::Vector2;
using SM = SoccerMinigame;

// Caps the swipe trail; together with the age limit below, it makes speed, direction and bend
// describe the latest part of the gesture.
constexpr size_t MAKS_JEJAK = 16;
constexpr uint64_t UMUR_JEJAK_MS = 300;
constexpr float SWIPE_PANJANG_MIN = 8.0f;
constexpr float SWIPE_NAIK = -0.25f;  // the swipe's unit y: at least 14.5° above the horizontal
// Jamal stands his reach's 0.6 inside each post, the player 20 px.
constexpr double JAMAL_MIN = SM::GAWANG_KIRI + 0.6 * SM::KIPER_JANGKAUAN;
// With a reach of 56 the inset is 33.6, so Jamal patrols x from 273.6 to 506.4.
constexpr double JAMAL_MAKS = SM::GAWANG_KANAN - 0.6 * SM::KIPER_JANGKAUAN;
constexpr double KAMU_MIN = SM::GAWANG_KIRI + 20.0;
constexpr double KAMU_MAKS = SM::GAWANG_KANAN - 20.0;
constexpr float ATAS_GAWANG = 22.0f;
constexpr int POTRET_KIPER = 96;
constexpr int POTRET_PENENDANG = 64;
// Wide enough for both gloves, 2 * (54 + 17) = 142. The height ends at the rim of the gloves:
// their centre at 48 + 19 = 67, plus radius 17 and a 2 px rim, makes 86.
constexpr Vector2 UKURAN_KIPER{2 * float(SM::KIPER_SARUNG_JARAK + SM::KIPER_SARUNG_RADIUS),
                               float(POTRET_KIPER / 2 + 19 + SM::KIPER_SARUNG_RADIUS + 2)};

constexpr Color RUMPUT_A{0.33f, 0.62f, 0.3f};
constexpr Color RUMPUT_B{0.3f, 0.57f, 0.27f};
constexpr Color KAPUR{1, 1, 1, 0.9f};
constexpr Color JARING{1, 1, 1, 0.35f};
constexpr Color BAYANG_GAWANG{0.1f, 0.22f, 0.12f, 0.45f};
constexpr Color SARUNG{0.96f, 0.55f, 0.12f};
constexpr Color SARUNG_TEPI{0.7f, 0.35f, 0.05f};
constexpr Color BOLA_PUTIH{0.98f, 0.98f, 0.96f};
constexpr Color BOLA_TAMBALAN{0.15f, 0.15f, 0.18f};
constexpr Color MERAH_MUDA{1.0f, 0.75f, 0.78f};
constexpr Color ABU{0.7f, 0.68f, 0.64f};
constexpr Color ABU_KREM{0.8f, 0.76f, 0.68f};
constexpr Color GARIS_TEKS{0.2f, 0.12f, 0.05f};

// The keeper as the players see him: the round portrait with an orange glove on either side.
std::unique_ptr<eng::Control> buat_kiper(std::unique_ptr<LencanaBulat> potret) {
  auto k = std::make_unique<eng::Control>("Kiper");
  k->set_size(UKURAN_KIPER);
  // Keeper, portrait and gloves all ignore the mouse, so a press or swipe that passes over them is
  // left to the pitch.
  k->set_mouse_filter(eng::MouseFilter::IGNORE);
  potret->set_position({UKURAN_KIPER.x / 2 - POTRET_KIPER / 2.0f, 0});
  potret->set_mouse_filter(eng::MouseFilter::IGNORE);
  k->add_child(std::move(potret));
  auto sarung = std::make_unique<eng::Control>("Sarung");
  sarung->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  sarung->set_mouse_filter(eng::MouseFilter::IGNORE);
  sarung->set_draw_callback([](eng::Canvas& c) {
    // The gloves are drawn from the same radius, spacing and 19 px drop that _terbang() uses for
    // contact, so a change here must be made there too.
    const float r = float(SM::KIPER_SARUNG_RADIUS);
    for (float s : {-1.0f, 1.0f}) {
      const Vector2 p{UKURAN_KIPER.x / 2 + s * float(SM::KIPER_SARUNG_JARAK), POTRET_KIPER / 2.0f + 19};
      c.draw_circle(p, r + 2, SARUNG_TEPI);
      c.draw_circle(p, r, SARUNG);
      c.draw_circle(p + Vector2{-5, -5}, r * 0.35f, Color(1, 0.8f, 0.5f));
    }
  });
  k->add_child(std::move(sarung));
  return k;
}

// Turns the keeper's centre into the control's top-left corner, with the middle of the portrait on
// KIPER_Y. For x = 390 the control goes to (319, 22).
void taruh_kiper(eng::Control* k, double x) {
  if (k) k->set_position({float(x) - UKURAN_KIPER.x / 2, float(SM::KIPER_Y) - POTRET_KIPER / 2.0f});
}
}  // namespace

// Must keep the same keys as hasil(), so a caller can read either dictionary the same way.
eng::Dictionary SoccerMinigame::hasil_kosong() {
  eng::Dictionary d;
  d.set("gol", 0);
  d.set("gol_jamal", 0);
  d.set("tembakan", 0);
  d.set("main", false);
  d.set("tuntas", false);
  d.set("hasil", 0);
  return d;
}

SoccerMinigame::SoccerMinigame() : Kontes("SoccerMinigame", "bola", ARENA) { pakai_musik("bola"); }

// Can be read at any point of the game. Leaving after round 1 at 2-0 gives "hasil" 1 with "tuntas"
// still false, so the two have to be read together. "main" turns true when the player's first shot
// is judged, not when it is kicked.
eng::Dictionary SoccerMinigame::hasil() const {
  eng::Dictionary d;
  d.set("gol", _gol_kamu);
  d.set("gol_jamal", _gol_jamal);
  d.set("tembakan", _tembakan_kamu);
  d.set("main", _tembakan_kamu > 0);
  d.set("tuntas", _tuntas);
  d.set("hasil", _gol_kamu > _gol_jamal ? 1 : _gol_kamu == _gol_jamal ? 0 : -1);
  return d;
}

void SoccerMinigame::_ready() {
  // Takes one draw from the global generator as a seed; the shoot-out's later draws come from its
  // own _rng.
  _rng.seed(eng::global_rng().randi());
  bangun("Adu Penalti");

  // The pitch takes the pointer: mouse presses and real fingers alike.
  lapisan_sentuh(eng::PointerInput::ALL, [this](const eng::InputEvent& e) {
    const std::optional<Pointer> p = primary_pointer(e);
    if (!p) return;
    accept_event();
    if (p->kind == Pointer::PRESS) tekan(p->position);
    else if (p->kind == Pointer::RELEASE) lepas(p->position);
    else if (p->held) geser(p->position);
  });

  // Both keepers are built once and _mulai_ronde() shows the one that fits the round. The tree
  // takes ownership through add_child, and the members are plain pointers into it.
  _kiper_jamal = arena()->add_child(buat_kiper(NpcAvatar::buat("Jamal", POTRET_KIPER, false, POTRET_KIPER / 2)));
  _kiper_kamu = arena()->add_child(buat_kiper(PemainAvatar::buat(POTRET_KIPER)));
  auto penendang = NpcAvatar::buat("Jamal", POTRET_PENENDANG, false, POTRET_PENENDANG / 2);
  penendang->set_position({450, 382});
  penendang->set_mouse_filter(eng::MouseFilter::IGNORE);
  _penendang = arena()->add_child(std::move(penendang));
  // This control fills the arena, so _gambar_bola() can draw the ball and the trail directly in
  // pitch coordinates.
  auto bola = std::make_unique<eng::Control>("Bola");
  bola->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  bola->set_mouse_filter(eng::MouseFilter::IGNORE);
  bola->set_draw_callback([this](eng::Canvas& c) { _gambar_bola(c); });
  arena()->add_child(std::move(bola));

  if (eng::Label* pesan = label_pesan()) {
    pesan->set_anchors_and_offsets_preset(eng::LayoutPreset::TOP_LEFT);
    pesan->set_position({20, 190});
    pesan->set_size({740, 90});
    // The pivot is half of the 740 x 90 size, which makes the pop in jalan() grow from the middle
    // of the text.
    pesan->set_pivot_offset({370, 45});
    pesan->add_theme_font_size_override("font_size", 60);
  }

  eng::HBoxContainer* bawah = deret_bawah();
  auto titik = std::make_unique<eng::Control>("Titik");
  // 26 px per shot has to match the spacing in _gambar_titik(); five dots need 130 px.
  titik->set_custom_minimum_size({JUMLAH_TEMBAKAN * 26.0f, 40});
  titik->set_mouse_filter(eng::MouseFilter::IGNORE);
  titik->set_draw_callback([this](eng::Canvas& c) { _gambar_titik(c); });
  bawah->add_child(std::move(titik));
  auto petunjuk = ShopUI::label_tetap("", 17, ShopUI::TEKS, eng::HAlign::CENTER);
  petunjuk->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  petunjuk->set_custom_minimum_size({480, 40});
  petunjuk->set_vertical_alignment(eng::VAlign::CENTER);
  petunjuk->set_mouse_filter(eng::MouseFilter::IGNORE);
  _petunjuk = bawah->add_child(std::move(petunjuk));
  auto keluar_b = ShopUI::button("Keluar", ABU_KREM, 16, {110, 40});
  keluar_b->pressed.connect(*this, [this] { keluar(); });
  _keluar = bawah->add_child(std::move(keluar_b));

  // Comes last because it sets the visibility and text of the widgets stored above, and skips
  // those whose pointer is still null.
  _mulai_ronde(1);
}

void SoccerMinigame::mulai() { _siapkan_tembakan(); }

// Does nothing once the summary is up, where the card's own button closes the game. Before that it
// closes with _tuntas still false.
void SoccerMinigame::keluar() {
  if (_fase == Fase::SELESAI) return;
  tutup();
}

std::string SoccerMinigame::petunjuk() const { return _petunjuk ? _petunjuk->text() : std::string(); }

// Clears what belongs to one round: shot index, result dots, ball and keeper position. The goals
// and _tembakan_kamu carry over, since the final score spans both rounds.
void SoccerMinigame::_mulai_ronde(int r) {
  _ronde = r;
  _tembakan = 0;
  _hasil.clear();
  _fase = Fase::JEDA;
  _kiper_x = 390.0;
  _bola = BOLA_AWAL;
  _bola_vel = {};
  _bola_skala = 1.0;
  tampil("");
  if (_kiper_jamal) _kiper_jamal->set_visible(r == 1);
  if (_kiper_kamu) _kiper_kamu->set_visible(r == 2);
  if (_penendang) _penendang->set_visible(r == 2);
  if (_petunjuk) _petunjuk->set_text("");
  _perbarui();
  const bool satu = r == 1;
  const std::string teks =
      satu ? tr("Jamal jadi kiper.") + "\n" +
                 tr("Swipe (sapu) jari melewati bola ke arah gawang. Makin kencang swipe, makin kencang bolanya.") +
                 "\n" + tr("Swipe melengkung = bola melengkung!")
           : tr("Sekarang kamu jadi kiper.") + "\n" +
                 tr("Tahan & geser kiri-kanan di lapangan (atau tombol panah) untuk menggeser kiper.") + "\n" +
                 tr("Jamal menendang tanpa aba-aba, jadi buruan geser!");
  // The round stays in JEDA, where swipes are ignored and Jamal's timer does not run, until this
  // callback arms the first shot.
  pasang_kartu(satu ? "Ronde 1: Kamu menendang!" : "Ronde 2: Jamal menendang!", teks, satu ? "Mulai" : "Siap!",
               [this] { _siapkan_tembakan(); });
}

// Arms one shot for either side. Everything a previous shot could leave behind is reset before the
// round's own random choices are made.
void SoccerMinigame::_siapkan_tembakan() {
  _fase = Fase::BIDIK;
  _bola = BOLA_AWAL;
  _bola_vel = {};
  _bola_skala = 1.0;
  tampil("");
  // A finger still down from the last shot no longer counts as a swipe; round 1 needs a fresh
  // press.
  _drag = false;
  _jejak.clear();
  _jejak_t.clear();
  _lengkung = 0.0;
  _kena_waktu.reset();
  if (_ronde == 1) {
    // Decides before the kick whether Jamal will follow the ball. The chance climbs with each
    // shot, from 0.45 on the first to 0.85 on the fifth.
    _kiper_baca = _rng.randf() < KIPER_BACA_AWAL + KIPER_BACA_TAMBAH * _tembakan;
    if (_petunjuk) _petunjuk->set_text(tr("Swipe cepat melewati bola ke arah gawang!"));
  } else {
    // A single draw picks the kind of shot: below 0.07 wide, below 0.67 near a post, otherwise
    // central. Wide shots aim 40 px outside a post, at 200 or 580; corner shots land 10 to 45 px
    // inside one, such as 250 to 285 on the left.
    const double u = _rng.randf();
    if (u < JAMAL_PELUANG_MELESET) {
      _tujuan_x = _rng.randf() < 0.5 ? 200.0 : 580.0;
    } else if (u < JAMAL_PELUANG_MELESET + JAMAL_PELUANG_POJOK) {
      _tujuan_x = _rng.randf() < 0.5 ? GAWANG_KIRI + _rng.randf_range(10, 45) : GAWANG_KANAN - _rng.randf_range(10, 45);
    } else {
      _tujuan_x = _rng.randf_range(300, 480);
    }
    _tunggu = _rng.randf_range(JAMAL_JEDA_MIN, JAMAL_JEDA_MAKS);
    if (_petunjuk) _petunjuk->set_text(tr("Tahan & geser kiri-kanan untuk menangkap bola!"));
  }
  _perbarui();
}

// --- The pointer ---------------------------------------------------------------------------------

void SoccerMinigame::tekan(Vector2 p) {
  // In round 2 a press just sets the x the keeper runs to. It is accepted in every phase, so a
  // held finger keeps working from one shot to the next.
  if (_ronde == 2) {
    _ptr_aktif = true;
    _ptr_x = p.x;
    return;
  }
  if (_fase != Fase::BIDIK) return;
  _drag = true;
  _kena_waktu.reset();
  _jejak.clear();
  _jejak_t.clear();
  _tambah_jejak(p);
}

void SoccerMinigame::geser(Vector2 p) {
  if (_ronde == 2) {
    if (_ptr_aktif) _ptr_x = p.x;
    return;
  }
  if (_fase != Fase::BIDIK || !_drag) return;
  _tambah_jejak(p);
  // Once a touch is recorded its time is kept, so further movement extends the trail without
  // postponing the kick.
  if (_jejak.size() < 2 || _kena_waktu) return;
  // Tests the newest segment rather than its end point, because a fast swipe can jump from one
  // side of the ball to the other between two events.
  const Vector2 dekat = eng::geometry::closest_point_on_segment(_bola, _jejak[_jejak.size() - 2], _jejak.back());
  if (dekat.distance_to(_bola) > float(SWIPE_JANGKAUAN)) return;
  if (!_arah_swipe(nullptr) || _kecepatan_swipe() < SWIPE_KECEPATAN_MIN) return;
  // The kick is not made here: jalan() waits SWIPE_TUNGGU_MS so that the movement after the touch
  // still shapes direction, speed and bend.
  _kena_waktu = eng::Platform::ticks_msec();
}

void SoccerMinigame::lepas(Vector2) {
  if (_ronde == 2) {
    _ptr_aktif = false;
    return;
  }
  if (_fase != Fase::BIDIK || !_drag) return;
  // Lifting the finger ends the wait and kicks at once. If _tendang() succeeds the phase becomes
  // TERBANG, so the hint below appears just when no kick came of the swipe; a tap with a single
  // point gets no hint.
  if (_kena_waktu) _tendang();
  if (_fase == Fase::BIDIK && _jejak.size() > 1 && _petunjuk)
    _petunjuk->set_text(tr("Swipe-nya kurang cepat / belum kena bola. Coba lagi!"));
  _drag = false;
  _jejak.clear();
  _jejak_t.clear();
}

// Positions and times are parallel vectors and must be pushed and erased together. The age rule
// spares the last two points, so a slow drag still has a segment: with points at 0, 150 and 310 ms
// the first is dropped and two remain.
void SoccerMinigame::_tambah_jejak(Vector2 p) {
  _jejak.push_back(p);
  _jejak_t.push_back(eng::Platform::ticks_msec());
  while (_jejak.size() > MAKS_JEJAK || (_jejak.size() > 2 && _jejak_t.back() - _jejak_t.front() > UMUR_JEJAK_MS)) {
    _jejak.erase(_jejak.begin());
    _jejak_t.erase(_jejak_t.begin());
  }
}

// Measures the length of the path, not the straight distance, so a curved swipe is not counted as
// slower. 60 px in 0.1 s gives 600 px/s.
double SoccerMinigame::_kecepatan_swipe() const {
  if (_jejak.size() < 2) return 0.0;
  double panjang = 0.0;
  for (size_t i = 1; i < _jejak.size(); ++i) panjang += _jejak[i].distance_to(_jejak[i - 1]);
  // The 8 ms floor prevents a division by zero when the points carry the same millisecond.
  const double detik = std::max(double(_jejak_t.back() - _jejak_t.front()) / 1000.0, 0.008);
  return panjang / detik;
}

// Uses the straight line from the oldest to the newest point. Screen y grows downward, so upward
// is negative: a move of (30, -40) has unit y -0.8 and passes, while (40, -5) has about -0.12 and
// is refused. The output is written only on success, and null just asks the question.
bool SoccerMinigame::_arah_swipe(Vector2* arah) const {
  if (_jejak.size() < 2) return false;
  const Vector2 d = _jejak.back() - _jejak.front();
  if (d.length() < SWIPE_PANJANG_MIN) return false;
  const Vector2 u = d.normalized();
  if (u.y > SWIPE_NAIK) return false;
  if (arah) *arah = u;
  return true;
}

double SoccerMinigame::lengkung_dari(const std::vector<Vector2>& jejak) {
  if (jejak.size() < 4) return 0.0;
  // Splits the trail at its middle point and measures the angle from the first half to the second.
  // A bend of 0.5 rad becomes a turn of 1.1 rad/s, and 1.2 rad would give 2.64 but is held at 2.4.
  // Halves of 4 px or less count as straight, since their direction is mostly jitter.
  const size_t m = jejak.size() / 2;
  const Vector2 a = jejak[m] - jejak.front();
  const Vector2 b = jejak.back() - jejak[m];
  if (a.length() <= 4.0f || b.length() <= 4.0f) return 0.0;
  const double sudut = std::atan2(double(a.cross(b)), double(a.dot(b)));
  return std::clamp(LENGKUNG_FAKTOR * sudut, -LENGKUNG_MAKS, LENGKUNG_MAKS);
}

void SoccerMinigame::_tendang() {
  // The trail has moved on since the touch, so direction and speed are checked again. If either
  // fails, the phase stays BIDIK and the drag stays active, and the same swipe can register
  // another touch.
  _kena_waktu.reset();
  Vector2 arah;
  if (!_arah_swipe(&arah)) return;
  const double laju = _kecepatan_swipe();
  if (laju < SWIPE_KECEPATAN_MIN) return;
  // Bend and speed must both be read before the trail is cleared below.
  const double lengkung = lengkung_dari(_jejak);
  _drag = false;
  _jejak.clear();
  _jejak_t.clear();
  // A swipe of 1000 px/s shoots at 750. Swipes up to 800 all give the minimum of 600, and very
  // fast ones stop at 1400.
  terbangkan(BOLA_AWAL, arah * float(std::clamp(BOLA_FAKTOR * laju, BOLA_MIN, BOLA_MAKS)), lengkung);
  if (_petunjuk) _petunjuk->set_text("");
}

// The common start of flight for both shooters. The shot is not counted here but when it is
// judged.
void SoccerMinigame::terbangkan(Vector2 pos, Vector2 vel, double lengkung) {
  _bola = pos;
  _bola_vel = vel;
  _lengkung = lengkung;
  _waktu_terbang = 0.0;
  _fase = Fase::TERBANG;
  Sfx::play(this, "tap", 0.0, 0.8);
}

void SoccerMinigame::_tembakan_jamal() {
  const Vector2 tujuan{float(_tujuan_x), float(GARIS_GAWANG)};
  // Rises from 780 on the first shot to 940 on the fifth; a central first shot reaches the goal
  // line in about 0.34 s.
  const double laju = JAMAL_BOLA + JAMAL_BOLA_TAMBAH * _tembakan;
  terbangkan(BOLA_AWAL, (tujuan - BOLA_AWAL).normalized() * float(laju), 0.0);
}

// --- The frame -----------------------------------------------------------------------------------

void SoccerMinigame::_gerak_kiper(double dt) {
  // While the round 1 card is up Jamal already patrols; in round 2 the keeper waits for the card
  // to be dismissed.
  if (_fase == Fase::SELESAI || (_fase == Fase::JEDA && _ronde == 2)) return;
  if (_ronde == 1) {
    if (_fase == Fase::TERBANG && _kiper_baca) {
      const double d = double(_bola.x) - _kiper_x;
      // The step is limited to the remaining distance, so he stops level with the ball instead of
      // overshooting and trembling around it.
      _kiper_x += std::clamp(d, -KIPER_BACA_KECEPATAN * dt, KIPER_BACA_KECEPATAN * dt);
    } else {
      // Patrol speed grows 15 % per judged shot, from 320 to 512 px/s on the fifth.
      _kiper_x += _kiper_arah * KIPER_KECEPATAN * (1.0 + KIPER_TAMBAH * _tembakan) * dt;
    }
    // The direction is also set when he reaches an end while reading a shot, so the next patrol
    // heads inward.
    if (_kiper_x >= JAMAL_MAKS) _kiper_arah = -1;
    if (_kiper_x <= JAMAL_MIN) _kiper_arah = 1;
    _kiper_x = std::clamp(_kiper_x, JAMAL_MIN, JAMAL_MAKS);
    return;
  }
  // The keys win over a held finger; the finger's target takes over again when the axis returns to
  // zero.
  const double sumbu = eng::Input::get_axis("ui_left", "ui_right");
  if (sumbu != 0.0) {
    _kiper_x += sumbu * KIPER_KAMU_KECEPATAN * dt;
  } else if (_ptr_aktif) {
    _kiper_x += std::clamp(_ptr_x - _kiper_x, -KIPER_KAMU_KECEPATAN * dt, KIPER_KAMU_KECEPATAN * dt);
  }
  _kiper_x = std::clamp(_kiper_x, KAMU_MIN, KAMU_MAKS);
}

void SoccerMinigame::jalan(double dt) {
  // The keeper moves before the ball, so a shot is judged against the position shown in this same
  // frame.
  _gerak_kiper(dt);
  taruh_kiper(_kiper_jamal, _kiper_x);
  taruh_kiper(_kiper_kamu, _kiper_x);
  _pop += dt;
  if (eng::Label* pesan = label_pesan()) {
    // The result pops from 40 % to full size in 0.2 s, overshooting a little.
    const double t = std::clamp(_pop / 0.2, 0.0, 1.0);
    // The cubic is 0 at t = 0 and 1 at t = 1, and peaks near t = 0.64, where the text is about 3 %
    // over full size.
    const double s = 0.4 + 0.6 * (1.0 + 2.2 * std::pow(t - 1.0, 3) + 1.2 * std::pow(t - 1.0, 2));
    pesan->set_scale(Vector2{1, 1} * float(_fase == Fase::HASIL ? s : 1.0));
  }
  switch (_fase) {
    case Fase::BIDIK:
      if (_ronde == 1) {
        if (_kena_waktu && eng::Platform::ticks_msec() - *_kena_waktu >= SWIPE_TUNGGU_MS) _tendang();
      } else {
        _tunggu -= dt;
        if (_tunggu <= 0.0) _tembakan_jamal();
      }
      break;
    case Fase::TERBANG:
      _terbang(dt);
      break;
    case Fase::HASIL:
      _waktu_hasil -= dt;
      // The ball coasts on and slows down with whatever velocity the verdict gave it: a rebound, a
      // slow roll into the net, or its old course after a miss.
      _bola += _bola_vel * float(dt);
      _bola_vel *= 0.97f;
      if (_waktu_hasil <= 0.0) _selesai_tembakan();
      break;
    case Fase::JEDA:
    case Fase::SELESAI:
      break;
  }
}

void SoccerMinigame::_terbang(double dt) {
  _waktu_terbang += dt;
  // Rotation changes the heading but not the speed, so a curl bends the path steadily over the
  // whole flight.
  _bola_vel = _bola_vel.rotated(float(_lengkung * dt));
  _bola += _bola_vel * float(dt);
  // The ball shrinks as it nears the goal: scale 1 at the spot, 0.8 halfway at y = 238.5, 0.6 at
  // the goal line.
  _bola_skala = std::clamp(1.0 - 0.4 * (BOLA_AWAL.y - _bola.y) / (BOLA_AWAL.y - GARIS_GAWANG), 0.6, 1.0);
  const bool satu = _ronde == 1;
  // The player's keeper is tested for real contact, as three circles, against the ball at its
  // drawn size. This comes before the other verdicts, so a touched ball counts as saved even if it
  // was heading wide. Jamal is judged at the goal line instead.
  if (!satu) {
    const double r = BOLA_RADIUS * _bola_skala;
    const Vector2 pusat{float(_kiper_x), float(KIPER_Y)};
    const Vector2 kiri = pusat + Vector2{-float(KIPER_SARUNG_JARAK), 19};
    const Vector2 kanan = pusat + Vector2{float(KIPER_SARUNG_JARAK), 19};
    if (_bola.distance_to(pusat) < KIPER_AVATAR_RADIUS + r || _bola.distance_to(kiri) < KIPER_SARUNG_RADIUS + r ||
        _bola.distance_to(kanan) < KIPER_SARUNG_RADIUS + r) {
      const Vector2 d = _bola - pusat;
      // Pushes the ball away sideways from the keeper with some scatter, and always down the pitch
      // at 300 px/s or more.
      _bola_vel = {2 * d.x + float(_rng.randf_range(-120, 120)), std::max(2 * std::abs(d.y), 300.0f)};
      _tampil_hasil("Kamu tepis!", true);
      return;
    }
  }
  // A ball out at the side, or one curled back out through the bottom or still in the air
  // after three seconds, went nowhere near the goal.
  const bool keluar_samping = _bola.x < -30.0f || _bola.x > ARENA.x + 30.0f;
  const bool keluar_bawah = _bola.y > ARENA.y + BOLA_RADIUS || _waktu_terbang >= TERBANG_MAKS;
  if (keluar_samping || keluar_bawah) {
    // The player's attempt is counted here or at the goal line below; each path ends the flight,
    // so no shot counts twice.
    if (satu) ++_tembakan_kamu;
    _tampil_hasil(satu ? "Meleset!" : "Jamal meleset!", !satu);
    return;
  }
  if (_bola.y > GARIS_GAWANG) return;
  // Judged for the side that shoots: wide, saved within the keeper's reach, or in. A miss or a
  // save is good for the player in round 2 only, a goal in round 1 only.
  struct Garis {
    // Half the width the keeper covers on the line. With Jamal at 390 and a reach of 56, a ball at
    // 335 is saved and one at exactly 334 is in.
    double jangkauan;
    const char *meleset, *tepis, *gol;
    int* gol_n;
  };
  const Garis g = satu ? Garis{KIPER_JANGKAUAN, "Meleset!", "Ditepis Jamal!", "GOL!", &_gol_kamu}
                       : Garis{KIPER_KAMU_JANGKAUAN, "Jamal meleset!", "Kamu tepis!", "GOL Jamal!", &_gol_jamal};
  const double x = _bola.x;
  if (satu) ++_tembakan_kamu;
  if (x < GAWANG_KIRI || x > GAWANG_KANAN) {
    _tampil_hasil(g.meleset, !satu);
  } else if (std::abs(x - _kiper_x) < g.jangkauan) {
    _bola_vel = {float(_rng.randf_range(-260, 260)), 380};
    _tampil_hasil(g.tepis, !satu);
  } else {
    ++*g.gol_n;
    _bola_vel = {0.1f * _bola_vel.x, -90};
    _tampil_hasil(g.gol, satu);
  }
}

// The flag says whether the outcome is good for the player, not whether a goal was scored; it
// picks the dot, the text colour and the sound.
void SoccerMinigame::_tampil_hasil(const char* teks, bool baik) {
  _fase = Fase::HASIL;
  _waktu_hasil = WAKTU_HASIL;
  _hasil.push_back(baik ? 1 : 0);
  // Raised at the verdict, so during HASIL the counter already includes this shot and
  // _selesai_tembakan() can compare it directly with the total.
  ++_tembakan;
  tampil(tr(teks));
  if (eng::Label* pesan = label_pesan()) pesan->add_theme_color_override("font_color", baik ? ShopUI::KUNING : MERAH_MUDA);
  _pop = 0.0;
  Sfx::play(this, baik ? "coin" : "tap");
  _perbarui();
}

void SoccerMinigame::_selesai_tembakan() {
  if (_tembakan < JUMLAH_TEMBAKAN) {
    _siapkan_tembakan();
  } else if (_ronde == 1) {
    _mulai_ronde(2);
  } else {
    _ringkasan();
  }
}

// The one place that marks the game as completed; leaving earlier keeps _tuntas false. The Keluar
// button is hidden because keluar() ignores this phase.
void SoccerMinigame::_ringkasan() {
  _fase = Fase::SELESAI;
  _tuntas = true;
  if (_keluar) _keluar->hide();
  tampil("");
  if (_petunjuk) _petunjuk->set_text("");
  if (_kiper_kamu) _kiper_kamu->hide();
  if (_penendang) _penendang->hide();
  const bool menang = _gol_kamu > _gol_jamal, seri = _gol_kamu == _gol_jamal;
  eng::Control* kartu = nullptr;
  eng::VBoxContainer* k = kartu_aktivitas::buat(*arena(), "Ringkasan", kartu, 420);
  k->add_child(kartu_aktivitas::baris(menang ? "KAMU MENANG!" : seri ? "SERI!" : "JAMAL MENANG!", 38,
                                      menang ? ShopUI::HIJAU : seri ? ShopUI::KAYU : ShopUI::MERAH));
  k->add_child(kartu_aktivitas::baris(trf("Kamu %d  -  %d Jamal", _gol_kamu, _gol_jamal), 30,
                                      ShopUI::TEKS, true));
  auto b = ShopUI::button("Selesai", ShopUI::HIJAU, 22, {200, 54});
  b->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  b->pressed.connect(*this, [this] { tutup(); });
  k->add_child(std::move(b));
  _perbarui();
}

// Must be called after a change of round or score, since the title and status are plain text set
// here.
void SoccerMinigame::_perbarui() {
  set_judul(trf("Ronde %d/2 · %s", _ronde, tr(_ronde == 1 ? "Kamu menendang" : "Jamal menendang")));
  set_status(trf("Kamu %d - %d Jamal", _gol_kamu, _gol_jamal));
}

// --- Drawing -------------------------------------------------------------------------------------

namespace {
void lukis_lapangan(eng::Canvas& c) {
  const float w = SM::ARENA.x, h = SM::ARENA.y;
  // Eight stripes of 55 px, each one pixel taller so that neighbours overlap and leave no gap.
  for (int i = 0; i < 8; ++i) c.draw_rect({0, h * float(i) / 8, w, h / 8 + 1}, i % 2 ? RUMPUT_B : RUMPUT_A);
  const float gl = float(SM::GARIS_GAWANG), kiri = float(SM::GAWANG_KIRI), kanan = float(SM::GAWANG_KANAN);
  // the goal, shaded, with its net
  c.draw_rect({kiri, ATAS_GAWANG, kanan - kiri, gl - ATAS_GAWANG}, BAYANG_GAWANG);
  for (float x = kiri + 15; x < kanan; x += 15) c.draw_line({x, ATAS_GAWANG}, {x, gl}, JARING, 1.0f);
  for (float y = ATAS_GAWANG + 15; y < gl; y += 15) c.draw_line({kiri, y}, {kanan, y}, JARING, 1.0f);
  // chalk lines: the goal line, the penalty area, the goal area and the spot's mark
  c.draw_line({0, gl}, {w, gl}, KAPUR, 3.0f);
  c.draw_rect({170, gl, 440, 305 - gl}, KAPUR, false, 3.0f);
  c.draw_rect({280, gl, 220, 185 - gl}, KAPUR, false, 3.0f);
  // The mark sits 26 px below the ball's centre, clear of its 20 px radius, so it stays visible
  // while the ball rests.
  c.draw_circle(SM::BOLA_AWAL + Vector2{0, 26}, 4, KAPUR);
  // posts and crossbar
  c.draw_line({kiri, ATAS_GAWANG}, {kanan, ATAS_GAWANG}, Color(1, 1, 1), 6.0f);
  // The posts start 3 px higher, half the thickness of the crossbar, which closes the corners.
  c.draw_line({kiri, ATAS_GAWANG - 3}, {kiri, gl + 2}, Color(1, 1, 1), 6.0f);
  c.draw_line({kanan, ATAS_GAWANG - 3}, {kanan, gl + 2}, Color(1, 1, 1), 6.0f);
}
}  // namespace

void SoccerMinigame::gambar_arena(eng::Canvas& c) const {
  // The cast is needed because this override is const. The painter uses constants alone, so the
  // pitch looks the same in every phase.
  const_cast<LukisanTetap&>(_lapangan).gambar(*this, c, ARENA, lukis_lapangan);
}

void SoccerMinigame::_gambar_bola(eng::Canvas& c) const {
  // the swipe's trail, brighter and thicker toward the newest point
  for (size_t i = 1; i < _jejak.size(); ++i) {
    // Runs up to 1 at the newest segment. With fewer than two points the loop is skipped, so the
    // divisor cannot be zero.
    const float k = float(i) / float(_jejak.size() - 1);
    c.draw_line(_jejak[i - 1], _jejak[i], Color(1, 1, 0.85f, 0.25f + 0.65f * k), 2.0f + 8.0f * k, true);
  }
  const float s = float(_bola_skala), r = float(BOLA_RADIUS) * s;
  c.draw_circle(_bola + Vector2{4 * s, 6 * s}, r, Color(0, 0, 0, 0.25f));
  c.draw_circle(_bola, r + 1.5f, Color(0.2f, 0.2f, 0.22f));
  c.draw_circle(_bola, r, BOLA_PUTIH);
  // the patches turn as the ball rises toward the goal
  const float putar = (BOLA_AWAL.y - _bola.y) * 0.03f;
  // Five patches 72° apart share the turn angle, which depends on height alone: from spot to goal
  // line it adds 267 * 0.03, about 8 rad.
  for (int i = 0; i < 5; ++i) {
    const float a = putar + eng::Canvas::TAU * float(i) / 5;
    c.draw_circle(_bola + Vector2::from_angle(a) * (r * 0.68f), r * 0.22f, BOLA_TAMBALAN);
  }
  c.draw_circle(_bola, r * 0.3f, BOLA_TAMBALAN);
}

void SoccerMinigame::_gambar_titik(eng::Canvas& c) const {
  for (int i = 0; i < JUMLAH_TEMBAKAN; ++i) {
    Color w = ABU;
    if (size_t(i) < _hasil.size()) w = _hasil[size_t(i)] ? ShopUI::HIJAU : ShopUI::MERAH;
    else if (size_t(i) == _hasil.size() && _fase != Fase::JEDA) w = ShopUI::KUNING;
    const Vector2 p{13.0f + 26.0f * float(i), 20};
    c.draw_circle(p, 10, GARIS_TEKS);
    c.draw_circle(p, 8, w);
  }
}

}  // namespace padaro
