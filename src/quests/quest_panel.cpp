/*
 * Builds the board window from DailyQuest's state and turns taps into calls on it. _ready lays out
 * the frame and a fixed close button, then _susun fills _konten with one of three views, using
 * _kartu for the quest cards. A first tap sets a confirmation and changes the button's text; a
 * second calls DailyQuest, and on success _susun builds the view anew. Removed rows wait in
 * _dibuang until the next _process, and the button pointers are renewed with each rebuild.
 */
#include "quests/quest_panel.hpp"

#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "items/item_icon.hpp"
#include "quests/daily_quest.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/npc_locator.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using eng::Color;
using eng::Dictionary;

namespace {

constexpr Color BIRU_BANTU{0.25f, 0.5f, 0.85f};
constexpr Color HIJAU_STATUS{0.2f, 0.55f, 0.25f};
constexpr Color MERAH_STATUS{0.85f, 0.35f, 0.15f};
constexpr Color ABU{0.42f, 0.4f, 0.37f};
constexpr double SUARA_KOIN_DB = -4.0;

// Adds one wrapped line of text to induk, which then owns it; the returned pointer is for further
// settings. Auto-translation is off because callers pass text already translated and filled in
// with names and amounts.
eng::Label* baris(eng::VBoxContainer& induk, const std::string& teks, int ukuran, Color warna,
                  eng::HAlign align = eng::HAlign::LEFT) {
  auto l = ShopUI::label(teks, ukuran, warna, align);
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  return induk.add_child(std::move(l));
}

}  // namespace

QuestPanel::QuestPanel() : Jendela<QuestPanel, KartuTengah>("QuestPanel") {}

eng::Task<> QuestPanel::buka(eng::SceneTree& tree) { return buka_jendela(tree, std::make_unique<QuestPanel>()); }

void QuestPanel::_ready() {
  set_process_unhandled_input(true);
  // Without _process the rows parked in _dibuang would pile up for as long as the window is open.
  set_process(true);
  bangun(tr("Papan Quest"), 0, false, 0.55f);
  auto konten = std::make_unique<eng::VBoxContainer>("Konten");
  konten->add_theme_constant_override("separation", 12);
  // _konten is a box of its own so that a rebuild empties just this part; the close button sits
  // beside it in _isi and survives.
  _konten = _isi->add_child(std::move(konten));
  auto tutup = ShopUI::button("Tutup", ShopUI::MERAH, 20, {200, 48});
  tutup->set_name("Tutup");
  tutup->set_translation_context(KONTEKS_TOMBOL);
  tutup->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  tutup->pressed.connect(*this, [this] { closed.emit(); });
  _isi->add_child(std::move(tutup));
  _susun();
}

void QuestPanel::_process(double) {
  if (!_dibuang.empty()) _dibuang.clear();
}

void QuestPanel::_unhandled_input(const eng::InputEvent& event) {
  if (!event.is_action_pressed("ui_cancel")) return;
  // Marked as handled so that the same press does not also act on something behind the window.
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  closed.emit();
}

void QuestPanel::_susun() {
  while (_konten->child_count() > 0) _dibuang.push_back(_konten->remove_child(_konten->child(0)));
  // The old buttons are about to be destroyed, so the pointers must be dropped with them. A view
  // that makes no such button leaves its pointer null, and the code that sets button texts checks
  // for that.
  _tombol_ambil = {};
  _tombol_batal = nullptr;
  _tombol_reroll = nullptr;

  auto deret = std::make_unique<eng::HBoxContainer>("Kartu");
  deret->add_theme_constant_override("separation", 12);
  deret->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
  eng::HBoxContainer* row = _konten->add_child(std::move(deret));
  const Dictionary aktif = DailyQuest::aktif();
  // A running quest comes first: it must show with its cancel button even when today's quest
  // already counts as taken.
  if (!aktif.empty()) {
    row->add_child(_kartu(aktif, -1));
  } else if (DailyQuest::sudah_ambil_hari_ini()) {
    auto kotak = ShopUI::panel(ShopUI::KREM.darkened(0.05f), ShopUI::KAYU, 14, 2, 16);
    kotak->set_name("Info");
    kotak->set_custom_minimum_size({LEBAR_KARTU * 1.5f, 0});
    auto l = ShopUI::label(tr("Quest sudah diambil / selesai.\nPapan akan terisi quest baru besok."), 18, ShopUI::TEKS,
                           eng::HAlign::CENTER);
    l->set_auto_translate(false);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    kotak->add_child(std::move(l));
    row->add_child(std::move(kotak));
  } else {
    const std::vector<Dictionary> tawaran = DailyQuest::tawaran();
    // The position in tawaran is the number the card's button later passes to DailyQuest::ambil,
    // so the cards must keep that order.
    for (size_t i = 0; i < tawaran.size(); ++i) row->add_child(_kartu(tawaran[i], int(i)));
    // A used reroll stays visible but disabled. The label also looks at _konfirmasi_reroll, so a
    // rebuild between the two taps keeps the question on the button.
    const bool bisa = DailyQuest::reroll_tersedia();
    auto reroll = ShopUI::button(bisa ? (_konfirmasi_reroll ? "Yakin ganti? Tap lagi" : "Ganti Tawaran (1x hari ini)")
                                      : "Ganti Tawaran sudah dipakai hari ini",
                                 ShopUI::ORANYE, 18, {0, 46});
    reroll->set_name("Reroll");
    reroll->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    reroll->set_disabled(!bisa);
    reroll->pressed.connect(*this, [this] { ketuk_reroll(); });
    _tombol_reroll = _konten->add_child(std::move(reroll));
    auto petunjuk = baris(*_konten,
                          tr("Pilih SATU saja. Tiap quest punya batas waktu sendiri (3-7 hari) — kalau lewat batas dan "
                             "belum diserahkan = gagal, reputasi warung turun. Quest berjalan bisa dibatalkan di sini "
                             "(Rp 5.000). Jangan ambil kalau tidak mampu!"),
                          14, ABU, eng::HAlign::CENTER);
    petunjuk->set_custom_minimum_size({LEBAR_KARTU * 3, 0});
  }
  // New cards start with the plain label; this puts the question back on the one still waiting for
  // its second tap.
  _segarkan_tombol_ambil();
  pasang_nanti();
}

// Makes one card, not yet attached; i is the offer's position from 0, or -1 for the running quest.
// Besides building, it records the take or cancel button in the members, so it belongs inside a
// rebuild, after they were reset.
std::unique_ptr<eng::Control> QuestPanel::_kartu(const Dictionary& q, int i) {
  const bool bantu = q.get_string("tipe") == "bantu";
  auto kartu = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 14, 3, 12);
  kartu->set_name(i < 0 ? "QuestBerjalan" : "Tawaran" + std::to_string(i + 1));
  kartu->set_custom_minimum_size({LEBAR_KARTU, 0});
  auto isi = std::make_unique<eng::VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 6);
  eng::VBoxContainer& v = *isi;

  const std::string kepala = i >= 0 ? trf("Tawaran %d", i + 1)
                             : bantu ? tr("Quest berjalan · sampai malam")
                                     : trf("Quest berjalan · sisa %d hari", DailyQuest::sisa_hari());
  baris(v, kepala, 16, ShopUI::KAYU);
  if (bantu) {
    auto badge = ShopUI::panel(BIRU_BANTU, BIRU_BANTU.darkened(0.25f), 8, 2, 6);
    badge->set_name("Bantu");
    badge->set_size_flags_horizontal(SIZE_SHRINK_BEGIN);
    auto l = ShopUI::label("BANTU", 16, {1, 1, 1});
    l->set_auto_translate(false);
    badge->add_child(std::move(l));
    v.add_child(std::move(badge));
  } else {
    auto ikon = std::make_unique<ItemIcon>();
    ikon->set_item_id(q.get_string("item"));
    ikon->set_custom_minimum_size({UKURAN_IKON, UKURAN_IKON});
    ikon->set_size_flags_horizontal(SIZE_SHRINK_BEGIN);
    v.add_child(std::move(ikon));
  }
  baris(v, DailyQuest::judul(q), 17, ShopUI::TEKS);
  const std::string npc = q.get_string("npc");
  const std::string lokasi = NpcLocator::lokasi_sekarang(npc);
  baris(v,
        trf("%s sekarang: %s", DailyQuest::nama_npc(npc),
                     lokasi.empty() ? tr("belum terlihat di mana pun (cek HP > Lokasi / besok)") : lokasi),
        14, ABU);
  const int64_t hadiah = q.get_int("hadiah");
  if (bantu) {
    // Without hadiah_min the lower end falls back to hadiah, and the range shows the same amount
    // twice.
    baris(v,
          trf("Upah: %s - %s", PadaroState::rupiah(q.get_int("hadiah_min", hadiah)),
                       PadaroState::rupiah(hadiah)) +
              " " + tr("(tergantung hasil minigame)"),
          15, HIJAU_STATUS);
  } else {
    baris(v, trf("Hadiah: %s", PadaroState::rupiah(hadiah)), 15, HIJAU_STATUS);
  }
  if (const int64_t jual = q.get_int("nilai_jual"); jual > 0) {
    baris(v, trf("(kalau dijual biasa: ± %s)", PadaroState::rupiah(jual)), 13, ABU);
  }
  if (i >= 0) {
    baris(v,
          bantu ? tr("Hanya hari ini · gagal otomatis saat malam")
                : trf("Batas waktu: %d hari", int(q.get_int("durasi", DailyQuest::DURASI_MIN))),
          14, ShopUI::TEKS);
    auto ambil = ShopUI::button("Ambil Quest", ShopUI::HIJAU, 18, {0, 46});
    ambil->set_name("Ambil");
    ambil->pressed.connect(*this, [this, i] { ketuk_ambil(i); });
    // There are three slots. The button is attached inside this check, so a fourth card would
    // appear without one.
    if (size_t(i) < _tombol_ambil.size()) _tombol_ambil[size_t(i)] = v.add_child(std::move(ambil));
  } else {
    std::string status;
    Color warna = HIJAU_STATUS;
    if (bantu) {
      status = tr("Temui warga ini dan bilang mau membantu. Dikerjakan lewat minigame, tidak memakan action. Harus "
                  "selesai sebelum malam!");
    } else if (DailyQuest::punya_barang()) {
      status = tr("Barang sudah lengkap! Antar ke penerimanya.");
    } else {
      status = tr("Barang belum lengkap. Serahkan sebelum batas waktu!");
      warna = MERAH_STATUS;
    }
    baris(v, status, 14, warna);
    auto batal = ShopUI::button(_konfirmasi_batal ? tr("Yakin batalkan? Tap lagi")
                                                  : trf("Batalkan Quest (Rp %s)", "5.000"),
                                ShopUI::MERAH, 16, {0, 46});
    batal->set_name("Batal");
    batal->set_auto_translate(false);
    batal->pressed.connect(*this, [this] { ketuk_batal(); });
    _tombol_batal = v.add_child(std::move(batal));
  }
  kartu->add_child(std::move(isi));
  return kartu;
}

void QuestPanel::_segarkan_tombol_ambil() {
  for (size_t i = 0; i < _tombol_ambil.size(); ++i) {
    if (eng::Button* b = _tombol_ambil[i]) b->set_text(int(i) == _konfirmasi ? "Yakin? Tap lagi" : "Ambil Quest");
  }
}

void QuestPanel::ketuk_ambil(int i) {
  // Tapping another card moves the question there: card 0 then card 1 leaves _konfirmasi at 1, and
  // it takes a second tap on card 1 to go on.
  if (_konfirmasi != i) {
    _konfirmasi = i;
    _segarkan_tombol_ambil();
    return;
  }
  // A refused quest keeps the question, so the next tap on this card tries again at once.
  if (!DailyQuest::ambil(i)) return;
  Sfx::play(this, "coin", SUARA_KOIN_DB);
  _konfirmasi = -1;
  _susun();
}

void QuestPanel::ketuk_batal() {
  if (!_konfirmasi_batal) {
    _konfirmasi_batal = true;
    if (_tombol_batal) _tombol_batal->set_text(tr("Yakin batalkan? Tap lagi"));
    return;
  }
  // Cleared before the attempt: if batalkan returns a reason, it is shown on the button and the
  // next tap asks afresh. An empty string means the quest was cancelled.
  _konfirmasi_batal = false;
  const std::string gagal = DailyQuest::batalkan();
  if (!gagal.empty()) {
    if (_tombol_batal) _tombol_batal->set_text(gagal);
    return;
  }
  Sfx::play(this, "coin", SUARA_KOIN_DB);
  _susun();
}

void QuestPanel::ketuk_reroll() {
  if (!_konfirmasi_reroll) {
    _konfirmasi_reroll = true;
    if (_tombol_reroll) _tombol_reroll->set_text("Yakin ganti? Tap lagi");
    return;
  }
  // Must be cleared before _susun, which reads it for the label.
  _konfirmasi_reroll = false;
  if (DailyQuest::reroll()) {
    Sfx::play(this, "coin", SUARA_KOIN_DB);
    // The offers behind the numbers have changed, so a pending choice would now point at another
    // quest.
    _konfirmasi = -1;
  }
  _susun();
}

}  // namespace padaro
