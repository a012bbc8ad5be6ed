/*
 * Runs a timing race between the player's presses and a random timer. The start button moves the
 * phase from BANNER to LOMBA; from then on the frame's tick advances the swing, the choke and
 * Jamal's timer, while presses are judged against the offset the last tick left. Either side's
 * eighth bite ends the race, which freezes the counts and leaves the shared frame to close the
 * window. Drawing only reads this state.
 */
#include "activities/kerupuk_minigame.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/input_event.hpp"
#include "engine/text_format.hpp"
#include "villagers/npc_avatar.hpp"
#include "villagers/pemain_avatar.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Vector2;

constexpr float TALI_Y = 34.0f;    // the line along the top the string hangs from
constexpr float KERUPUK_Y = 170.0f;  // where the cracker hangs
// Only the drawn height: a bite is judged on the sideways offset alone.
constexpr float ZONA_TINGGI = 150.0f;
constexpr int POTRET_KAMU = 84;
constexpr int POTRET_JAMAL = 56;
constexpr Color LANGIT{0.72f, 0.87f, 0.96f};
constexpr Color RUMPUT{0.38f, 0.66f, 0.3f};
constexpr Color ZONA_WARNA{0.3f, 0.85f, 0.35f, 0.3f};
constexpr Color KERUPUK{0.98f, 0.9f, 0.66f};
constexpr Color KERUPUK_TEPI{0.82f, 0.66f, 0.36f};
constexpr Color TALI{0.45f, 0.35f, 0.25f};
constexpr std::array<Color, 4> BENDERA{Color{0.9f, 0.2f, 0.2f}, Color{1, 1, 1}, Color{0.95f, 0.75f, 0.2f},
                                       Color{0.25f, 0.55f, 0.9f}};

// Filled as a 32-cornered polygon, so that width and height can differ.
void oval(eng::Canvas& c, Vector2 pusat, float rx, float ry, Color warna) {
  std::array<Vector2, 32> titik;
  for (size_t i = 0; i < titik.size(); ++i) {
    const float a = eng::Canvas::TAU * float(i) / float(titik.size());
    titik[i] = {pusat.x + rx * std::cos(a), pusat.y + ry * std::sin(a)};
  }
  c.draw_colored_polygon(titik, warna);
}
}  // namespace

eng::Dictionary KerupukMinigame::hasil_kosong() {
  eng::Dictionary d;
  d.set("menang", false);
  d.set("gigitan", 0);
  return d;
}

KerupukMinigame::KerupukMinigame() : Kontes("KerupukMinigame", "kerupuk", ARENA) {}

eng::Dictionary KerupukMinigame::hasil() const {
  eng::Dictionary d;
  d.set("menang", _menang);
  d.set("gigitan", _gigitan);
  return d;
}

void KerupukMinigame::_ready() {
  // Jamal's pauses come from the contest's own generator, so other draws from the global one
  // during the race do not shift them.
  _rng.seed(eng::global_rng().randi());
  // Has to come first: arena() and the button row are null until the window is built.
  bangun("Makan Kerupuk");
  auto kamu = PemainAvatar::buat(POTRET_KAMU);
  kamu->set_position({ARENA.x / 2 - POTRET_KAMU / 2.0f, ARENA.y - POTRET_KAMU - 8});
  kamu->set_mouse_filter(eng::MouseFilter::IGNORE);
  arena()->add_child(std::move(kamu));
  auto jamal = NpcAvatar::buat("Jamal", POTRET_JAMAL);
  jamal->set_position({ARENA.x - POTRET_JAMAL - 40, ARENA.y - POTRET_JAMAL - 30});
  jamal->set_mouse_filter(eng::MouseFilter::IGNORE);
  arena()->add_child(std::move(jamal));
  _gigit = tambah_tombol("GIGIT!", ShopUI::ORANYE);
  _gigit->set_custom_minimum_size({ARENA.x - 40, 64});
  // Bound to the press, not the release, so the bite is judged at the moment the finger goes down.
  _gigit->button_down.connect(*this, [this] { gigit(); });
  pasang_banner("Lomba Makan Kerupuk!",
                trf("Kerupuk berayun. Tekan GIGIT! (atau Spasi) saat kerupuk tepat di depan mulut (zona "
                                "hijau).\nMeleset = tersedak sebentar. Habiskan %d gigitan lebih dulu dari Jamal!", GIGITAN_TOTAL),
                "Mulai!");
  _perbarui_status();
}

void KerupukMinigame::mulai() {
  if (_fase != Fase::BANNER) return;
  _fase = Fase::LOMBA;
}

// Phase and offset are set together so they cannot drift apart. The zone of 46 out of 190 spans
// about 0.49 rad per pass: some 0.22 s at the opening speed of 2.2, but 0.13 s at 3.74 after seven
// bites.
void KerupukMinigame::set_fase_ayun(double f) {
  _ayun = f;
  _offset = std::sin(_ayun) * AYUN_AMP;
}

// The frame passes no keys: Space is read here, its automatic repeats left out.
void KerupukMinigame::_input(const eng::InputEvent& event) {
  const auto* k = event.as<eng::KeyEvent>();
  if (!k || k->key != eng::Key::SPACE || !k->pressed || k->echo) return;
  // Outside the race Space is not marked as handled, so it stays free for other controls.
  if (_fase != Fase::LOMBA) return;
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  gigit();
}

// Presses while choking are ignored and do not lengthen the penalty. The zone's edges count as
// hits: an offset of exactly 46 is a bite.
void KerupukMinigame::gigit() {
  if (_fase != Fase::LOMBA || _sedak > 0.0) return;
  if (std::abs(_offset) <= ZONA) {
    ++_gigitan;
    Sfx::play(this, "coin", -6.0);
    seru(tr("NYAM!"), 0.5);
    if (_gigitan >= GIGITAN_TOTAL) _akhiri(true);
  } else {
    _sedak = HUKUMAN;
    Sfx::play(this, "tap", -4.0);
    seru(tr("Uhuk!"), 0.5);
  }
  _perbarui_status();
}

// The frame calls this on every tick, even under the banner and after the end, so the phase check
// is what holds everything still. Jamal's clock keeps running while the player chokes.
void KerupukMinigame::jalan(double dt) {
  if (_fase != Fase::LOMBA) return;
  set_fase_ayun(_ayun + dt * (AYUN_KEC + AYUN_TAMBAH * _gigitan));
  _sedak = std::max(0.0, _sedak - dt);
  _timer_jamal -= dt;
  if (_timer_jamal <= 0.0) {
    // His first bite falls at 1.5 s and seven pauses of 1.05 to 1.7 s follow, so he finishes after
    // roughly 8.9 to 13.4 s.
    _timer_jamal = _rng.randf_range(JAMAL_JEDA_MIN, JAMAL_JEDA_MAKS);
    ++_gigitan_jamal;
    if (_gigitan_jamal >= GIGITAN_TOTAL) _akhiri(false);
  }
  _perbarui_status();
}

// The first result stands; a later call changes nothing. The message is set with tampil, so it
// does not fade before the window closes.
void KerupukMinigame::_akhiri(bool menang) {
  if (_fase == Fase::SELESAI) return;
  _fase = Fase::SELESAI;
  _menang = menang;
  if (_gigit) _gigit->set_disabled(true);
  tampil(menang ? tr("KAMU MENANG!") : tr("Jamal duluan..."));
  tutup_nanti(TUTUP);
}

void KerupukMinigame::_perbarui_status() {
  set_status(trf("Kamu %d/%d · Jamal %d/%d", _gigitan, GIGITAN_TOTAL, _gigitan_jamal, GIGITAN_TOTAL));
}

void KerupukMinigame::gambar_arena(eng::Canvas& c) const {
  const float w = ARENA.x, h = ARENA.y, tengah = w / 2;
  c.draw_rect({0, 0, w, h}, LANGIT);
  c.draw_rect({0, h - 60, w, 60}, RUMPUT);
  for (float x = 6; x < w; x += 14) c.draw_line({x, h - 60}, {x + 5, h - 72}, Color(0.3f, 0.56f, 0.24f), 2.0f);
  // bunting along the top line
  c.draw_line({0, TALI_Y}, {w, TALI_Y}, TALI, 2.0f);
  // The bound keeps whole flags inside the arena: at a width of 780 the last is i = 20, from x =
  // 730 to 756.
  for (int i = 0; i * 36.0f + 36 < w; ++i) {
    const float x = 10 + i * 36.0f;
    const std::array<Vector2, 3> seg{Vector2{x, TALI_Y}, Vector2{x + 26, TALI_Y}, Vector2{x + 13, TALI_Y + 22}};
    c.draw_colored_polygon(seg, BENDERA[size_t(i) % BENDERA.size()]);
  }
  // the bite zone
  c.draw_rect({tengah - float(ZONA), KERUPUK_Y - ZONA_TINGGI / 2, float(2 * ZONA), ZONA_TINGGI}, ZONA_WARNA);
  // the cracker on its string, shrinking bite by bite
  const float x = tengah + float(_offset);
  // The cast avoids integer division, which would give 0 after the first bite. The scale k runs
  // from 1 through 0.725 after four bites to 0.45 after eight, so a finished cracker is still
  // visible.
  const float sisa = float(GIGITAN_TOTAL - _gigitan) / float(GIGITAN_TOTAL);
  const float k = 0.45f + 0.55f * sisa;
  c.draw_line({x, TALI_Y}, {x, KERUPUK_Y - 44 * k}, TALI, 2.0f);
  oval(c, {x, KERUPUK_Y}, 58 * k + 3, 44 * k + 3, KERUPUK_TEPI);
  oval(c, {x, KERUPUK_Y}, 58 * k, 44 * k, KERUPUK);
  for (int i = 0; i < 5; ++i) {
    // Steps of 1.3 rad end at 5.2, short of a full turn, so the five specks do not overlap;
    // scaling by k keeps them on the shrinking cracker.
    const float a = float(i) * 1.3f;
    c.draw_circle({x + std::cos(a) * 30 * k, KERUPUK_Y + std::sin(a) * 20 * k}, 3.0f * k, KERUPUK_TEPI);
  }
  if (_sedak > 0.0) {
    const eng::Font* f = get_theme_font("font");
    c.draw_string(f, {tengah - 60, KERUPUK_Y - ZONA_TINGGI / 2 - 8}, tr("~ uhuk ~"), eng::HAlign::CENTER, 120, 20,
                  ShopUI::MERAH);
  }
  // Jamal's bar
  const eng::Rect2 bar{w - POTRET_JAMAL - 52, h - 24, POTRET_JAMAL + 24.0f, 12};
  c.draw_rect(bar, Color(0.2f, 0.16f, 0.12f, 0.85f));
  c.draw_rect({bar.position.x, bar.position.y, bar.size.x * float(_gigitan_jamal) / GIGITAN_TOTAL, bar.size.y},
              ShopUI::MERAH);
}

}  // namespace padaro
