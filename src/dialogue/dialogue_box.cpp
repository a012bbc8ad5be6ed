/*
 * Plays one conversation as a coroutine over widgets built once in the constructor. start() walks
 * the entries and suspends on two private signals: _lanjut, raised when a line is fully shown or
 * the player moves on, and _dipilih, raised with the index of a choice. _process, advance(),
 * _input and the choice buttons lead to these signals, and _keadaan decides which of them may act.
 * A line usually goes from KETIK through DIAM to TUNGGU, or to PILIH when choices follow. The
 * state changes before a signal is raised and before the coroutine waits, so keep that order in
 * new steps.
 */
#include "dialogue/dialogue_box.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/teks.hpp"
#include "villagers/npc.hpp"
#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/panel_container.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/texture_rect.hpp"
#include "engine/theme.hpp"
#include "engine/tween.hpp"
#include "engine/utf8_text.hpp"
#include "hud/emote_bubble.hpp"
#include "settings/audio_settings.hpp"
#include "villagers/npc_data.hpp"
#include "weather/confetti_fx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color PANEL_ISI{0.16f, 0.11f, 0.07f, 0.93f};
// The panel, portrait, name plate and choices are all placed from this height, so changing it
// moves them together.
constexpr float PANEL_TINGGI = 200;
constexpr float TEPI = 24;
constexpr Vector2 BUSTUP_UKURAN{384, 480};
constexpr float BUSTUP_GESER = 24;  // the portrait slides in from this far left
constexpr double BUSTUP_MASUK = 0.18;
constexpr double BUSTUP_KELUAR = 0.12;
constexpr double FLASH_DURASI = 0.35;
constexpr double EMOTE_DURASI = 2.0;

// Names take lower-case ASCII letters and underscores; digits count only in arguments. A line that
// begins with "<3" is therefore plain text, not a tag.
bool huruf_tag(char c, bool arg) {
  return (c >= 'a' && c <= 'z') || c == '_' || (arg && c >= '0' && c <= '9');
}

bool spasi(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// The widgets are built here rather than on entering the tree, so the other methods can use the
// widget pointers without null checks.
DialogueBox::DialogueBox(std::string name) : eng::CanvasLayer(std::move(name)) {
  set_layer(LAYER);
  _bangun();
}

void DialogueBox::_bangun() {
  auto layar = std::make_unique<Control>("Layar");
  layar->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  // The full-screen layer ignores the mouse, so presses beside the panel can reach what lies under
  // it.
  layar->set_mouse_filter(MouseFilter::IGNORE);
  _layar = add_child(std::move(layar));

  // Drawn first so the panel covers the portrait's lower part.
  auto bustup = std::make_unique<TextureRect>("Bustup");
  bustup->set_expand_mode(ExpandMode::IGNORE_SIZE);
  bustup->set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
  bustup->set_mouse_filter(MouseFilter::IGNORE);
  bustup->set_anchors_preset(LayoutPreset::BOTTOM_LEFT);
  // Measured from the bottom of the screen, the portrait runs from -590 to -110. The panel's top
  // edge is at -216, so the lowest 106 px of the portrait are behind it.
  bustup->set_offsets(0, -PANEL_TINGGI - BUSTUP_UKURAN.y + 90, BUSTUP_UKURAN.x, -PANEL_TINGGI + 90);
  bustup->hide();
  _bustup = _layar->add_child(std::move(bustup));

  auto root = std::make_unique<PanelContainer>("Root");
  StyleBoxFlat gaya = ShopUI::box(PANEL_ISI, ShopUI::KAYU, 18, 3, 20);
  gaya.content_margin[int(Side::TOP)] = 30;  // room under the name plate
  root->add_theme_stylebox_override("panel", gaya);
  root->set_anchors_preset(LayoutPreset::BOTTOM_WIDE);
  root->set_offsets(TEPI, -PANEL_TINGGI - 16, -TEPI, -16);
  // Only the press counts, not the release or a drag, so one tap makes one step.
  root->gui_input.connect(*this, [this](const InputEvent& event) {
    auto p = Control::primary_pointer(event);
    if (!p || p->kind != Control::Pointer::PRESS) return;
    _root->accept_event();
    advance();
  });
  root->hide();
  _root = _layar->add_child(std::move(root));

  auto teks = std::make_unique<RichTextLabel>("Text");
  teks->set_auto_translate(false);  // translated and filled before it is set
  teks->set_autowrap_mode(AutowrapMode::WORD);
  teks->add_theme_color_override("default_color", Color(1, 1, 1));
  teks->add_theme_constant_override("line_separation", 4);
  _teks = _root->add_child(std::move(teks));
  // The plate sits on the panel's top edge, left, clear of the portrait's face.
  auto tag = ShopUI::panel(ShopUI::ORANYE, ShopUI::KAYU, 12, 3, 8);
  tag->set_name("NameTag");
  // Grows upward from its bottom edge, which sits 16 px inside the panel.
  tag->set_anchors_preset(LayoutPreset::BOTTOM_LEFT);
  tag->set_v_grow_direction(GrowDirection::BEGIN);
  tag->set_offsets(TEPI + 24, -PANEL_TINGGI, TEPI + 24, -PANEL_TINGGI);
  auto nama = ShopUI::label("", 22, ShopUI::warna_teks(ShopUI::ORANYE));
  nama->set_name("Name");
  nama->set_auto_translate(false);
  _nama = tag->add_child(std::move(nama));
  tag->hide();
  _name_tag = _layar->add_child(std::move(tag));

  auto hint = std::make_unique<Label>("NextHint");
  hint->set_text("▼");
  hint->set_auto_translate(false);
  hint->add_theme_font_size_override("font_size", 22);
  hint->add_theme_color_override("font_color", ShopUI::KUNING);
  hint->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
  hint->set_offsets(-TEPI - 44, -16 - 40, -TEPI - 16, -16 - 8);
  hint->hide();
  _hint = _layar->add_child(std::move(hint));

  auto pilihan = std::make_unique<VBoxContainer>("Choices");
  pilihan->add_theme_constant_override("separation", 10);
  pilihan->set_alignment(BoxAlignment::END);
  pilihan->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
  pilihan->set_h_grow_direction(GrowDirection::BEGIN);
  pilihan->set_v_grow_direction(GrowDirection::BEGIN);
  // Top and bottom are both -240, which is 24 px above the panel: the list starts with no height
  // and grows upward as buttons are added.
  pilihan->set_offsets(-TEPI - 600, -PANEL_TINGGI - 16 - 24, -TEPI, -PANEL_TINGGI - 16 - 24);
  pilihan->hide();
  // Choices show under the finger that tapped the line on.
  pilihan->set_press_guard(ShopUI::JEDA_KETUK);
  _pilihan = _layar->add_child(std::move(pilihan));
}

// These two are defined here because turning the stored pointers into Control* needs the full
// PanelContainer and Label types, which the header only forward-declares.
eng::Control* DialogueBox::name_tag() const { return _name_tag; }
eng::Control* DialogueBox::next_hint() const { return _hint; }

void DialogueBox::_enter_tree() {
  instance = this;
  pasang_tema();
}

void DialogueBox::_exit_tree() {
  // Clears the shared reference only if it still names this box, so an old box that leaves after a
  // new one has entered does not unregister the new one.
  if (instance.get() == this) instance.reset();
}

// The look is stored under the variation's own name in the shared default theme, so other buttons
// keep theirs. The buttons made in _tanya pick it up by that name.
void DialogueBox::pasang_tema() {
  Theme& t = Theme::get_default();
  t.set_type_variation(VARIASI_PILIHAN, "Button");
  struct Gaya {
    const char* nama;
    Color isi;
    Color tepi;
  };
  const Gaya gaya[] = {
      {"normal", ShopUI::KREM, ShopUI::KAYU},
      {"focus", ShopUI::KREM, ShopUI::KAYU},
      {"hover", ShopUI::KUNING.lightened(0.55f), ShopUI::ORANYE},
      {"pressed", ShopUI::KUNING, ShopUI::KAYU},
      {"hover_pressed", ShopUI::KUNING, ShopUI::KAYU},
      {"disabled", ShopUI::NONAKTIF_ISI, ShopUI::NONAKTIF_TEPI},
  };
  for (const Gaya& g : gaya) {
    StyleBoxFlat s = ShopUI::box(g.isi, g.tepi, 14, 3, 12);
    s.content_margin[int(Side::LEFT)] = 20;
    s.shadow_size = 3;
    s.shadow_offset = {0, 3};
    s.shadow_color = Color(0, 0, 0, 0.25f);
    t.set_stylebox(VARIASI_PILIHAN, g.nama, s);
  }
  // One text colour serves all the enabled states, so only the box behind the words changes on
  // hover or press.
  for (const char* nama : {"font_color", "font_hover_color", "font_pressed_color",
                           "font_focus_color", "font_hover_pressed_color"}) {
    t.set_color(VARIASI_PILIHAN, nama, ShopUI::TEKS);
  }
  t.set_color(VARIASI_PILIHAN, "font_disabled_color", ShopUI::NONAKTIF_TEKS);
  t.set_font_size(VARIASI_PILIHAN, "font_size", 22);
}

// --- Playing -------------------------------------------------------------------------------

eng::Task<> DialogueBox::start(std::optional<DialogueData> data, std::string default_speaker) {
  // Both parameters are taken by value and live in the coroutine frame, so the entry pointer and
  // choice reference used below stay valid across each wait. This early return must come before
  // the guard exists: a refused call would otherwise close the dialogue that is already playing.
  if (is_open || !data) co_return;
  // Closes the box when this dialogue is dropped half-way (its caller was freed), so that the
  // player is never left frozen under a dialogue nobody plays on.
  struct Penutup {
    eng::NodeRef<DialogueBox> box;
    ~Penutup() {
      if (box && box->is_open) box->_tutup();
    }
  } penutup{this};
  is_open = true;
  _keadaan = Keadaan::DIAM;
  _root->show();
  started.emit();
  // Cleared so that a dialogue ending without an action does not leave the previous one's word for
  // the caller.
  last_action.clear();

  std::string id = data->start_id;
  while (!id.empty()) {
    // Actions are recognised before any entry lookup: "@buka" stores "buka" and ends the dialogue.
    if (id.front() == '@') {
      last_action = id.substr(1);
      break;
    }
    const DialogueEntry* entry = data->get_entry(id);
    if (!entry) {
      // A jump to an unknown id leads to the normal end: the box closes and the caller resumes.
      log::warn("Dialog", formatv("entry '%s' tidak ditemukan", id));
      break;
    }
    const std::string speaker = entry->speaker.empty() ? default_speaker : entry->speaker;
    _tampilkan_pembicara(speaker);
    speaker_berubah.emit(speaker, entry->lines.empty() ? std::string() : entry->lines.front());
    _perbarui_bustup(speaker);

    // An entry without lines still plays one empty line. If it has no choices either, it waits for
    // a tap, so entries that point at each other in a ring cannot spin without the player.
    const size_t baris = std::max<size_t>(entry->lines.size(), 1);
    for (size_t i = 0; i < baris; ++i) {
      _mulai_baris(i < entry->lines.size() ? entry->lines[i] : std::string());
      // Waits only if typing has really begun. For an empty or instant line _mulai_baris leaves
      // DIAM, in which nothing raises _lanjut, so an unconditional wait would never end.
      if (_keadaan == Keadaan::KETIK) co_await _lanjut.wait();
      // Choices follow the last line without another tap. An entry with two lines and choices
      // waits for one only after the first line.
      if (i + 1 == baris && !entry->choices.empty()) break;
      _hint->show();
      _keadaan = Keadaan::TUNGGU;
      co_await _lanjut.wait();
      _hint->hide();
    }

    if (entry->choices.empty()) {
      id = entry->next_id;
      continue;
    }
    _tanya(entry->choices);
    const int index = co_await _dipilih.wait();
    // The index needs no check here: _pilih has tested it against the count, and there is one
    // button per choice.
    const DialogueChoice& choice = entry->choices[size_t(index)];
    choice_made.emit(entry->id, index, choice.text);
    id = choice.next_id;
  }

  // Ended normally: a listener of `finished` may open the next dialogue at once, which the
  // guard must not take for this one still being open.
  penutup.box.reset();
  _tutup();
}

// Shared by the normal end and by the guard in start(). Clearing _bustup_path makes the next
// dialogue slide its portrait in even for the same villager. The state and is_open are reset
// before finished is emitted, so a listener can start another dialogue from inside the signal;
// anything added after the emit could disturb that new dialogue. last_action is kept for the
// caller.
void DialogueBox::_tutup() {
  _root->hide();
  _name_tag->hide();
  _hint->hide();
  _pilihan->hide();
  _hapus_tombol();
  if (_bustup_tween) _bustup_tween->kill();
  _bustup->hide();
  _bustup->set_texture(nullptr);
  _bustup_path.clear();
  _speaker.clear();
  _npc_id.clear();
  _keadaan = Keadaan::TUTUP;
  is_open = false;
  // Not while the scene is being torn down: listeners may already be half gone.
  if (is_inside_tree()) finished.emit();
}

void DialogueBox::_tampilkan_pembicara(const std::string& speaker) {
  _speaker = speaker;
  // Set before the name is formatted below, and read again by _isi for this entry's lines and
  // choices.
  _npc_id = NpcData::id_dari_nama(speaker);
  const bool narasi = speaker == NARASI;
  _nama->set_text(narasi ? std::string() : PlayerProfile::format(tr(speaker), _npc_id));
  _teks->add_theme_color_override("default_color", narasi ? WARNA_NARASI : Color(1, 1, 1));
  _name_tag->set_visible(!speaker.empty() && !narasi);
}

void DialogueBox::_perbarui_bustup(const std::string& speaker) {
  const std::string path = speaker.empty() ? std::string() : NpcData::bustup_untuk_nama(speaker);
  // Successive entries with the same portrait leave it in place instead of sliding it in again.
  if (path == _bustup_path) return;
  _bustup_path = path;
  // A fade-out still running would otherwise hide the new portrait when it ends.
  if (_bustup_tween) _bustup_tween->kill();
  Tween* tween = tree() ? tree()->create_tween(_bustup) : nullptr;
  _bustup_tween = tween;

  if (path.empty()) {
    // Without a tree there is no tween, so both branches of this method jump straight to the final
    // look.
    if (!tween) {
      _bustup->hide();
      return;
    }
    TextureRect* bustup = _bustup;
    tween->tween_property<Color>([bustup] { return bustup->modulate(); },
                                 [bustup](const Color& c) { bustup->set_modulate(c); },
                                 _bustup->modulate().with_alpha(0), BUSTUP_KELUAR);
    tween->tween_callback([bustup] { bustup->hide(); });
    return;
  }

  float lebar = _layar->size().x > 0 ? _layar->size().x : 1280.0f;
  // At a width of 1280, x is 90: the portrait starts at 66 and slides to 90. The same 1280 is
  // assumed while the layer has no width yet.
  const float x = 0.1f * lebar - 38.0f;
  _bustup->set_texture_path(path);
  _bustup->set_modulate(Color(1, 1, 1, 0));
  _bustup->set_offset(Side::LEFT, x - BUSTUP_GESER);
  _bustup->set_offset(Side::RIGHT, x - BUSTUP_GESER + BUSTUP_UKURAN.x);
  _bustup->show();
  if (!tween) {
    _bustup->set_modulate(Color(1, 1, 1, 1));
    _bustup->set_offsets(x, _bustup->offset(Side::TOP), x + BUSTUP_UKURAN.x, _bustup->offset(Side::BOTTOM));
    return;
  }
  TextureRect* bustup = _bustup;
  // Fade and slide run side by side; in sequence the portrait would only begin to move once fully
  // visible.
  tween->set_parallel(true);
  tween->tween_property<Color>([bustup] { return bustup->modulate(); },
                               [bustup](const Color& c) { bustup->set_modulate(c); },
                               Color(1, 1, 1, 1), BUSTUP_MASUK)
      .set_ease(Ease::OUT);
  // Both sides move together, so the portrait keeps its width while it slides.
  auto geser = [bustup](const float& kiri) {
    bustup->set_offset(Side::LEFT, kiri);
    bustup->set_offset(Side::RIGHT, kiri + BUSTUP_UKURAN.x);
  };
  tween->tween_method<float>(geser, x - BUSTUP_GESER, x, BUSTUP_MASUK)
      .set_trans(Trans::QUAD)
      .set_ease(Ease::OUT);
}

// Reads tags from the front and stops at the first thing that is not a whole one. "<sfx:ding>
// <flash> Halo" gives (sfx, ding) and (flash, empty) with "Halo" as the rest. A broken tag such as
// "<sfx:>" stays in the text, because sisa moves only past a closing ">". With no tag at all the
// line comes back unchanged, leading spaces included. Names are not checked here.
std::vector<DialogueBox::Tag> DialogueBox::pisah_tag(std::string_view line, std::string& rest) {
  std::vector<Tag> tags;
  size_t sisa = 0;  // where the text begins: after the last whole tag and its white space
  size_t p = 0;
  while (true) {
    while (p < line.size() && spasi(line[p])) ++p;
    if (p >= line.size() || line[p] != '<') break;
    size_t q = p + 1;
    while (q < line.size() && huruf_tag(line[q], false)) ++q;
    if (q == p + 1) break;
    Tag tag{std::string(line.substr(p + 1, q - p - 1)), {}};
    if (q < line.size() && line[q] == ':') {
      size_t a = ++q;
      while (q < line.size() && huruf_tag(line[q], true)) ++q;
      if (q == a) break;  // a colon asks for an argument
      tag.arg = std::string(line.substr(a, q - a));
    }
    if (q >= line.size() || line[q] != '>') break;
    tags.push_back(std::move(tag));
    p = q + 1;
    while (p < line.size() && spasi(line[p])) ++p;
    sisa = p;
  }
  rest = std::string(line.substr(sisa));
  return tags;
}

void DialogueBox::_mulai_baris(const std::string& raw) {
  std::string rest;
  // Tags are split off the line as written, so the text looked up for translation does not include
  // them. An emotion tag relies on _speaker, which start() sets before the entry's first line.
  for (const Tag& tag : pisah_tag(raw, rest)) _jalankan_tag(tag);

  const std::string text = _isi(rest);
  _teks->set_text(text);
  // Must follow set_text, as the fit is measured on the label's current content.
  _pas_ukuran(text);
  _hint->hide();
  if (char_time <= 0 || text.empty()) {
    _teks->set_visible_characters(-1);
    _keadaan = Keadaan::DIAM;
    return;
  }
  _total = _teks->get_total_character_count();
  _durasi = _total * char_time;
  _waktu = 0;
  _klik = 0;
  _teks->set_visible_characters(0);
  _keadaan = Keadaan::KETIK;
}

void DialogueBox::_jalankan_tag(const Tag& tag) {
  if (tag.nama == "sfx") {
    if (!tag.arg.empty()) Sfx::play(this, tag.arg);
    return;
  }
  if (tag.nama == "flash") {
    auto kilat = std::make_unique<ColorRect>("Flash");
    kilat->set_color(Color(1, 1, 1, 0.9f));
    kilat->set_mouse_filter(MouseFilter::IGNORE);
    kilat->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    // Added to the layer itself, after Layar, so the flash covers the panel and portrait as well.
    ColorRect* rect = add_child(std::move(kilat));
    if (tree()) {
      Tween* tween = tree()->create_tween(rect);
      tween->tween_property<Color>([rect] { return rect->modulate(); },
                                   [rect](const Color& c) { rect->set_modulate(c); },
                                   Color(1, 1, 1, 0), FLASH_DURASI);
      tween->tween_callback([rect] { rect->queue_free(); });
    }
    return;
  }
  if (tag.nama == "konfeti") {
    // Not awaited: the line types on while the burst flies. Owned by the root, so the burst
    // outlives the box.
    if (tree()) spawn(*tree()->root(), ConfettiFX::tembak(*tree()));
    return;
  }
  _emosi(tag.nama);
}

void DialogueBox::_emosi(const std::string& nama) {
  if (!tree()) return;
  // The player for "Kamu"; otherwise the first visible villager on the map whose name is the
  // speaker's.
  Node2D* target = nullptr;
  // _speaker holds the name as written in the dialogue, not the translated text on the plate, so
  // the match does not depend on the language shown there.
  if (_speaker == PEMAIN) {
    target = dynamic_cast<Node2D*>(tree()->get_first_node_in_group("player"));
  } else {
    for (eng::Node* n : tree()->get_nodes_in_group(Character2D::GROUP)) {
      auto* npc = dynamic_cast<NPC*>(n);
      if (npc && npc->is_visible_in_tree() && npc->display_name == _speaker) {
        target = npc;
        break;
      }
    }
  }
  if (target) EmoteBubble::tampil(target, nama, EMOTE_DURASI);
}

std::string DialogueBox::_isi(std::string_view text) const {
  if (text.empty()) return {};
  return PlayerProfile::format(tr(text), _npc_id);
}

void DialogueBox::_set_ukuran(int size) {
  _teks->add_theme_font_size_override("normal_font_size", size);
  _teks->add_theme_font_size_override("bold_font_size", size);
}

// Starts each line again from the base size, so a long line does not leave the next one small. The
// size drops by 2 until the content fits, with 2 px of tolerance, or HURUF_MIN is reached. For an
// area 150 high, contents of 170 at 28, 158 at 26 and 148 at 24 settle on 24.
void DialogueBox::_pas_ukuran(const std::string& text) {
  int ukuran = HURUF_DASAR;
  _set_ukuran(ukuran);
  const float tinggi = _teks->size().y;
  if (tinggi > 40) {
    while (ukuran > HURUF_MIN && _teks->get_content_height() > tinggi + 2) {
      ukuran -= 2;
      _set_ukuran(ukuran);
    }
    return;
  }
  // Before the first layout the area has no height: go by the length of the line.
  const size_t n = utf8_length(text);
  // A line of 250 characters gets 24, and one past 420 gets 18.
  ukuran = n <= 200 ? 28 : n <= 300 ? 24 : n <= 420 ? 20 : 18;
  _set_ukuran(ukuran);
}

void DialogueBox::_process(double delta) {
  if (_keadaan != Keadaan::KETIK) return;
  _waktu += delta;
  // Progress follows elapsed time, not frames. At 0.025 seconds per character a line of 40 lasts
  // one second, so half a second in, 20 are shown. A text with no countable characters has no
  // duration and finishes on its first frame, which also avoids dividing by zero.
  const double t = _durasi > 0 ? std::min(1.0, _waktu / _durasi) : 1.0;
  const int tampak = int(std::floor(_total * t));
  _teks->set_visible_characters(tampak);
  // One click for at least two new characters. A slow frame that reveals six still gives a single
  // click, because _klik jumps to the current count.
  if (tampak - _klik >= 2) {
    _klik = tampak;
    AudioSettings::pastikan();
    if (AudioSettings::ketik) Sfx::play(this, "ketik", -7.0, randf_range(0.92, 1.12));
  }
  if (t >= 1.0) _selesai_ketik();
}

// Reached both when the time runs out and when the player skips ahead. DIAM is set before the emit
// because the resumed coroutine may move on to TUNGGU or the next line, and a later assignment
// would overwrite that.
void DialogueBox::_selesai_ketik() {
  _teks->set_visible_characters(-1);
  _keadaan = Keadaan::DIAM;
  _lanjut.emit();
}

// One call takes one step: a press during typing only completes the line, and another is needed to
// leave it. In DIAM, PILIH and TUTUP nothing happens, so a stray press cannot raise a signal that
// start() is not waiting for.
void DialogueBox::advance() {
  switch (_keadaan) {
    case Keadaan::KETIK:
      _selesai_ketik();
      break;
    case Keadaan::TUNGGU:
      _keadaan = Keadaan::DIAM;
      _lanjut.emit();
      break;
    default:
      break;
  }
}

void DialogueBox::_input(const InputEvent& event) {
  if (!is_open) return;
  // While choices show, digits pick by the number printed on the button: 3 calls _pilih(2). A
  // digit above the count does nothing, and a tenth choice can only be taken by its button.
  // Repeats from a held key are not accepted as picks.
  if (const auto* key = event.as<KeyEvent>();
      key && key->pressed && !key->echo && _keadaan == Keadaan::PILIH &&
      key->key >= Key::DIGIT_1 && key->key <= Key::DIGIT_9) {
    const int nomor = int(key->key) - int(Key::DIGIT_1) + 1;
    if (nomor <= _jumlah_pilihan) {
      if (tree()) tree()->set_input_as_handled();
      _pilih(nomor - 1);
    }
    return;
  }
  if (event.is_action_pressed("ui_accept") || event.is_action_pressed("interact")) {
    // Handled even while choices show, so the press never reaches the world under the box.
    if (tree()) tree()->set_input_as_handled();
    advance();
  }
}

// --- Choices -------------------------------------------------------------------------------

void DialogueBox::_tanya(const std::vector<DialogueChoice>& choices) {
  _hapus_tombol();
  // Set after _hapus_tombol, which resets the count to 0.
  _jumlah_pilihan = int(choices.size());
  for (int i = 0; i < _jumlah_pilihan; ++i) {
    auto tombol = std::make_unique<Button>(formatv("Pilihan%d", i + 1));
    tombol->set_theme_type_variation(VARIASI_PILIHAN);
    tombol->set_auto_translate(false);
    tombol->set_text(formatv("%d. %s", i + 1, _isi(choices[size_t(i)].text)));
    tombol->set_alignment(HAlign::LEFT);
    tombol->set_custom_minimum_size({600, 52});
    // i is captured by value, so each button keeps its own index after the loop ends.
    tombol->pressed.connect(*this, [this, i] { _pilih(i); });
    _pilihan->add_child(std::move(tombol));
  }
  _keadaan = Keadaan::PILIH;
  _pilihan->show();
}

void DialogueBox::_pilih(int index) {
  // Buttons and digit keys both arrive here. Leaving PILIH at once means a second press on a
  // button that is waiting to be freed is ignored, so one question gives one answer.
  if (_keadaan != Keadaan::PILIH || index < 0 || index >= _jumlah_pilihan) return;
  _keadaan = Keadaan::DIAM;
  _pilihan->hide();
  _hapus_tombol();
  _dipilih.emit(index);
}

void DialogueBox::_hapus_tombol() {
  // Deletion is queued because this can run inside a button's own pressed signal, through _pilih;
  // destroying the button there would pull it away from under its handler.
  for (const auto& child : _pilihan->children()) child->queue_free();
  _jumlah_pilihan = 0;
}

}  // namespace padaro
