#include "shell/slot_panel.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/deferred.hpp"
#include "engine/label.hpp"
#include "engine/line_edit.hpp"
#include "engine/text_format.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color KARTU_ISI{1.0f, 0.99f, 0.95f};
constexpr Color KARTU_KOSONG{0.86f, 0.84f, 0.8f};
constexpr Color ABU{0.62f, 0.6f, 0.57f};
constexpr Color TEKS_REDUP{0.45f, 0.38f, 0.3f};
constexpr Color TEKS_RUSAK{0.7f, 0.2f, 0.15f};
constexpr const char* FASE[] = {"Pagi", "Siang", "Malam"};
constexpr const char* PEMISAH = "  ·  ";

struct Pertanyaan {
  const char* judul;
  const char* isi;  // filled with the slot number
};

constexpr Pertanyaan TIMPA[SlotPanel::LANGKAH_TIMPA] = {
    {"Timpa Simpanan?", "Slot %d sudah berisi simpanan. Yakin mau menimpanya?"},
    {"Yakin Menimpa?", "Simpanan lama di slot %d akan HILANG dan diganti."},
    {"Konfirmasi Terakhir",
     "Ini konfirmasi terakhir. Timpa slot %d sekarang? Tidak bisa dibatalkan."},
};

constexpr Pertanyaan HAPUS[SlotPanel::LANGKAH_HAPUS] = {
    {"Hapus Simpanan?", "Slot %d akan dihapus. Yakin mau menghapusnya?"},
    {"Yakin Menghapus?",
     "Semua kemajuan di slot %d akan HILANG, termasuk uang, warga, dan cerita."},
    {"Tidak Bisa Dikembalikan", "Simpanan slot %d yang dihapus TIDAK bisa dikembalikan lagi."},
    {"Konfirmasi Terakhir", "Ini konfirmasi terakhir. Hapus slot %d SEKARANG?"},
};

std::string nama_fase(int64_t fase) { return tr(FASE[std::clamp<int64_t>(fase, 0, 2)]); }

// "Tgl 5, Siang" for a slot's details.
std::string tanggal(const Dictionary& d) {
  return trf("Tgl %d, %s", d.get_int("hari", 1), nama_fase(d.get_int("fase")));
}

// A name read back from the settings file may have been typed anywhere, or edited by hand:
// line and paragraph breaks and other control characters would tear the card's line apart.
std::string teks_satu_baris(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7f) continue;
    if (b == 0xc2 && i + 1 < s.size()) {  // U+0080-U+009F
      const auto c = static_cast<unsigned char>(s[i + 1]);
      if (c >= 0x80 && c <= 0x9f) {
        ++i;
        continue;
      }
    }
    if (b == 0xe2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80) {
      const auto c = static_cast<unsigned char>(s[i + 2]);
      if (c == 0xa8 || c == 0xa9) {  // U+2028, U+2029
        i += 2;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return out;
}

// A label whose text is already final: names are never translated, and every other text on a
// card was translated before it was filled.
std::unique_ptr<Label> teks_tetap(std::string text, int size, Color color,
                                  HAlign align = HAlign::LEFT) {
  auto l = ShopUI::label(std::move(text), size, color, align);
  l->set_auto_translate(false);
  return l;
}

std::unique_ptr<Button> tombol_kecil(std::string text, Color color) {
  auto b = ShopUI::button(std::move(text), color, 15, {0, 32});
  // Slimmer than the factory's buttons, so that the time and the buttons share the card's height.
  for (const char* keadaan : {"normal", "focus", "hover", "pressed", "hover_pressed", "disabled"}) {
    if (const StyleBoxFlat* s = b->get_theme_stylebox(keadaan)) {
      StyleBoxFlat tipis = *s;
      tipis.content_margin[int(Side::TOP)] = 4;
      tipis.content_margin[int(Side::BOTTOM)] = 4;
      tipis.content_margin[int(Side::LEFT)] = 12;
      tipis.content_margin[int(Side::RIGHT)] = 12;
      tipis.corner_radius[0] = tipis.corner_radius[1] = tipis.corner_radius[2] =
          tipis.corner_radius[3] = 10;
      b->add_theme_stylebox_override(keadaan, tipis);
    }
  }
  return b;
}

// A slot card: one wide button with its row of parts (badge, texts, time and small buttons)
// laid over it. A long second line (a drawer of billions, a longer language) widens the card,
// and with it the panel, which then shrinks to the screen, instead of pushing the time and the
// buttons out past the card's edge.
class KartuSlot : public Button {
 public:
  static constexpr float TEPI_X = 12;
  static constexpr float TEPI_Y = 8;

  explicit KartuSlot(std::string name) : Button(std::move(name)) {}
  NodeRef<Control> baris;

 protected:
  Vector2 _get_minimum_size() const override {
    Vector2 m = Button::_get_minimum_size();
    if (const Control* b = baris.get()) m.x = std::max(m.x, b->get_combined_minimum_size().x + 2 * TEPI_X);
    return m;
  }
};

// The layer that dims the screen and centres a card: a full-screen root taking every pointer
// event, so nothing below can be touched.
Control* latar(Node& induk, float gelap) {
  auto akar = std::make_unique<Control>("Akar");
  akar->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  akar->set_mouse_filter(MouseFilter::STOP);
  akar->set_press_guard(ShopUI::JEDA_KETUK);
  akar->set_modal(true);
  Control* a = induk.add_child(std::move(akar));

  auto dim = std::make_unique<ColorRect>("Dim");
  dim->set_color(Color(0, 0, 0, gelap));
  dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  a->add_child(std::move(dim));

  auto tengah = std::make_unique<CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  return a->add_child(std::move(tengah));
}

// The slot-name editor: a card with a text field above the panel. It answers through `selesai`
// with `disimpan` telling "Simpan" (or Enter) from "Batal".
class EditorNama : public CanvasLayer {
 public:
  EditorNama(int slot, std::string nama) : CanvasLayer("EditorNama"), _slot(slot),
                                           _awal(std::move(nama)) {
    set_layer(SlotPanel::LAYER_EDITOR);
  }

  std::string teks() const { return _field ? _field->text() : std::string(); }

  bool disimpan = false;
  Signal<> selesai;

 protected:
  void _ready() override {
    set_process_mode(ProcessMode::ALWAYS);
    Control* tengah = latar(*this, 0.55f);

    auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 22);
    panel->set_name("Kartu");
    panel->set_custom_minimum_size({560, 0});
    PanelContainer* p = tengah->add_child(std::move(panel));

    auto kolom = std::make_unique<VBoxContainer>("Isi");
    kolom->add_theme_constant_override("separation", 12);
    VBoxContainer* k = p->add_child(std::move(kolom));

    k->add_child(teks_tetap(trf("Nama simpanan slot %d", _slot), 24, ShopUI::TEKS));

    auto field = std::make_unique<LineEdit>("Nama");
    field->set_max_length(static_cast<int>(SlotNama::MAKS));
    field->set_placeholder_text("Contoh: Padaro Utama");
    field->set_text(_awal);
    field->add_theme_font_size_override("font_size", 20);
    field->set_custom_minimum_size({0, 48});
    field->set_focus_mode(FocusMode::CLICK);
    field->text_submitted.connect(*this, [this](const std::string&) { _jawab(true); });
    _field = k->add_child(std::move(field));

    auto catatan = ShopUI::label("Kosongkan untuk memakai tampilan bawaan (tanggal & fase).", 15,
                                 TEKS_REDUP);
    catatan->set_autowrap_mode(AutowrapMode::WORD);
    k->add_child(std::move(catatan));

    auto baris = std::make_unique<HBoxContainer>("Tombol");
    baris->set_alignment(BoxAlignment::END);
    baris->add_theme_constant_override("separation", 12);
    HBoxContainer* b = k->add_child(std::move(baris));

    auto batal = ShopUI::button("Batal", InfoKartu::NETRAL);
    batal->set_custom_minimum_size({150, 52});
    batal->pressed.connect(*this, [this] { _jawab(false); });
    b->add_child(std::move(batal));

    auto simpan = ShopUI::button("Simpan", ShopUI::HIJAU);
    simpan->set_custom_minimum_size({150, 52});
    simpan->pressed.connect(*this, [this] { _jawab(true); });
    b->add_child(std::move(simpan));

    call_deferred(
        [this] {
          if (_field) _field->grab_focus();
        },
        lifetime());
  }

 private:
  void _jawab(bool simpan) {
    if (_dijawab) return;
    _dijawab = true;
    disimpan = simpan;
    selesai.emit();
  }

  int _slot;
  std::string _awal;
  NodeRef<LineEdit> _field;
  bool _dijawab = false;
};

}  // namespace

SlotPanel::SlotPanel() : eng::CanvasLayer("SlotPanel") { set_layer(LAYER); }

Task<int> SlotPanel::pilih(SceneTree& tree, Mode mode_, int kunci) {
  auto panel = std::make_unique<SlotPanel>();
  panel->mode = mode_;
  panel->hapus_terkunci = kunci;
  NodeRef<SlotPanel> ref = tree.root()->add_child(std::move(panel));
  const int slot = co_await ref->dipilih.wait();
  if (ref) ref->queue_free();
  co_return slot;
}

void SlotPanel::_ready() {
  // It may be opened over a paused game (the settings panel).
  set_process_mode(ProcessMode::ALWAYS);
  Control* tengah = latar(*this, 0.6f);

  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 18);
  panel->set_name("Panel");
  panel->set_custom_minimum_size({LEBAR, 0});
  _panel = tengah->add_child(std::move(panel));

  auto isi = std::make_unique<VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 10);
  _isi = _panel->add_child(std::move(isi));

  const char* judul = mode == Mode::MUAT     ? "Lanjutkan dari slot…"
                      : mode == Mode::SIMPAN ? "Simpan ke slot…"
                                             : "Game baru di slot…";
  auto l_judul = ShopUI::label(judul, 28, ShopUI::KAYU.darkened(0.2f));
  l_judul->set_name("Judul");
  _isi->add_child(std::move(l_judul));

  const char* petunjuk =
      mode == Mode::MUAT ? "Pilih simpanan yang ingin dilanjutkan."
      : mode == Mode::SIMPAN
          ? "Pilih slot untuk menyimpan. Slot yang terisi akan ditimpa (diminta konfirmasi 3 kali)."
          : "Pilih slot untuk game baru. Slot yang terisi akan ditimpa (diminta konfirmasi 3 kali).";
  auto l_petunjuk = ShopUI::label(petunjuk, 16, TEKS_REDUP);
  l_petunjuk->set_name("Petunjuk");
  l_petunjuk->set_autowrap_mode(AutowrapMode::WORD);
  _isi->add_child(std::move(l_petunjuk));

  auto garis = std::make_unique<ColorRect>("Garis");
  garis->set_color(Color(ShopUI::KAYU.r, ShopUI::KAYU.g, ShopUI::KAYU.b, 0.35f));
  garis->set_custom_minimum_size({0, 2});
  garis->set_mouse_filter(MouseFilter::IGNORE);
  _isi->add_child(std::move(garis));

  _bangun_daftar();

  auto batal = ShopUI::button("Batal", InfoKartu::NETRAL);
  batal->set_name("Batal");
  batal->pressed.connect(*this, [this] {
    if (!_sibuk) _jawab(0);
  });
  _isi->add_child(std::move(batal));
}

void SlotPanel::_process(double) { _sesuaikan_skala(); }

void SlotPanel::_sesuaikan_skala() {
  if (!_panel) return;
  const Control* akar = _panel->get_parent_control();
  if (!akar) return;
  const Vector2 layar = akar->size();
  const Vector2 ukuran = _panel->size();
  if (ukuran.x <= 0 || ukuran.y <= 0) return;
  const float f = std::min({1.0f, (layar.x - SISA_LAYAR) / ukuran.x,
                            (layar.y - SISA_LAYAR) / ukuran.y});
  _panel->set_pivot_offset(ukuran * 0.5f);
  _panel->set_scale({f, f});
}

void SlotPanel::_bangun_daftar() {
  if (!_isi) return;
  int tempat = -1;
  if (_daftar) {
    // The old list goes at the end of the frame; hidden now so that it neither shows nor
    // takes a tap meanwhile.
    tempat = _daftar->index_in_parent();
    _daftar->set_visible(false);
    _daftar->queue_free();
  }
  auto daftar = std::make_unique<VBoxContainer>("Daftar");
  daftar->add_theme_constant_override("separation", static_cast<int>(JARAK_KARTU));
  for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) daftar->add_child(_kartu(n));
  _daftar = _isi->add_child(std::move(daftar));
  if (tempat >= 0) _isi->move_child(_daftar.get(), tempat);
}

std::unique_ptr<Control> SlotPanel::_kartu(int n) {
  const Dictionary d = SaveGame::detail_slot(n);
  const bool ada = d.get_bool("ada");
  const bool aktif = n == SaveGame::slot;
  _ada[static_cast<size_t>(n)] = ada;

  auto kartu = std::make_unique<KartuSlot>(formatv("Slot%d", n));
  kartu->set_custom_minimum_size({0, TINGGI_KARTU});
  kartu->set_focus_mode(FocusMode::NONE);
  ShopUI::warnai(*kartu, ada ? KARTU_ISI : KARTU_KOSONG);
  kartu->set_disabled(!ada && mode == Mode::MUAT);
  kartu->pressed.connect(*this, [this, n] { _ketuk(n); });

  // Everything on the card lets the tap through to it, except its own small buttons.
  auto baris = std::make_unique<HBoxContainer>("Baris");
  baris->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  baris->set_offsets(KartuSlot::TEPI_X, KartuSlot::TEPI_Y, -KartuSlot::TEPI_X, -KartuSlot::TEPI_Y);
  baris->add_theme_constant_override("separation", 14);
  baris->set_mouse_filter(MouseFilter::IGNORE);
  HBoxContainer* b = kartu->add_child(std::move(baris));
  kartu->baris = b;

  const Color warna_lencana = !ada ? ABU : aktif ? ShopUI::HIJAU : ShopUI::ORANYE;
  auto lencana = ShopUI::panel(warna_lencana, warna_lencana.darkened(0.25f), 12, 2, 0);
  lencana->set_name("Lencana");
  lencana->set_custom_minimum_size({52, 52});
  lencana->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
  lencana->set_mouse_filter(MouseFilter::IGNORE);
  auto angka = teks_tetap(std::to_string(n), 26, Color(1, 1, 1), HAlign::CENTER);
  angka->set_vertical_alignment(VAlign::CENTER);
  lencana->add_child(std::move(angka));
  b->add_child(std::move(lencana));

  auto kolom = std::make_unique<VBoxContainer>("Teks");
  kolom->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  kolom->set_alignment(BoxAlignment::CENTER);
  kolom->add_theme_constant_override("separation", 2);
  kolom->set_mouse_filter(MouseFilter::IGNORE);
  VBoxContainer* k = b->add_child(std::move(kolom));

  const bool rusak = d.get_bool("rusak");
  std::string baris1;
  std::string baris2;
  if (rusak) {
    // No date or drawer to show: the name, if any, and what loading would say.
    const std::string nama = teks_satu_baris(SlotNama::ambil(n));
    baris1 = nama.empty() ? tr(SaveGame::PESAN_RUSAK) : nama;
    if (!nama.empty()) baris2 = tr(SaveGame::PESAN_RUSAK);
  } else if (ada) {
    const std::string nama = teks_satu_baris(SlotNama::ambil(n));
    const std::string musim_kas =
        GameCalendar::nama_musim(static_cast<int>(std::clamp<int64_t>(d.get_int("musim"), 0, 2))) +
        PEMISAH + trf("Cash %s", PadaroState::rupiah(d.get_int("cash")));
    if (nama.empty()) {
      baris1 = tanggal(d);
      baris2 = musim_kas;
    } else {
      baris1 = nama;
      baris2 = tanggal(d) + PEMISAH + musim_kas;
    }
  } else {
    baris1 = tr("Kosong");
    baris2 = tr("Belum ada simpanan");
  }
  const bool rusak_di_1 = rusak && baris2.empty();
  auto l1 = teks_tetap(std::move(baris1), 20,
                       rusak_di_1 ? TEKS_RUSAK : ada ? ShopUI::TEKS : TEKS_REDUP);
  l1->set_name("Baris1");
  k->add_child(std::move(l1));
  auto l2 = teks_tetap(std::move(baris2), 15, rusak ? TEKS_RUSAK : TEKS_REDUP);
  l2->set_name("Baris2");
  l2->set_visible(!l2->text().empty());
  k->add_child(std::move(l2));
  if (d.get_bool("cadangan")) {
    // The game shown is the one before the last save: the player should know a little is gone.
    auto l3 = teks_tetap(tr(PESAN_CADANGAN), 13, TEKS_RUSAK);
    l3->set_name("Baris3");
    k->add_child(std::move(l3));
  }

  if (ada) {
    auto kanan = std::make_unique<VBoxContainer>("Kanan");
    kanan->set_alignment(BoxAlignment::CENTER);
    kanan->add_theme_constant_override("separation", 4);
    kanan->set_mouse_filter(MouseFilter::IGNORE);
    VBoxContainer* r = b->add_child(std::move(kanan));

    const std::string waktu = d.get_string("waktu");
    auto l_waktu = aktif ? teks_tetap(tr("● Aktif") + PEMISAH + waktu, 13, ShopUI::HIJAU.darkened(0.2f),
                                      HAlign::RIGHT)
                         : teks_tetap(waktu, 13, TEKS_REDUP, HAlign::RIGHT);
    l_waktu->set_name("Waktu");
    r->add_child(std::move(l_waktu));

    auto tombol = std::make_unique<HBoxContainer>("Tombol");
    tombol->set_alignment(BoxAlignment::END);
    tombol->add_theme_constant_override("separation", 8);
    tombol->set_mouse_filter(MouseFilter::IGNORE);
    HBoxContainer* t = r->add_child(std::move(tombol));

    auto ubah = tombol_kecil("Ubah Nama", ShopUI::ORANYE);
    ubah->set_name("UbahNama");
    ubah->pressed.connect(*this, [this, n] { _minta_ubah_nama(n); });
    t->add_child(std::move(ubah));

    if (mode == Mode::MUAT) {
      auto hapus = tombol_kecil("Hapus", ShopUI::MERAH);
      hapus->set_name("Hapus");
      hapus->set_disabled(n == hapus_terkunci);
      hapus->pressed.connect(*this, [this, n] { _minta_hapus(n); });
      t->add_child(std::move(hapus));
    }
  }
  return kartu;
}

void SlotPanel::_ketuk(int n) {
  if (_sibuk || _dijawab) return;
  if (mode == Mode::MUAT) {
    if (_ada[static_cast<size_t>(n)]) _jawab(n);
    return;
  }
  // Asked of the file now, not of the list: an empty slot is taken without a question, a used
  // one only after the three.
  if (!SaveGame::detail_slot(n).get_bool("ada")) {
    _jawab(n);
    return;
  }
  _sibuk = true;
  spawn(*this, _timpa(n));
}

void SlotPanel::_minta_hapus(int n) {
  if (_sibuk || _dijawab || mode != Mode::MUAT || n == hapus_terkunci) return;
  _sibuk = true;
  spawn(*this, _hapus(n));
}

void SlotPanel::_minta_ubah_nama(int n) {
  if (_sibuk || _dijawab) return;
  _sibuk = true;
  spawn(*this, _ubah_nama(n));
}

void SlotPanel::_tampil_lagi() {
  show();
  // Back under the finger that answered the last card.
  if (auto* akar = dynamic_cast<Control*>(find_child("Akar"))) akar->restart_press_guard();
}

void SlotPanel::_jawab(int n) {
  if (_dijawab) return;
  _dijawab = true;
  dipilih.emit(n);
}

Task<> SlotPanel::_timpa(int n) {
  hide();
  bool setuju = true;
  for (int i = 0; i < LANGKAH_TIMPA && setuju; ++i) {
    std::string isi = formatv(tr(TIMPA[i].isi), n);
    std::string tombol = trf("Timpa (%d/3)", i + 1);
    const int jawaban =
        co_await InfoKartu::pilih(*tree(), TIMPA[i].judul, std::move(isi), "Batal",
                                  std::move(tombol), LAYER_KARTU);
    setuju = jawaban == 1;
  }
  _tampil_lagi();
  _sibuk = false;
  if (!setuju) co_return;
  // A new game in a used slot must not carry the old game's name.
  if (mode == Mode::BARU) SlotNama::hapus(n);
  _jawab(n);
}

Task<> SlotPanel::_hapus(int n) {
  hide();
  const Dictionary d = SaveGame::detail_slot(n);
  std::string isi_slot;
  if (d.get_bool("rusak")) {
    isi_slot = "\n\n" + tr(SaveGame::PESAN_RUSAK);
  } else if (d.get_bool("ada")) {
    isi_slot = "\n\n" + trf("Isi slot: Tgl %d, %s · Cash %s", d.get_int("hari", 1),
                                nama_fase(d.get_int("fase")),
                                PadaroState::rupiah(d.get_int("cash")));
  }
  bool setuju = true;
  for (int i = 0; i < LANGKAH_HAPUS && setuju; ++i) {
    std::string isi = formatv(tr(HAPUS[i].isi), n) + isi_slot;
    std::string tombol = trf("Hapus (%d/4)", i + 1);
    const int jawaban =
        co_await InfoKartu::pilih(*tree(), HAPUS[i].judul, std::move(isi), "Batal",
                                  std::move(tombol), LAYER_KARTU);
    setuju = jawaban == 1;
  }
  _tampil_lagi();

  bool gagal = false;
  if (setuju) {
    const std::string nama = SlotNama::ambil(n);
    if (SaveGame::hapus_slot(n)) {
      Sfx::play(this, "coin", -4.0);
    } else {
      // The save is still there (a file the device would not let go): no cheerful coin, the
      // player is told, and the slot keeps the name it had, as it keeps its game.
      gagal = true;
      if (!nama.empty() && SaveGame::has_save(n)) SlotNama::atur(n, nama);
    }
  }
  _bangun_daftar();
  if (gagal) {
    std::string isi = trf("Slot %d tidak bisa dihapus. Simpanannya masih ada.", n);
    co_await InfoKartu::tampilkan(*tree(), "Gagal Menghapus", std::move(isi), "Mengerti",
                                  LAYER_KARTU);
  }
  _sibuk = false;
}

Task<> SlotPanel::_ubah_nama(int n) {
  NodeRef<EditorNama> editor = add_child(
      std::make_unique<EditorNama>(n, teks_satu_baris(SlotNama::ambil(n))));
  co_await editor->selesai.wait();
  bool gagal = false;
  if (editor) {
    if (editor->disimpan) gagal = !SlotNama::atur(n, editor->teks());
    editor->queue_free();
  }
  _bangun_daftar();
  if (gagal) {
    // The list shows the old name again; say why rather than let the edit vanish.
    std::string isi = trf("Nama slot %d tidak bisa disimpan.", n);
    co_await InfoKartu::tampilkan(*tree(), "Gagal Menyimpan", std::move(isi), "Mengerti",
                                  LAYER_KARTU);
  }
  _sibuk = false;
}

}  // namespace padaro
