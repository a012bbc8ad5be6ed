/*
 * Runs a seven-step lesson on top of an open drinks minigame. Each frame _process polls the
 * minigame, lets _ikuti compare the glass with the goal of the current step, then has _lubang turn
 * that step into screen rectangles. Those rectangles are the one list the blocking layer uses both
 * to draw its darkness and to let touches through. _langkah, _ulang and _tunda hold the whole
 * progress, and _tampil has to follow a change of the first two for the card to match.
 */
#include "drinks/tutor_minuman.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "stall/shop_entrance.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using eng::Color;
using eng::Rect2;
using eng::Vector2;

// The order is tied to the code: _ikuti tests indices 2, 3 and 4, and a redo jumps back to 2, so a
// step inserted or moved must be matched there. The flag shows the button; the pouring and ice
// steps leave it off because _ikuti moves them on. The last string picks the holes in _lubang,
// where "tidak" matches no branch and opens none.
const std::array<TutorMinuman::Langkah, 7> TutorMinuman::LANGKAH = {{
    {"Selamat datang di Stall Minuman!",
     "Kita belajar membuat satu Es Kopi Americano, langkah demi langkah. Layar digelapkan: hanya bagian yang "
     "menyala yang bisa disentuh.",
     true, "tidak"},
    {"1. Baca Pesanan",
     "Ini KARTU PESANAN. Ada bahan dan takarannya: Kopi, Air Putih, dan 3 Es Batu. Baca dulu, lalu lanjut.", true,
     "kartu"},
    {"2. Tuang Kopi",
     "TAHAN botol Kopi untuk menuang. Lihat KARTU PESANAN di atas (bagian yang menyala): batang Kopi terisi "
     "sesuai yang kamu tuang. Lepas saat batangnya tepat di TANDA HIJAU. Stok berkurang sesuai yang dituang.",
     false, "kopi"},
    {"3. Tuang Air Putih",
     "Sekarang TAHAN botol Air Putih. Ikuti batang Air Putih di kartu pesanan, lepas saat tepat di TANDA HIJAU.",
     false, "air"},
    {"4. Masukkan Es Batu", "Ketuk botol Es Batu sampai kotak-kotak es di kartu pesanan terisi 3, sesuai takaran.",
     false, "es"},
    {"5. Pilih Wadah",
     "Minuman es dalam GELAS, minuman panas dalam CANGKIR. Salah wadah = nilai turun. Es Kopi ini sudah di "
     "Gelas, jadi aman. Tekan Lanjut.",
     true, "wadah"},
    {"6. Sajikan",
     "Tekan SAJIKAN. Isi gelas tetap tersimpan, dan baru DINILAI saat kamu menekan Selesaikan di warung.", false,
     "saji"},
}};

// Stands in for the current step while _ulang is set. Its last string is not looked up, since
// _lubang handles _ulang before it reads a step.
const TutorMinuman::Langkah TutorMinuman::ULANG = {
    "Kelebihan!",
    "Takarannya melewati tanda di kartu pesanan. Tekan BUANG (bahan di gelas kembali ke stok), lalu ulangi dari "
    "tuang Kopi.",
    false, "ulang"};

namespace {
constexpr Color HIJAU{0.3f, 0.85f, 0.35f};
constexpr Color ORANYE{1.0f, 0.62f, 0.15f};
constexpr Color MERAH{0.95f, 0.3f, 0.25f};
constexpr Color BIRU{0.45f, 0.75f, 1.0f};
}  // namespace

eng::Task<> TutorMinuman::jalankan(eng::SceneTree& tree) {
  co_await ShopEntrance::jalankan_warung(tree, ShopEntrance::SCENE_WARUNG, true, nullptr, true);
  GameFlags::set_flag(FLAG);
}

// The root owns the overlay. The returned pointer is only borrowed and ends with the queue_free()
// in _process.
TutorMinuman* TutorMinuman::pasang(eng::SceneTree& tree) {
  auto t = std::make_unique<TutorMinuman>();
  return tree.root()->add_child(std::move(t));
}

// --- The blocking layer ------------------------------------------------------------------------

TutorMinuman::Penghalang::Penghalang() : Control("Penghalang") {
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  set_mouse_filter(eng::MouseFilter::STOP);
  set_draw_callback([this](eng::Canvas& c) {
    // Starts with the whole screen and cuts each hole out of all pieces left so far, so holes may
    // overlap one another.
    std::vector<Rect2> sisa{Rect2({}, size())};
    for (const Rect2& h : lubang) {
      std::vector<Rect2> baru;
      for (const Rect2& r : sisa) {
        for (const Rect2& k : kurangi(r, h)) baru.push_back(k);
      }
      sisa = std::move(baru);
    }
    // The pieces never overlap, which keeps the translucent black equally dark everywhere.
    for (const Rect2& r : sisa) c.draw_rect(r, Color(0, 0, 0, 0.66f));
    // The outline's opacity swings between 0.2 and 0.9, about once every 1.26 seconds.
    const float a = 0.55f + 0.35f * std::sin(5 * static_cast<float>(t));
    for (const Rect2& h : lubang) c.draw_rect(h.grown(2), Color(1, 0.86f, 0.2f, a), false, 4);
  });
}

// Denying a point inside a hole is what lets the touch fall through to the control below.
bool TutorMinuman::Penghalang::has_point(Vector2 p) const {
  if (!Control::has_point(p)) return false;
  return std::none_of(lubang.begin(), lubang.end(), [p](const Rect2& h) { return h.has_point(p); });
}

// For r of 100 x 100 at the origin and h of 20 x 10 at (40, 30), the pieces are 100 x 30 above,
// 100 x 60 below, and 40 x 10 on either side. Above and below take the full width, so the side
// pieces span only the overlap's height and no corner is covered twice.
std::vector<Rect2> TutorMinuman::Penghalang::kurangi(const Rect2& r, const Rect2& h) {
  const float x0 = std::max(r.position.x, h.position.x), x1 = std::min(r.end().x, h.end().x);
  const float y0 = std::max(r.position.y, h.position.y), y1 = std::min(r.end().y, h.end().y);
  // Rectangles that merely share an edge do not overlap, so r comes back whole.
  if (x1 <= x0 || y1 <= y0) return {r};
  std::vector<Rect2> out;
  // Drops the empty strips that arise where h reaches an edge of r; if h covers r, nothing is
  // left.
  const auto tambah = [&out](Rect2 k) {
    if (k.size.x > 0 && k.size.y > 0) out.push_back(k);
  };
  tambah(Rect2(r.position.x, r.position.y, r.size.x, y0 - r.position.y));
  tambah(Rect2(r.position.x, y1, r.size.x, r.end().y - y1));
  tambah(Rect2(r.position.x, y0, x0 - r.position.x, y1 - y0));
  tambah(Rect2(x1, y0, r.end().x - x1, y1 - y0));
  return out;
}

// --- The overlay -------------------------------------------------------------------------------

TutorMinuman::TutorMinuman() : CanvasLayer("TutorMinuman") {
  set_layer(LAYER);
  // Added before the card, so that the card lies above the darkness.
  _penghalang = add_child(std::make_unique<Penghalang>());

  auto kartu = ShopUI::panel(Color(0.16f, 0.1f, 0.06f, 0.94f), ShopUI::KUNING, 16, 3, 16);
  kartu->set_position({24, 120});
  kartu->set_custom_minimum_size({500, 0});
  auto isi = std::make_unique<eng::VBoxContainer>();
  isi->add_theme_constant_override("separation", 8);
  _judul = isi->add_child(ShopUI::label("", 22, ShopUI::KUNING));
  auto teks = ShopUI::label("", 17, ShopUI::KREM);
  teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  teks->set_custom_minimum_size({470, 0});
  _teks = isi->add_child(std::move(teks));
  auto status = ShopUI::label("", 18, HIJAU);
  // _set_status translates the text itself, so the label must not do it a second time.
  status->set_auto_translate(false);
  _status = isi->add_child(std::move(status));
  auto lanjut = ShopUI::button("Lanjut", ShopUI::HIJAU, 20, {160, 48});
  lanjut->set_size_flags_horizontal(eng::Control::SIZE_SHRINK_END);
  _lanjut = isi->add_child(std::move(lanjut));
  _lanjut->pressed.connect(*this, [this] { maju(); });
  kartu->add_child(std::move(isi));
  _kartu = add_child(std::move(kartu));
  // Comes last because it writes to all the widgets created above.
  _tampil();
}

void TutorMinuman::_tampil() {
  const Langkah& l = _ulang ? ULANG : LANGKAH[_langkah];
  _judul->set_text(std::string(l.j));
  _teks->set_text(std::string(l.t));
  _lanjut->set_visible(!_ulang && l.lanjut);
  _status->set_text("");
  // Texts differ in length, so the card is fitted again to each step instead of keeping the height
  // of the one before.
  _kartu->set_size(_kartu->get_combined_minimum_size());
}

void TutorMinuman::_set_status(std::string_view s, Color w) {
  _status->set_text(tr(s));
  _status->add_theme_color_override("font_color", w);
}

// Called by the button and by the pause running out. On the last step it does nothing; otherwise
// it clears the pause and the redo, so neither carries over into the next step.
void TutorMinuman::maju() {
  if (_langkah >= static_cast<int>(LANGKAH.size()) - 1) return;
  ++_langkah;
  _tunda = -1;
  _ulang = false;
  _tampil();
}

std::vector<Rect2> TutorMinuman::_lubang(const EsTehMinigame& m) const {
  // Positions within the minigame's area need this transform, while buttons already report screen
  // rectangles.
  const eng::Transform2D ke_layar = m.area()->get_screen_transform();
  const auto layar = [&ke_layar](const Rect2& r) { return ke_layar.xform_rect(r); };
  const float lebar = EsTehTata::area(m.mode_pesanan()).ukuran.x;
  const float y_kartu = m.mode_pesanan() ? 28.0f : 52.0f;
  // These numbers restate the order card's place and must move with it. In an area 1000 wide the
  // card starts at x = 156 and its ingredient part at 268.
  const Rect2 kartu((lebar - 688) * 0.5f, y_kartu, 688, 122);
  const Rect2 bahan((lebar - 688) * 0.5f + 112, y_kartu + 56, 484, 68);
  const EsTehTata::Bejana& b = m.gelas().bejana();
  const Rect2 gelas(b.gx - 135, b.atas - 28, 270, b.bawah - b.atas + 56);
  const auto wadah = [&](std::string_view kunci) {
    const int i = EsTehTata::rak_dari_kunci(kunci);
    return m.mode_pesanan() ? EsTehTata::kotak_panel(i)
                            : Rect2(EsTehTata::slot(i, false) - Vector2(66, 66), {132, 132});
  };
  const auto tombol = [&m](std::string_view nama) {
    const eng::Button* t = m.tombol(nama);
    return t ? t->get_screen_rect() : Rect2();
  };
  // The bottles stay closed during a redo, so the glass can be emptied but not filled further.
  if (_ulang) return {tombol("buang"), layar(bahan), layar(gelas)};
  const std::string_view s = LANGKAH[_langkah].sorot;
  if (s == "kartu") return {layar(kartu)};
  if (s == "kopi" || s == "air" || s == "es") return {layar(bahan), layar(wadah(s)), layar(gelas)};
  if (s == "wadah") return {tombol("gelas"), tombol("cangkir")};
  if (s == "saji") return {tombol("sajikan")};
  return {};
}

void TutorMinuman::_process(double delta) {
  EsTehMinigame* m = EsTehMinigame::instance.get();
  // No minigame means either not opened yet, so wait, or closed again, so go; _pernah_ada tells
  // the two apart.
  if (!m) {
    if (_pernah_ada) queue_free();
    return;
  }
  _pernah_ada = true;
  // Repeated every frame, so the button stays hidden even if the minigame shows it again.
  if (eng::Button* x = m->tombol("x")) x->set_visible(false);
  _penghalang->t += delta;
  _ikuti(*m, delta);
  // Set after the step may have changed, so a new step's holes are open in its first frame.
  _penghalang->lubang = _lubang(*m);
}

void TutorMinuman::_ikuti(const EsTehMinigame& m, double delta) {
  const EsTehGelas& g = m.gelas();
  const double level = g.total_level();

  // A negative _tunda means no pause is running. During a pause the glass is not examined, and the
  // frame that takes the value below zero moves the lesson on.
  if (_tunda >= 0) {
    _tunda -= delta;
    if (_tunda < 0) maju();
    return;
  }
  if (_ulang) {
    // Whichever step overshot, an empty glass has lost its coffee too, so pouring starts again at
    // index 2.
    if (g.kosong()) {
      _ulang = false;
      _langkah = 2;
      _tampil();
    }
    return;
  }
  const double tol = g.toleransi;
  if (_langkah == 2 || _langkah == 3) {
    // Targets are compared with the total level, not with one ingredient: after coffee to 0.3,
    // water up to 0.9 means pouring 0.6.
    const double target = _langkah == 2 ? TARGET_KOPI : TARGET_AIR;
    const bool dipegang = g.pegang() >= 0;
    // An overshoot counts only once the bottle is released; while it is held, the last branch just
    // shows the warning. With a tolerance of 0.05, coffee released at 0.33 passes and at 0.36
    // leads to the redo.
    if (level > target + tol && !dipegang) {
      _ulang = true;
      _tampil();
    } else if (std::abs(level - target) <= tol) {
      _set_status(dipegang ? "PAS! Lepaskan botolnya." : "PAS!", HIJAU);
      // Waiting for the release keeps a still running pour from spilling into the next step.
      if (!dipegang) _tunda = JEDA;
    } else if (level < target) {
      _set_status("Masih kurang, terus tahan.", ORANYE);
    } else {
      _set_status("Kelebihan!", MERAH);
    }
  } else if (_langkah == 4) {
    const int n = static_cast<int>(g.kubus().size());
    _set_status(trf("Es batu: %d / 3", n), BIRU);
    // Reached only if the count jumps past 3 between two frames, since the frame that sees 3
    // starts the pause and ends the checking.
    if (n > 3) {
      _ulang = true;
      _tampil();
    } else if (n == 3) {
      _tunda = JEDA;
    }
  }
}

}  // namespace padaro
