/*
 * Draws a customer at the node's origin and keeps a speech bubble, a patience bar and an order
 * board beside it. The widgets are built on first entry into the tree; until then speaking does
 * nothing, while mood and bubble position are just remembered. Plain speech and orders share one
 * bubble: an order first runs the plain path, then swaps the text for its card. The board hangs
 * under the bubble, so it waits hidden until the new bubble height has settled and _process places
 * it. The raw pointers are views, as the node tree owns the widgets.
 */
#include "stall/shop_customer.hpp"

#include <array>
#include <cmath>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/progress_bar.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/render_context.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"
#include "items/item_icon.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

constexpr eng::Color KREM{1.0f, 0.96f, 0.86f};
constexpr eng::Color COKLAT{0.45f, 0.27f, 0.12f};
constexpr eng::Color TAN{0.93f, 0.84f, 0.68f};
constexpr eng::Color HIJAU{0.3f, 0.7f, 0.32f};
constexpr eng::Color HIJAU_PUCAT{0.78f, 1.0f, 0.78f};

// Nothing on the counter's customer takes a tap: the stall lies under it.
template <class T>
T* tembus(T* c) {
  c->set_mouse_filter(eng::MouseFilter::IGNORE);
  return c;
}

// Auto-translation is off because callers pass finished text: a phrase already run through tr, or
// an item name to print as given.
std::unique_ptr<eng::Label> label(std::string text, int size, eng::Color color) {
  auto l = ShopUI::label(std::move(text), size, color);
  l->set_auto_translate(false);
  tembus(l.get());
  return l;
}

// Handles ASCII only: a string that starts with a multi-byte UTF-8 character comes back unchanged,
// as its bytes lie outside a to z.
std::string huruf_besar_awal(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// Drops the control to the scale dari and springs it back to 1, the BACK curve overshooting a
// little. Without a tree it returns before touching the scale, since no tween could then restore
// full size.
void pop(eng::SceneTree* tree, eng::Control* c, float dari, double lama) {
  if (tree == nullptr) return;
  c->set_scale({dari, dari});
  tree->create_tween(c)
      ->tween_property(c, &eng::Control::scale, &eng::Control::set_scale, eng::Vector2{1.0f, 1.0f}, lama)
      .set_trans(eng::Trans::BACK)
      .set_ease(eng::Ease::OUT);
}

}  // namespace

ShopCustomer::ShopCustomer() : eng::Node2D("ShopCustomer") {}

// The null check keeps a node that leaves and re-enters the tree from growing a second bubble.
void ShopCustomer::_enter_tree() {
  if (_balon == nullptr) _bangun_balon();
}

void ShopCustomer::_bangun_balon() {
  auto balon = ShopUI::panel(KREM, COKLAT, 16, 3, 0);
  // This box replaces the panel's own style so that the margins can differ per side, which the
  // single padding argument can't express.
  eng::StyleBoxFlat gaya = ShopUI::box(KREM, COKLAT, 16, 3, 0);
  gaya.content_margin[int(eng::Side::LEFT)] = 16;
  gaya.content_margin[int(eng::Side::RIGHT)] = 16;
  gaya.content_margin[int(eng::Side::TOP)] = 8;
  gaya.content_margin[int(eng::Side::BOTTOM)] = 10;
  gaya.shadow_color = {0.0f, 0.0f, 0.0f, 0.25f};
  gaya.shadow_size = 6.0f;
  gaya.shadow_offset = {0.0f, 3.0f};
  balon->add_theme_stylebox_override("panel", gaya);
  _balon = tembus(add_child(std::move(balon)));
  _balon->set_position(posisi_balon);
  _balon->set_z_index(1);

  auto* kolom = tembus(_balon->make_child<eng::VBoxContainer>("Kolom"));
  kolom->add_theme_constant_override("separation", 4);
  _nama = kolom->add_child(label("", 15, {0.72f, 0.45f, 0.1f}));

  _teks = tembus(kolom->make_child<eng::RichTextLabel>("Teks"));
  _teks->set_bbcode_enabled(true);
  _teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  _teks->set_fit_content(true);
  // The 32 is the left and right margin of 16 each, so 430 leaves 398 for text. The width is read
  // just once here: set lebar_balon before the node enters the tree, or text and bubble widths
  // drift apart.
  _teks->set_custom_minimum_size({lebar_balon - 32.0f, 0.0f});
  _teks->add_theme_font_size_override("normal_font_size", 19);
  _teks->add_theme_font_size_override("bold_font_size", 19);
  _teks->add_theme_color_override("default_color", ShopUI::TEKS);

  _kartu = tembus(kolom->make_child<eng::VBoxContainer>("KartuPesanan"));
  _kartu->add_theme_constant_override("separation", 6);
  _kartu->hide();

  _bar = tembus(kolom->make_child<eng::ProgressBar>("Sabar"));
  _bar->set_min(0.0);
  _bar->set_max(1.0);
  _bar->set_value(1.0);
  _bar->set_show_percentage(false);
  _bar->set_custom_minimum_size({0.0f, 8.0f});
  _bar->add_theme_stylebox_override("background", ShopUI::box({0.88f, 0.82f, 0.72f}, TAN, 4, 0, 0));
  _bar->add_theme_stylebox_override("fill", ShopUI::box(HIJAU, HIJAU, 4, 0, 0));
  _balon->hide();
}

// Copies nama into the bubble on each call, so a changed name appears with the next speech. It
// also undoes what say_pesanan left behind, by showing the text again and hiding card and board.
void ShopCustomer::say(const std::string& bbcode, bool show_bar) {
  if (_balon == nullptr) return;
  _nama->set_text(nama);
  _teks->set_text(bbcode);
  _teks->show();
  _kartu->hide();
  if (_papan != nullptr) _papan->hide();
  _bar->set_visible(show_bar);
  _balon->show();
  _pop_balon();
  _rapikan_balon();
}

void ShopCustomer::say_pesanan(const std::string& sapa, const std::vector<Pesanan>& items,
                               bool bungkus) {
  if (_balon == nullptr) return;
  // The empty speech sets the name, shows the bar, pops the bubble and hides an old board; the
  // text line is then hidden to make room for the card.
  say("", true);
  _teks->hide();
  for (auto& c : _kartu->children()) c->queue_free();
  // The capital is put on before tr, so tr receives two different strings per phrase: "Saya mau…"
  // alone, "saya mau…" after a form of address. A translation needs both.
  const char* frasa = bungkus ? "saya mau bungkus dong…" : "saya mau makan sini…";
  const std::string baris = sapa.empty() ? tr(huruf_besar_awal(frasa))
                                         : sapa + ", " + tr(frasa);
  _baris = _kartu->add_child(label(baris, 24, ShopUI::TEKS));

  // The tick map points into the old board's cells, so it is emptied together with that board
  // before _sel fills it again.
  if (_papan != nullptr) _papan->queue_free();
  _ceklis.clear();
  auto papan = ShopUI::panel(TAN, COKLAT, 14, 3, 7);
  _papan = tembus(add_child(std::move(papan)));
  _papan->set_z_index(1);
  auto* baris_sel = tembus(_papan->make_child<eng::HBoxContainer>("Sel"));
  baris_sel->add_theme_constant_override("separation", 7);
  // Smaller cells keep a long order about as wide as a short one: 5 cells take 5 * 56 + 4 * 7 =
  // 308, and 6 take 6 * 46 + 5 * 7 = 311, before the board's padding.
  const float sel = items.size() <= 5 ? SEL_BESAR : SEL_KECIL;
  for (const Pesanan& p : items) baris_sel->add_child(_sel(p, sel));

  _kartu->show();
  _rapikan_balon();
  // The bubble takes its new height over the next layout passes.
  _papan->hide();
  // Counted down by _process: the first frame leaves 1, the second reaches 0 and shows the board.
  _papan_tunggu = 2;
}

// Builds one cell, the picture box above a name strip, and registers it in _ceklis under the
// item's id for perbarui_ceklis. The caller has to put the returned cell in the tree, as the map
// keeps bare pointers to its parts.
std::unique_ptr<eng::Control> ShopCustomer::_sel(const Pesanan& p, float sel) {
  auto kolom = std::make_unique<eng::VBoxContainer>("Sel_" + p.id);
  tembus(kolom.get());
  kolom->add_theme_constant_override("separation", 1);

  auto* kotak = tembus(kolom->add_child(ShopUI::panel(KREM, COKLAT, 10, 2, 4)));
  kotak->set_custom_minimum_size({sel, sel});
  const float sisi = sel - 8.0f;
  auto* area = tembus(kotak->make_child<eng::Control>("Gambar"));
  area->set_custom_minimum_size({sisi, sisi});
  auto* ikon = tembus(area->make_child<ItemIcon>());
  ikon->set_item_id(p.id);
  ikon->set_position({0.0f, 0.0f});
  ikon->set_size({sisi, sisi});

  auto* tanda = tembus(area->add_child(ShopUI::panel(HIJAU, eng::Canvas::WHITE, 12, 2, 0)));
  tanda->set_custom_minimum_size({24.0f, 24.0f});
  // The badge overhangs the picture's top right corner: with sisi 48 it spans 34 to 58 across and
  // starts 10 above.
  tanda->set_position({sisi - 14.0f, -10.0f});
  tanda->set_size({24.0f, 24.0f});
  // Half of 24, so the pop grows from the badge's middle instead of its corner.
  tanda->set_pivot_offset({12.0f, 12.0f});
  auto* centang = tanda->add_child(label("✓", 14, eng::Canvas::WHITE));
  centang->set_horizontal_alignment(eng::HAlign::CENTER);
  centang->set_vertical_alignment(eng::VAlign::CENTER);
  tanda->hide();

  if (p.jumlah > 1) {
    auto* kali = area->add_child(label(eng::formatv("×%d", p.jumlah), 16, {0.9f, 0.3f, 0.1f}));
    const eng::Vector2 ukuran = kali->get_combined_minimum_size();
    kali->set_position({sisi - ukuran.x, sisi - ukuran.y});
  }

  auto* jalur = tembus(kolom->make_child<eng::Control>("Nama"));
  jalur->set_custom_minimum_size({sel, 17.0f});
  jalur->set_clip_contents(true);
  auto* nama_sel = jalur->add_child(label(p.nama, 12, ShopUI::TEKS));
  const float lebar = nama_sel->get_combined_minimum_size().x;
  // Names that fit with 2 to spare are centred: in a 56 cell a width of 54 starts at 1, while 55
  // scrolls.
  if (lebar + 2.0f <= sel) {
    nama_sel->set_position({(sel - lebar) / 2.0f, 0.0f});
  } else if (tree() != nullptr) {
    // A long name runs through the strip from right to left, again and again.
    nama_sel->set_position({sel, 0.0f});
    eng::Tween* tw = tree()->create_tween(nama_sel);
    tw->set_loops(0);
    // Dividing the distance by 32 gives long and short names the same speed: a name 104 wide in a
    // 56 cell travels 160 in 5 seconds.
    tw->tween_property(static_cast<eng::Control*>(nama_sel), &eng::Control::position, &eng::Control::set_position,
                       eng::Vector2{-lebar, 0.0f}, (sel + lebar) / 32.0)
        .from(eng::Vector2{sel, 0.0f});
  }

  // A count of zero or less still needs one portion; otherwise the cell would be ticked with an
  // empty tray.
  _ceklis[p.id] = Cek{kotak, tanda, std::max(1, p.jumlah), false};
  return kolom;
}

// Recounts the tray from scratch, so a tick also goes away when a portion is taken back. With two
// wanted, one entry leaves the cell plain, a second ticks it, and dropping to one clears it.
void ShopCustomer::perbarui_ceklis(const std::vector<std::string>& isi) {
  for (auto& [id, cek] : _ceklis) {
    if (id.rfind("minuman_", 0) == 0) continue;  // drinks never sit on the tray
    if (cek.kotak == nullptr || cek.tanda == nullptr) continue;
    const auto ada = std::count(isi.begin(), isi.end(), id);
    const bool ok = ada >= cek.perlu;
    cek.kotak->set_modulate(ok ? HIJAU_PUCAT : eng::Canvas::WHITE);
    // The badge is touched only on a change; without this the pop would restart on each call while
    // the cell stays ticked.
    if (ok == cek.ok) continue;
    cek.ok = ok;
    cek.tanda->set_visible(ok);
    if (ok) pop(tree(), cek.tanda, 0.3f, 0.18);
  }
}

// The limits are strict: exactly 0.25 is already orange and exactly 0.5 is green.
eng::Color ShopCustomer::warna_sabar(double ratio) {
  if (ratio < 0.25) return ShopUI::MERAH;
  if (ratio < 0.5) return ShopUI::ORANYE;
  return HIJAU;
}

void ShopCustomer::set_patience(double ratio) {
  if (_bar == nullptr) return;
  _bar->set_value(ratio);
  const eng::Color c = warna_sabar(ratio);
  _bar->add_theme_stylebox_override("fill", ShopUI::box(c, c, 4, 0, 0));
}

// Each call with MARAH restarts the shake, even if the customer was angry already. Another mood
// lets a running shake finish.
void ShopCustomer::set_mood(Mood m) {
  _mood = m;
  if (m == Mood::MARAH) _getar = LAMA_GETAR;
}

void ShopCustomer::hide_bubble() {
  if (_balon != nullptr) _balon->hide();
  if (_papan != nullptr) _papan->hide();
  // Cancels a board still waiting for its place, so the countdown can't bring it up later.
  _papan_tunggu = 0;
}

void ShopCustomer::pindah_balon(eng::Vector2 posisi, bool ekor) {
  posisi_balon = posisi;
  _ekor = ekor;
  if (_balon == nullptr) return;
  _rapikan_balon();
  // Only a visible board is moved here; one still waiting takes the new position when _process
  // places it.
  if (_papan != nullptr && _papan->is_visible()) _papan->set_position(posisi_balon + eng::Vector2{0.0f, _balon->size().y + 6.0f});
}

// A board still counting down counts as shown, so the tail doesn't flash during the frames before
// it appears.
bool ShopCustomer::ekor_tampil() const {
  return _ekor && _balon != nullptr && _balon->is_visible() &&
         !(_papan != nullptr && (_papan->is_visible() || _papan_tunggu > 0));
}

void ShopCustomer::_pop_balon() {
  _balon->set_pivot_offset({40.0f, 100.0f});
  pop(tree(), _balon, 0.9f, 0.15);
}

// The height of 0 asks for the smallest bubble that holds its content, so it can shrink again
// after a longer speech.
void ShopCustomer::_rapikan_balon() {
  _balon->set_position(posisi_balon);
  _balon->set_size({lebar_balon, 0.0f});
}

void ShopCustomer::_process(double delta) {
  _waktu += delta;
  if (_getar > 0.0) _getar -= delta;
  _geser_x = _getar > 0.0 ? static_cast<float>(eng::randf_range(-4.0, 4.0)) : 0.0f;
  // The countdown runs even if the bubble has been hidden, but the board is then not shown. The
  // test order matters: _balon is reached only after say_pesanan set the counter, which needs a
  // built bubble.
  if (_papan_tunggu > 0 && --_papan_tunggu == 0 && _papan != nullptr && _balon->is_visible()) {
    _rapikan_balon();
    _papan->set_position(posisi_balon + eng::Vector2{0.0f, _balon->size().y + 6.0f});
    _papan->show();
  }
}

void ShopCustomer::_draw(eng::Canvas& canvas) {
  // A slow bob of 2 up and down, one round taking about 2.9 seconds (2 pi / 2.2), plus the
  // sideways shake.
  const eng::Vector2 goyang{_geser_x, static_cast<float>(std::sin(2.2 * _waktu) * 2.0)};
  canvas.push_transform(eng::Transform2D::from(goyang, 0.0f, {1.0f, 1.0f}));
  const eng::Texture* potret = nullptr;
  if (!gambar.empty()) {
    eng::Viewport* vp = viewport();
    if (vp != nullptr && vp->render_context() != nullptr) potret = vp->render_context()->load_texture(gambar);
  }
  if (potret != nullptr) {
    eng::Vector2 ukuran = potret->size();
    // Scales both sides alike: a 400 by 600 picture with tinggi_gambar 300 becomes 200 by 300. It
    // is then drawn with its bottom centre on the origin.
    if (tinggi_gambar > 0.0f && ukuran.y > 0.0f) ukuran = ukuran * (tinggi_gambar / ukuran.y);
    canvas.draw_texture_rect(*potret, eng::Rect2(-ukuran.x / 2.0f, -ukuran.y, ukuran.x, ukuran.y));
  } else {
    _gambar_sosok(canvas);
  }
  canvas.pop_transform();
  // Drawn after the transform is popped, so the tail stays with the bubble while the figure sways.
  if (ekor_tampil()) _gambar_ekor(canvas);
}

// Paints back to front around the origin at the bottom centre, y growing downwards. The torso's
// top at -172 meets the chin, as the head is centred at -232 with radius 60.
void ShopCustomer::_gambar_sosok(eng::Canvas& canvas) const {
  const eng::Color garis = _baju.darkened(0.45f);
  // Shoulders and torso, rounded at the top.
  eng::StyleBoxFlat badan;
  badan.bg_color = _baju;
  badan.border_color = garis;
  badan.set_border_width_all(2);
  badan.corner_radius[int(eng::Corner::TOP_LEFT)] = 70;
  badan.corner_radius[int(eng::Corner::TOP_RIGHT)] = 70;
  canvas.draw_style_box(badan, eng::Rect2(-125.0f, -172.0f, 250.0f, 172.0f));
  const std::array<eng::Vector2, 3> leher{eng::Vector2{-30, -170}, eng::Vector2{30, -170},
                                          eng::Vector2{0, -118}};
  canvas.draw_colored_polygon(leher, _kulit.darkened(0.12f));
  canvas.draw_line({0, -118}, {0, 0}, garis, 2.0f);

  const eng::Vector2 kepala{0.0f, -232.0f};
  for (float s : {-1.0f, 1.0f}) {
    // Drawn before the head, which covers the inner part and leaves 9 of each ear sticking out (57
    // + 12 - 60).
    canvas.draw_circle(kepala + eng::Vector2{s * 57.0f, 4.0f}, 12.0f, _kulit.darkened(0.08f));
  }
  canvas.draw_circle(kepala, 60.0f, _kulit.darkened(0.35f));
  canvas.draw_circle(kepala, 58.0f, _kulit);
  // Short dark hair over the top of the head.
  std::vector<eng::Vector2> rambut;
  for (int i = 0; i <= 16; ++i) {
    // Angles from pi to 2 pi have a negative sine, which is the upper half here, so the 17 points
    // run over the crown from left to right.
    const float a = static_cast<float>(M_PI) * (1.0f + static_cast<float>(i) / 16.0f);
    rambut.push_back(kepala + eng::Vector2{std::cos(a) * 61.0f, std::sin(a) * 61.0f + 2.0f});
  }
  // Right before left continues the outline's direction; swapped, the polygon would cross itself.
  rambut.push_back(kepala + eng::Vector2{40.0f, -18.0f});
  rambut.push_back(kepala + eng::Vector2{-40.0f, -18.0f});
  canvas.draw_colored_polygon(rambut, {0.18f, 0.12f, 0.09f});

  const eng::Color wajah{0.25f, 0.15f, 0.1f};
  const bool marah = _mood == Mood::MARAH;
  const bool senang = _mood == Mood::SENANG;
  for (float s : {-1.0f, 1.0f}) {
    // s mirrors the face: for s = 1 the eye is at x 21, its brow running from 33 outside to 13
    // inside.
    const eng::Vector2 mata = kepala + eng::Vector2{s * 21.0f, -2.0f};
    // Brows: the inner ends drop when angry.
    canvas.draw_line(mata + eng::Vector2{s * 12.0f, -18.0f}, mata + eng::Vector2{-s * 8.0f, marah ? -10.0f : -18.0f},
                     wajah, 4.0f, true);
    if (senang) {
      canvas.draw_arc(mata + eng::Vector2{0, 4}, 8.0f, static_cast<float>(M_PI), static_cast<float>(2 * M_PI), 8,
                      wajah, 3.0f, true);
      canvas.draw_circle(mata + eng::Vector2{s * 8.0f, 18.0f}, 8.0f, {1.0f, 0.55f, 0.6f, 0.55f});
    } else {
      canvas.draw_circle(mata, 5.0f, wajah);
    }
  }
  const eng::Vector2 mulut = kepala + eng::Vector2{0.0f, 28.0f};
  if (senang) {
    // The arc below its centre makes a smile; the angry mouth uses the upper half and turns down.
    canvas.draw_arc(mulut + eng::Vector2{0, -8}, 14.0f, 0.3f, static_cast<float>(M_PI) - 0.3f, 10, wajah, 3.5f, true);
  } else if (marah) {
    canvas.draw_arc(mulut + eng::Vector2{0, 10}, 13.0f, static_cast<float>(M_PI) + 0.4f,
                    static_cast<float>(2 * M_PI) - 0.4f, 10, wajah, 3.5f, true);
  } else {
    canvas.draw_line(mulut + eng::Vector2{-11, 0}, mulut + eng::Vector2{11, 0}, wajah, 3.5f, true);
  }
  if (marah) {
    // The anger mark: four chevrons pointing out along the diagonals.
    const eng::Vector2 tanda = kepala + eng::Vector2{52.0f, -58.0f};
    const eng::Color merah{0.9f, 0.15f, 0.1f};
    for (float sx : {-1.0f, 1.0f}) {
      for (float sy : {-1.0f, 1.0f}) {
        const eng::Vector2 ujung = tanda + eng::Vector2{sx * 10.0f, sy * 10.0f};
        canvas.draw_line(ujung - eng::Vector2{sx * 7.0f, 0}, ujung, merah, 3.5f, true);
        canvas.draw_line(ujung - eng::Vector2{0, sy * 7.0f}, ujung, merah, 3.5f, true);
      }
    }
  }
}

void ShopCustomer::_gambar_ekor(eng::Canvas& canvas) const {
  // Starts 3 above the bubble's lower edge, the border's width, so the two overlap without a gap.
  // _balon must exist, which ekor_tampil has checked.
  const eng::Vector2 kiri = _balon->position() + eng::Vector2{0.0f, _balon->size().y - 3.0f};
  const std::array<eng::Vector2, 3> ekor{kiri + eng::Vector2{150, 0}, kiri + eng::Vector2{190, 0},
                                         kiri + eng::Vector2{205, 29}};
  canvas.draw_colored_polygon(ekor, KREM);
  canvas.draw_line(ekor[1], ekor[2], COKLAT, 3.0f, true);
  canvas.draw_line(ekor[2], ekor[0], COKLAT, 3.0f, true);
}

}  // namespace padaro
