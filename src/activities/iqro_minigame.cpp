/*
 * Runs a lesson as three screens inside one panel: reading cards, a quiz, and a result. _tahap
 * says which screen is active, and the press handlers ignore calls that belong to another one. An
 * answer starts a countdown in _tunggu, and _process moves on to the next question or the result
 * when it runs out. Course data and texts come through virtual hooks, so the flow is the same for
 * either course. The final press emits selesai, which _buka awaits before it removes the overlay.
 */
#include "activities/iqro_minigame.hpp"

#include <algorithm>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/font.hpp"
#include "engine/h_flow_container.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "items/buff_makanan.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

using eng::Color;

constexpr Color LATAR{0.12f, 0.2f, 0.15f, 0.96f};
constexpr Color KARTU{1.0f, 1.0f, 1.0f};
constexpr Color KARTU_DIBACA{0.82f, 0.95f, 0.8f};
constexpr Color ABU{0.55f, 0.55f, 0.55f};
constexpr Color HIJAU_TUA{0.15f, 0.5f, 0.2f};
constexpr eng::Vector2 UKURAN_KARTU{150.0f, 150.0f};
constexpr eng::Vector2 UKURAN_JAWAB{190.0f, 120.0f};

// Callers pass text that is already translated or composed, so automatic translation is turned off
// to keep it from being looked up again.
std::unique_ptr<eng::Label> baris(std::string teks, int ukuran, Color warna = ShopUI::TEKS) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna, eng::HAlign::CENTER);
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  return l;
}

// A colour that stays when the button is disabled: the answers keep their verdict on screen.
void warnai_tetap(eng::Button& b, Color warna) {
  ShopUI::warnai(b, warna);
  b.add_theme_stylebox_override("disabled", ShopUI::box(warna, warna.darkened(0.3f), 16, 3, 10));
  b.add_theme_color_override("font_disabled_color", ShopUI::warna_teks(warna));
}

}  // namespace

eng::Font* IqroMinigame::font_arab() { return eng::Font::get("Amiri"); }

eng::Task<bool> IqroMinigame::belajar(eng::SceneTree& tree, std::string nama) {
  return _buka<IqroMinigame>(tree, std::move(nama));
}

IqroMinigame::IqroMinigame() : Control("IqroMinigame") {}

void IqroMinigame::_enter_tree() {
  // is_open reads this reference, so a second lesson is refused from the moment this one enters
  // the tree.
  instance = this;
  _layar = LayarPenuh::buka("pelajaran");
}

void IqroMinigame::_exit_tree() {
  // Clears the reference only if it still points here, so a node leaving late cannot erase another
  // lesson's entry.
  if (instance.get() == this) instance.reset();
  _layar.lepas();
}

void IqroMinigame::_ready() {
  _rng.seed(eng::global_rng().randi());
  const std::string target = _target_buff();
  // The boost is requested once, when the lesson opens, and the allowance derived from it stays
  // fixed through the quiz. An empty target skips the request and leaves the allowance at 0.
  if (!target.empty()) _buff = BuffMakanan::ambil(target);
  _toleransi = _buff == "kafe_susu_jahe" ? 1 : 0;
  // Kept as a copy, so the cards and their count do not depend on the course level, which rises
  // when the result is shown.
  _pelajaran = _d_pelajaran();

  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // The root stops the mouse so that presses do not reach what lies under the overlay; the purely
  // visual containers ignore it.
  set_mouse_filter(eng::MouseFilter::STOP);
  auto latar = std::make_unique<eng::ColorRect>("Latar");
  latar->set_color(LATAR);
  latar->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  latar->set_mouse_filter(eng::MouseFilter::IGNORE);
  add_child(std::move(latar));
  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::CenterContainer* t = add_child(std::move(tengah));
  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::HIJAU, 18, 4, 24);
  panel->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::PanelContainer* p = t->add_child(std::move(panel));
  auto isi = std::make_unique<eng::VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 14);
  isi->set_custom_minimum_size({900, 0});
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
  _isi = p->add_child(std::move(isi));
  _tampilkan_belajar();
}

void IqroMinigame::_process(double delta) {
  // A negative value means no answer is being shown, so there is nothing to count down.
  if (_tunggu < 0.0) return;
  _tunggu -= delta;
  if (_tunggu > 0.0) return;
  // Reset before the next screen appears, since jawab refuses answers while this is zero or more.
  _tunggu = -1.0;
  // _nomor advances before the test: after the fifth of five questions it goes from 4 to 5 and the
  // result follows.
  if (++_nomor < _soal.size()) {
    _tampilkan_soal();
  } else {
    _tampilkan_hasil();
  }
}

// Scales the size by the ratio of available to measured width. Text 256 wide at size 72 with 128
// available gives 36. The size is cut to a whole number and does not go below 12, so very long
// text may still be wider than lebar. Without a font the width counts as 0 and the full size is
// kept.
int IqroMinigame::_ukuran_muat(const std::string& teks, int ukuran, float lebar) const {
  const eng::Font* f = _font_skrip() ? _font_skrip() : eng::Font::get_default();
  const float w = f ? f->get_string_size(teks, ukuran).x : 0.0f;
  return w > lebar ? std::max(12, int(float(ukuran) * lebar / w)) : ukuran;
}

std::unique_ptr<eng::Label> IqroMinigame::_label_skrip(const std::string& teks, int ukuran, float lebar) const {
  auto l = baris(teks, lebar > 0.0f ? _ukuran_muat(teks, ukuran, lebar) : ukuran);
  // The fitted size was measured for a single line, so wrapping is turned off.
  l->set_autowrap_mode(eng::AutowrapMode::OFF);
  if (eng::Font* f = _font_skrip()) l->add_theme_font_override("font", f);
  return l;
}

void IqroMinigame::_kosongkan() {
  // Hidden at once so the next screen lays out alone; freed at the end of the frame, since the
  // button being pressed may be among them.
  for (const auto& anak : _isi->children()) {
    if (auto* c = dynamic_cast<eng::Control*>(anak.get())) c->hide();
    anak->queue_free();
  }
  // These pointers do not own their widgets, which are about to be freed. Dropping them here keeps
  // later calls from reaching dead nodes; _segarkan_mulai, for one, tests _mulai for null.
  _mulai = nullptr;
  _kartu.clear();
  _bacaan.clear();
  _jawaban.clear();
  _umpan = nullptr;
}

// --- Reading the cards -------------------------------------------------------------------------

void IqroMinigame::_tampilkan_belajar() {
  _tahap = Tahap::BELAJAR;
  _isi->add_child(baris(trf("Belajar %s", _d_nama_tingkat()), 30, ShopUI::KAYU));
  _isi->add_child(baris(nama_ustad + ": \"" + _kalimat_guru() + "\"", 18));

  auto deret = std::make_unique<eng::HFlowContainer>("Kartu");
  deret->set_alignment(eng::BoxAlignment::CENTER);
  deret->add_theme_constant_override("h_separation", 14);
  deret->add_theme_constant_override("v_separation", 14);
  deret->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::HFlowContainer* d = _isi->add_child(std::move(deret));
  for (size_t i = 0; i < _pelajaran.item.size(); ++i) {
    auto kartu = ShopUI::button("", KARTU, 18, UKURAN_KARTU);
    // The index is captured by value and serves _pelajaran.item, _kartu and _bacaan alike, so the
    // three must stay in the same order.
    kartu->pressed.connect(*this, [this, i] { ketuk_kartu(i); });
    // The script over the upper part, the reading in the lower: a script font's line is taller
    // than the card.
    auto skrip = _label_skrip(_pelajaran.item[i].first, 72, UKURAN_KARTU.x - 22);
    skrip->set_vertical_alignment(eng::VAlign::CENTER);
    skrip->set_anchors_preset(eng::LayoutPreset::FULL_RECT);
    skrip->set_offsets(0, -2, 0, -36);
    kartu->add_child(std::move(skrip));
    auto bacaan = baris("?", 24, ABU);
    bacaan->set_vertical_alignment(eng::VAlign::CENTER);
    bacaan->set_anchors_preset(eng::LayoutPreset::FULL_RECT);
    // On a card 150 high the script's area ends at 150 - 36 = 114, exactly where the reading's
    // begins; the reading ends at 146.
    bacaan->set_offsets(0, 114, 0, -4);
    _bacaan.push_back(kartu->add_child(std::move(bacaan)));
    _kartu.push_back(d->add_child(std::move(kartu)));
  }

  if (!_buff.empty()) {
    const MenuKafe* menu = BuffMakanan::data(_buff);
    _isi->add_child(baris(trf("Efek %s aktif: %s", tr(BuffMakanan::nama(_buff)),
                                       menu ? tr(menu->efek) : std::string()),
                          16, HIJAU_TUA));
  }

  auto mulai = ShopUI::button("", ShopUI::HIJAU, 20, {320, 56});
  mulai->set_auto_translate(false);
  mulai->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  mulai->pressed.connect(*this, [this] { mulai_kuis(); });
  _mulai = _isi->add_child(std::move(mulai));
  _segarkan_mulai();
}

void IqroMinigame::_segarkan_mulai() {
  if (!_mulai) return;
  // _dibaca is a set of card indices, so tapping one card repeatedly counts once. With three of
  // five cards read, the button stays disabled and shows (3/5).
  const bool semua = _dibaca.size() >= _pelajaran.item.size();
  _mulai->set_disabled(!semua);
  _mulai->set_text(semua ? tr("Mulai Kuis")
                         : trf("Baca semua dulu (%d/%d)", int(_dibaca.size()),
                                        int(_pelajaran.item.size())));
}

void IqroMinigame::ketuk_kartu(size_t i) {
  if (_tahap != Tahap::BELAJAR || i >= _kartu.size()) return;
  Sfx::play(this, "tap", -4.0);
  // A repeated tap still plays the sound but changes nothing else.
  if (!_dibaca.insert(i).second) return;
  _bacaan[i]->set_text(_pelajaran.item[i].second);
  _bacaan[i]->add_theme_color_override("font_color", HIJAU_TUA);
  ShopUI::warnai(*_kartu[i], KARTU_DIBACA);
  _segarkan_mulai();
}

// --- The quiz ----------------------------------------------------------------------------------

void IqroMinigame::mulai_kuis() {
  // Checks the reading condition again, because this method is public and can be called without
  // the button.
  if (_tahap != Tahap::BELAJAR || _dibaca.size() < _pelajaran.item.size()) return;
  _tahap = Tahap::KUIS;
  _soal = _d_buat_kuis(JUMLAH_SOAL, _rng);
  _nomor = 0;
  _salah = 0;
  // _tampilkan_soal indexes _soal without a check, so an empty quiz has to skip it. The result
  // then sees zero mistakes and passes.
  if (_soal.empty()) {
    _tampilkan_hasil();
    return;
  }
  _tampilkan_soal();
}

// s.arab picks the direction of the question. When set, the reading is asked and the answers are
// in the script, each shrunk to fit its button; otherwise the script is shown large and the
// answers are readings in the default font at size 30.
void IqroMinigame::_tampilkan_soal() {
  _kosongkan();
  const SoalKuis& s = _soal[_nomor];
  _isi->add_child(baris(trf("Kuis  %d / %d", int(_nomor) + 1, int(_soal.size())), 22, ShopUI::KAYU));
  if (s.arab) {
    _isi->add_child(baris(tr("Bacaannya") + "  \"" + s.tanya + "\"  " +
                              trf("— mana tulisan %s-nya?", _nama_skrip()),
                          24));
  } else {
    _isi->add_child(_label_skrip(s.tanya, 100));
    _isi->add_child(baris(tr("Bagaimana bacaannya?"), 22));
  }

  auto deret = std::make_unique<eng::HBoxContainer>("Jawaban");
  deret->set_alignment(eng::BoxAlignment::CENTER);
  deret->add_theme_constant_override("separation", 16);
  deret->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::HBoxContainer* d = _isi->add_child(std::move(deret));
  for (size_t i = 0; i < s.pilihan.size(); ++i) {
    const int ukuran = s.arab ? _ukuran_muat(s.pilihan[i], 68, UKURAN_JAWAB.x - 30) : 30;
    auto b = ShopUI::button(s.pilihan[i], KARTU, ukuran, UKURAN_JAWAB);
    b->set_auto_translate(false);
    if (eng::Font* f = s.arab ? _font_skrip() : nullptr) b->add_theme_font_override("font", f);
    b->pressed.connect(*this, [this, i] { jawab(i); });
    _jawaban.push_back(d->add_child(std::move(b)));
  }
  // Added empty so that jawab can fill it in without rebuilding the screen.
  _umpan = _isi->add_child(baris("", 22));
}

void IqroMinigame::jawab(size_t i) {
  // A running countdown means this question has been answered, so a second call cannot add another
  // mistake or restart the pause.
  if (_tahap != Tahap::KUIS || _tunggu >= 0.0 || _nomor >= _soal.size()) return;
  const SoalKuis& s = _soal[_nomor];
  if (i >= s.pilihan.size() || i >= _jawaban.size()) return;
  for (eng::Button* b : _jawaban) b->set_disabled(true);
  // Answers are compared by their text, so the right one is found wherever it stands among the
  // choices.
  if (s.pilihan[i] == s.benar) {
    warnai_tetap(*_jawaban[i], ShopUI::HIJAU);
    _umpan->set_text(tr("Benar!"));
    _umpan->add_theme_color_override("font_color", HIJAU_TUA);
    Sfx::play(this, "fish_catch", -4.0);
  } else {
    ++_salah;
    warnai_tetap(*_jawaban[i], ShopUI::MERAH);
    // After a wrong answer the right choice is coloured too, so both stay visible during the
    // pause.
    for (size_t k = 0; k < s.pilihan.size() && k < _jawaban.size(); ++k) {
      if (s.pilihan[k] == s.benar) warnai_tetap(*_jawaban[k], ShopUI::HIJAU);
    }
    _umpan->set_text(trf("Kurang tepat. Yang benar: %s", s.benar));
    _umpan->add_theme_color_override("font_color", ShopUI::MERAH);
    Sfx::play(this, "fish_escape", -6.0);
  }
  // Hands control to _process, which changes the screen after JEDA_SOAL seconds.
  _tunggu = JEDA_SOAL;
}

// --- The result --------------------------------------------------------------------------------

void IqroMinigame::_tampilkan_hasil() {
  _kosongkan();
  _tahap = Tahap::HASIL;
  // With an allowance of 1, one mistake in five still passes and two fail; with 0, a single
  // mistake fails.
  _lulus = _salah <= _toleransi;
  if (_lulus) {
    // Must run before the texts below are built, because they read the raised level.
    _d_naik();
    _isi->add_child(baris(_judul_lulus(), 34, HIJAU_TUA));
    _isi->add_child(baris(_teks_lulus(_salah > 0), 20));
    // A pass with mistakes is possible only when the allowance is 1, which requires the ginger
    // milk boost, so _buff is not empty here.
    if (_salah > 0) {
      _isi->add_child(baris(trf("(1 kesalahan dimaafkan berkat %s)", tr(BuffMakanan::nama(_buff))), 16,
                            HIJAU_TUA));
    }
    Sfx::play(this, "qris_ok");
  } else {
    _isi->add_child(baris(tr("Belum lulus"), 34, ShopUI::MERAH));
    _isi->add_child(baris(_teks_gagal(), 20));
  }
  auto tombol = ShopUI::button("Selesai", ShopUI::HIJAU, 22, {220, 56});
  tombol->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  tombol->pressed.connect(*this, [this] { tekan_selesai(); });
  _isi->add_child(std::move(tombol));
}

void IqroMinigame::tekan_selesai() {
  // _terkirim lets the answer go out once, even if the button is pressed again before the overlay
  // is freed.
  if (_tahap != Tahap::HASIL || _terkirim) return;
  _terkirim = true;
  selesai.emit(_lulus);
}

// --- The Arabic course's texts -----------------------------------------------------------------

std::string IqroMinigame::_nama_skrip() const { return tr("Arab"); }

std::string IqroMinigame::_kalimat_guru() const { return tr("Ketuk tiap kartu, lalu ikuti bacaan Ustad."); }

std::string IqroMinigame::_judul_lulus() const { return tr("Alhamdulillah, lulus!"); }

std::string IqroMinigame::_teks_lulus(bool /*salah_dimaafkan*/) const {
  if (IqroData::tamat()) return tr("Kamu sudah TAMAT Iqro 6. Barakallah!");
  return trf("Naik tingkat! Pekan depan lanjut: %s", _d_nama_tingkat());
}

std::string IqroMinigame::_teks_gagal() const {
  const int n = int(soal().size());
  // Built without raising the level, so the caption names the lesson just failed. Four right out
  // of five reads "4 dari 5".
  return trf("%d dari %d soal benar. Tidak apa-apa, pekan depan kita ulangi pelajaran yang sama: %s.", n - salah(), n, _d_nama_tingkat());
}

}  // namespace padaro
