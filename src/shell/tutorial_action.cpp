/*
 * Runs a one-time tutorial of four cards over the status HUD, dimming the screen around the piece
 * the current card speaks of. `mainkan` puts the control into a layer of its own, takes control
 * from the player and waits for `selesai`, which `lanjut` emits after the last card. Meanwhile
 * `_process` looks up the target's rectangle every frame and stores it in `_sorot`, from which
 * `_draw` paints. `_langkah` selects both the card's text and the target, so the two cannot drift
 * apart.
 */
#include "shell/tutorial_action.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "hud/status_hud.hpp"
#include "widgets/shop_ui.hpp"
#include "world/player.hpp"

namespace padaro {

using eng::Color;
using eng::Rect2;
using eng::Vector2;

namespace {

constexpr Color EMAS{1.0f, 0.8f, 0.2f};
// Thin enough that the spotlighted piece stays readable through it.
constexpr Color KUNING_TIPIS{1.0f, 0.93f, 0.4f, 0.14f};

// Shown on screen: visible itself and every layer above it visible too.
bool tampak(const eng::Control* c) {
  // Null counts as not shown, so callers can pass the result of a lookup untested.
  if (!c || !c->is_visible_in_tree()) return false;
  for (const eng::Node* n = c->parent(); n; n = n->parent()) {
    if (const auto* l = dynamic_cast<const eng::CanvasLayer*>(n); l && !l->is_visible()) return false;
  }
  return true;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. Its texts are untranslated; `_tampilkan_langkah` translates them when a card is shown.
const std::array<TutorialAction::Langkah, 4>& TutorialAction::LANGKAH() {
  static const std::array<Langkah, 4> langkah{{
      {"Waktu di game ini",
       "Di sini tidak ada jam 24 jam. Satu hari dibagi jadi 3 fase: Pagi, Siang, dan Malam. Fase yang sedang "
       "berjalan tertulis di sini.",
       Sasaran::PIL},
      {"Energi = Action",
       "Tiap fase kamu punya jatah ACTION, yaitu kotak hijau di bawah jam (3 per fase). Mancing, kerja, belajar, "
       "dan buka warung memakai action. Buka warung memakai 1 action di fase itu.",
       Sasaran::ACTION},
      {"Kalau action habis",
       "Begitu action habis, fase otomatis berganti (Pagi, Siang, lalu Malam) dan action terisi lagi. Di Malam, "
       "kalau action sudah habis, saatnya tidur di kasur Rumah Kamu. Besoknya hari baru dimulai.",
       Sasaran::ACTION},
      {"Mau lebih cepat?",
       "Tombol \"Lewati fase\" melewati satu fase tanpa memakai action (tidak bisa melewati hari: harus tidur). "
       "Capek? Vitamin dari Dokter Tirto memulihkan 1 action.",
       Sasaran::LEWATI},
  }};
  return langkah;
}

eng::Task<> TutorialAction::mainkan(eng::SceneTree& tree) {
  if (GameFlags::has(FLAG) || is_open() || !tree.root()) co_return;
  auto layer = std::make_unique<eng::CanvasLayer>("TutorialAction");
  layer->set_layer(LAYER);
  // The reference is taken before the layer is moved into the tree, while the layer is still at
  // hand.
  eng::NodeRef<TutorialAction> ref = layer->add_child(std::make_unique<TutorialAction>());
  // Control back and the layer gone however this ends; the flag only when the cards were read.
  struct Pulihkan {
    eng::NodeRef<eng::CanvasLayer> layer;
    eng::NodeRef<Player> player;
    // Both references are tested because the player or the layer may be gone by the time the
    // coroutine ends.
    ~Pulihkan() {
      if (player) player->can_control = true;
      if (layer) layer->queue_free();
    }
  } pulihkan;
  pulihkan.layer = tree.root()->add_child(std::move(layer));
  // Without a player in the group this is null, and the cards are shown all the same.
  pulihkan.player = dynamic_cast<Player*>(tree.get_first_node_in_group(Player::GROUP));
  if (pulihkan.player) pulihkan.player->can_control = false;
  if (!ref) co_return;
  // If the coroutine is dropped during this wait, the destructor above still runs but the next
  // line does not, so the cards can come up again another time.
  co_await ref->selesai.wait();
  GameFlags::set_flag(FLAG);
}

StatusHud* TutorialAction::cari_status(eng::SceneTree& tree) {
  // A member of the group may be the status HUD itself or only contain it, so both are tried; the
  // first one found wins.
  for (eng::Node* n : tree.get_nodes_in_group("hud")) {
    if (auto* s = dynamic_cast<StatusHud*>(n)) return s;
    std::vector<StatusHud*> di_dalam = n->find_descendants<StatusHud>();
    if (!di_dalam.empty()) return di_dalam.front();
  }
  return nullptr;
}

std::optional<Rect2> TutorialAction::rect_sasaran(eng::SceneTree& tree, Sasaran s) {
  StatusHud* status = cari_status(tree);
  if (!tampak(status)) return std::nullopt;
  // The skip button is the default, and the next two lines replace it for the other targets.
  const eng::Control* c = status->tombol_lewati();
  if (s == Sasaran::PIL) c = status->pill();
  if (s == Sasaran::ACTION) c = status->baris_action();
  // The HUD can be visible while this one piece is hidden, so the piece is tested on its own. No
  // rectangle means the whole screen is dimmed.
  if (!tampak(c)) return std::nullopt;
  return c->get_screen_rect();
}

TutorialAction::TutorialAction() : eng::Control("TutorialAction") {}

void TutorialAction::_enter_tree() {
  eng::Control::_enter_tree();
  instance = this;
}

void TutorialAction::_exit_tree() {
  // Only the registered control clears the entry, so one that leaves late does not erase another
  // that has entered since.
  if (instance.get() == this) instance.reset();
  eng::Control::_exit_tree();
}

void TutorialAction::_ready() {
  set_process(true);
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // Every press is taken: the spotlighted piece only shows, the card's button alone works.
  set_mouse_filter(eng::MouseFilter::STOP);
  set_press_guard(ShopUI::JEDA_KETUK);

  auto kartu = ShopUI::panel(ShopUI::KREM, ShopUI::ORANYE, 16, 3, 14);
  kartu->set_name("Kartu");
  kartu->set_custom_minimum_size({LEBAR_KARTU, 0});
  auto h = std::make_unique<eng::HBoxContainer>("Isi");
  h->add_theme_constant_override("separation", 14);
  auto v = std::make_unique<eng::VBoxContainer>("Teks");
  v->add_theme_constant_override("separation", 6);
  v->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  auto judul = ShopUI::label_tetap("", 22, ShopUI::KAYU);
  judul->set_name("Judul");
  _judul = v->add_child(std::move(judul));
  auto teks = ShopUI::label_tetap("", 17, ShopUI::TEKS);
  teks->set_name("Isi");
  teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  teks->set_custom_minimum_size({LEBAR_TEKS, 0});
  _teks = v->add_child(std::move(teks));
  h->add_child(std::move(v));
  auto tombol = ShopUI::button("", ShopUI::HIJAU, 20, {150, 52});
  tombol->set_name("Tombol");
  tombol->set_auto_translate(false);
  tombol->set_size_flags_vertical(SIZE_SHRINK_END);
  tombol->pressed.connect(*this, [this] { lanjut(); });
  _tombol = h->add_child(std::move(tombol));
  kartu->add_child(std::move(h));
  _kartu = add_child(std::move(kartu));
  // Comes after the title, text, button and card pointers are set, since it writes through the
  // first three without testing them.
  _tampilkan_langkah();
  if (eng::SceneTree* t = tree()) {
    t->screen_resized.connect(*this, [this](Vector2) { _tempatkan_kartu(); });
  }
}

void TutorialAction::_tampilkan_langkah() {
  const Langkah& l = LANGKAH()[static_cast<size_t>(_langkah)];
  const int jumlah = static_cast<int>(LANGKAH().size());
  // Steps count from 0 but are shown from 1: the first card reads "1/4" before its title.
  _judul->set_text(trf("%d/%d  %s", _langkah + 1, jumlah, tr(l.judul)));
  _teks->set_text(tr(l.teks));
  // On the last card `_langkah` is 3, so 3 + 1 < 4 fails and the button says "Mengerti".
  _tombol->set_text(_langkah + 1 < jumlah ? tr("Lanjut") : tr("Mengerti"));
  _tempatkan_kartu();
}

void TutorialAction::_tempatkan_kartu() {
  if (!_kartu || !tree()) return;
  const Vector2 layar = eng::Gui::of(*tree()).screen_size();
  // The size is set first because the position is derived from it: a card 700 px wide on a 1280 px
  // screen starts at x = 290.
  _kartu->set_size(_kartu->get_combined_minimum_size());
  const Vector2 ukuran = _kartu->size();
  _kartu->set_position({std::round((layar.x - ukuran.x) / 2), layar.y - JARAK_BAWAH - ukuran.y});
}

void TutorialAction::lanjut() {
  // The layer is freed some time after the signal, so another press could still arrive; `selesai`
  // is emitted only once.
  if (_selesai) return;
  if (_langkah + 1 < static_cast<int>(LANGKAH().size())) {
    ++_langkah;
    _tampilkan_langkah();
    return;
  }
  _selesai = true;
  selesai.emit();
}

void TutorialAction::_process(double delta) {
  _waktu += delta;
  eng::SceneTree* t = tree();
  // Looked up anew each frame, so the spotlight follows a HUD that moves and goes out when its
  // target is hidden.
  _sorot = t ? rect_sasaran(*t, LANGKAH()[static_cast<size_t>(_langkah)].sasaran) : std::nullopt;
  // The card's wrapped text settles its height after a layout pass.
  _tempatkan_kartu();
}

void TutorialAction::_draw(eng::Canvas& c) {
  const Color gelap{0, 0, 0, GELAP};
  const Vector2 layar = size();
  if (!_sorot) {
    c.draw_rect({{0, 0}, layar}, gelap);
    return;
  }
  // The margin swings between 4 and 10 px, about once a second.
  const float tepi = 7.0f + 3.0f * static_cast<float>(std::sin(6.0 * _waktu));
  // The margin is added on each side: with 7 px, a target at {100, 50} of size {80, 30} gives a
  // frame at {93, 43} of size {94, 44}.
  const Rect2 r{_sorot->position - Vector2{tepi, tepi}, _sorot->size + Vector2{2 * tepi, 2 * tepi}};
  // Clamping to the screen keeps the bands from getting a negative size when the target lies
  // partly or wholly outside.
  const float x0 = std::clamp(r.position.x, 0.0f, layar.x), x1 = std::clamp(r.position.x + r.size.x, 0.0f, layar.x);
  const float y0 = std::clamp(r.position.y, 0.0f, layar.y), y1 = std::clamp(r.position.y + r.size.y, 0.0f, layar.y);
  // The dim in four bands around the spotlight.
  if (y0 > 0) c.draw_rect({{0, 0}, {layar.x, y0}}, gelap);
  if (y1 < layar.y) c.draw_rect({{0, y1}, {layar.x, layar.y - y1}}, gelap);
  // The side bands span only y0 to y1. If they ran the full height they would overlap the upper
  // and lower bands, and the translucent dim would be darker in the corners.
  if (x0 > 0 && y1 > y0) c.draw_rect({{0, y0}, {x0, y1 - y0}}, gelap);
  if (x1 < layar.x && y1 > y0) c.draw_rect({{x1, y0}, {layar.x - x1, y1 - y0}}, gelap);
  eng::StyleBoxFlat bingkai;
  bingkai.bg_color = KUNING_TIPIS;
  bingkai.border_color = EMAS;
  bingkai.set_border_width_all(4);
  bingkai.set_corner_radius_all(14);
  // Drawn with the unclamped rectangle, so at a screen edge the frame runs off the screen instead
  // of being squeezed along it.
  c.draw_style_box(bingkai, r);
}

}  // namespace padaro
