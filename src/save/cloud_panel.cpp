/*
 * Builds the cloud window in code, then lets tasks redraw it: a sign-in, upload or download ends
 * in a refresh that asks CloudSave for the slot metas one by one and rebuilds the rows. _awan and
 * _keadaan hold the refresh's answers, from which the rows, the button rules and the confirmation
 * cards work. _sibuk lets one player action run at a time, while _segar_ke settles overlapping
 * refreshes. buka adds the panel, waits for selesai, which tutup emits, and frees it.
 */
#include "save/cloud_panel.hpp"

#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "save/cloud_backend.hpp"
#include "save/cloud_save.hpp"
#include "save/slot_nama.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color STATUS_WARNA{0.16f, 0.42f, 0.18f};
constexpr Color REDUP{0.45f, 0.38f, 0.3f};
constexpr const char* MOHON_TUNGGU = "Mohon tunggu…";
constexpr double SUARA_DB = -4.0;

// Auto-translation is off because these labels carry text that is already translated or filled
// with slot data, which must not be looked up again as a key.
std::unique_ptr<Label> teks(std::string isi, int ukuran, Color warna) {
  auto l = ShopUI::label(std::move(isi), ukuran, warna);
  l->set_auto_translate(false);
  l->set_mouse_filter(MouseFilter::IGNORE);
  return l;
}

}  // namespace

Task<bool> CloudPanel::buka(SceneTree& tree, int kunci, CloudAlur::Jalur jalur_) {
  // The scene tree owns the panel and this task keeps only a NodeRef, which reads as null if the
  // panel was freed during the wait; hence the test before queue_free.
  NodeRef<CloudPanel> ref =
      tree.root()->add_child(std::make_unique<CloudPanel>(kunci, std::move(jalur_)));
  const bool berubah = co_await ref->selesai.wait();
  if (ref) ref->queue_free();
  co_return berubah;
}

CloudPanel::CloudPanel(int kunci, CloudAlur::Jalur jalur_)
    : CanvasLayer("CloudPanel"), slot_terkunci(kunci), jalur(std::move(jalur_)) {
  set_layer(LAYER);
}

void CloudPanel::_ready() {
  // Opened over the settings, which may pause the game.
  set_process_mode(ProcessMode::ALWAYS);
  Control* tengah = ShopUI::latar_modal(*this, 0.6f);

  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 18);
  panel->set_name("Panel");
  panel->set_custom_minimum_size({LEBAR, 0});
  PanelContainer* p = tengah->add_child(std::move(panel));

  auto isi = std::make_unique<VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 10);
  VBoxContainer* k = p->add_child(std::move(isi));

  k->add_child(ShopUI::label("Cloud Save", 28, ShopUI::KAYU.darkened(0.2f), HAlign::CENTER));

  auto akun = std::make_unique<HBoxContainer>("Akun");
  akun->add_theme_constant_override("separation", 12);
  HBoxContainer* a = k->add_child(std::move(akun));
  auto l_akun = teks("", 18, ShopUI::TEKS);
  l_akun->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  l_akun->set_vertical_alignment(VAlign::CENTER);
  _akun = a->add_child(std::move(l_akun));
  auto masuk = ShopUI::button("Masuk Google Play Games", ShopUI::HIJAU, 18, {0, 46});
  masuk->set_name("TombolMasuk");
  masuk->pressed.connect(*this, [this] { spawn(*this, _masuk()); });
  _tombol_masuk = a->add_child(std::move(masuk));

  auto catatan = ShopUI::label(
      "Save di cloud hanyalah salinan. Mengunduh akan menimpa save di perangkat ini (save lama "
      "disimpan ke .bak).",
      15, REDUP);
  catatan->set_autowrap_mode(AutowrapMode::WORD);
  k->add_child(std::move(catatan));

  auto baris = std::make_unique<VBoxContainer>("Baris");
  baris->add_theme_constant_override("separation", 8);
  _baris = k->add_child(std::move(baris));

  auto status = teks("", 17, STATUS_WARNA);
  status->set_name("Status");
  status->set_autowrap_mode(AutowrapMode::WORD);
  _status = k->add_child(std::move(status));

  auto tutup_ = ShopUI::button("Tutup", InfoKartu::NETRAL, 20, {0, 50});
  tutup_->set_name("TombolTutup");
  tutup_->set_translation_context(KONTEKS_TOMBOL);
  tutup_->pressed.connect(*this, [this] { tutup(); });
  k->add_child(std::move(tutup_));

  spawn(*this, _segarkan());
}

// Emits selesai once however often it is called, as a second tap can come before the panel is
// freed. It waits for no request; _berubah covers the downloads finished by then.
void CloudPanel::tutup() {
  if (_ditutup) return;
  _ditutup = true;
  selesai.emit(_berubah);
}

void CloudPanel::_leraikan_baris() {
  // Gone at the end of the frame; hidden now so that they neither show nor take a tap.
  for (const auto& c : _baris->children()) {
    c->queue_free();
    if (auto* ctl = dynamic_cast<Control*>(c.get())) ctl->hide();
  }
}

void CloudPanel::_set_status(const std::string& isi) {
  if (_status) _status->set_text(isi);
}

// --- Refresh -----------------------------------------------------------------------------------

Task<> CloudPanel::_segarkan() {
  // Each run takes a number and compares it after every wait. If run 1 is waiting for slot 2 when
  // run 2 starts, _segar_ke is 2 and run 1 stops on waking, before it writes into the state that
  // run 2 has reset.
  const int ke = ++_segar_ke;
  const bool masuk = CloudSave::sudah_masuk();
  if (_akun) {
    _akun->set_text(masuk ? trf("Akun: %s", CloudSave::pilih_backend()->nama_akun())
                          : tr("Belum masuk. Masuk dulu untuk memakai cloud."));
  }
  if (_tombol_masuk) _tombol_masuk->set_visible(!masuk);
  if (!_baris) co_return;
  _leraikan_baris();
  _awan.fill({});
  _keadaan.fill(Awan::KOSONG);

  // The status may hold a result worth keeping, such as "Slot 2 tersimpan di cloud." from _unggah.
  // It is set aside while the wait text shows and put back afterwards, unless a failure message
  // takes its place.
  const std::string ingat = _status ? _status->text() : std::string();
  std::string gagal;
  if (masuk) {
    _baris->add_child(teks(tr(MOHON_TUNGGU), 18, REDUP));
    _set_status(tr(MOHON_TUNGGU));
    for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
      // One failure ends the requests of this run, since each could wait out its own timeout: if
      // slot 1 fails, the later slots are marked unread without being asked for.
      if (!gagal.empty()) {
        // Not read after a failed request: as unknown as the one that failed.
        _keadaan[n] = Awan::TAK_TERBACA;
        continue;
      }
      Dictionary meta = co_await CloudSave::meta_awan(*tree(), n);
      if (ke != _segar_ke) co_return;  // a newer refresh took over
      // An empty meta alone is ambiguous: with no failure text the cloud has no snapshot, with one
      // the read failed. The CloudSave requests share pesan_gagal, so it is copied now, before
      // another call replaces it.
      if (meta.empty() && !CloudSave::pesan_gagal.empty()) {
        gagal = CloudSave::pesan_gagal;
        _keadaan[n] = Awan::TAK_TERBACA;
        continue;
      }
      _keadaan[n] = meta.empty() ? Awan::KOSONG : Awan::ADA;
      _awan[n] = std::move(meta);
    }
  }
  if (!gagal.empty()) {
    _set_status(tr(gagal));
  } else if (_status && _status->text() == tr(MOHON_TUNGGU)) {
    _set_status(ingat);
  }
  _leraikan_baris();
  for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) _baris->add_child(_buat_baris(n, masuk));
}

// An upload is offered even when the cloud is ahead or in conflict, since _unggah asks first. What
// blocks it is being signed out, an unread snapshot, an empty device slot or equal states.
bool CloudPanel::_bisa_unggah(int n, const Dictionary& lokal) const {
  return CloudSave::sudah_masuk() && _keadaan[n] != Awan::TAK_TERBACA && !lokal.empty() &&
         CloudSave::putusan(lokal, _awan[n]) != CloudSave::SAMA;
}

// ADA means a meta was read, so _awan[n] is not empty here. An empty device slot then gives MUAT
// and may be filled; an older snapshot may be fetched too, after a warning from _unduh.
bool CloudPanel::_bisa_unduh(int n, const Dictionary& lokal) const {
  return CloudSave::sudah_masuk() && _keadaan[n] == Awan::ADA && n != slot_terkunci &&
         CloudSave::putusan(lokal, _awan[n]) != CloudSave::SAMA;
}

std::unique_ptr<Control> CloudPanel::_buat_baris(int n, bool masuk) {
  const Dictionary lokal = CloudSave::meta_lokal(CloudAlur::path(jalur, n), n);
  const Dictionary& awan = _awan[n];

  auto kotak = ShopUI::panel(Color(1.0f, 0.99f, 0.95f), ShopUI::KAYU.lightened(0.3f), 12, 2, 10);
  kotak->set_name(formatv("Slot%d", n));
  auto baris = std::make_unique<HBoxContainer>("Isi");
  baris->add_theme_constant_override("separation", 12);
  HBoxContainer* b = kotak->add_child(std::move(baris));

  auto lencana = ShopUI::panel(ShopUI::ORANYE, ShopUI::ORANYE.darkened(0.25f), 10, 2, 0);
  lencana->set_custom_minimum_size({44, 44});
  lencana->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
  auto angka = teks(std::to_string(n), 22, Color(1, 1, 1));
  angka->set_horizontal_alignment(HAlign::CENTER);
  angka->set_vertical_alignment(VAlign::CENTER);
  lencana->add_child(std::move(angka));
  b->add_child(std::move(lencana));

  auto kolom = std::make_unique<VBoxContainer>("Teks");
  kolom->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  kolom->add_theme_constant_override("separation", 2);
  VBoxContainer* k = b->add_child(std::move(kolom));
  k->add_child(teks(CloudAlur::teks_meta(lokal, "Perangkat"), 16, ShopUI::TEKS));
  std::string awan_teks;
  if (!masuk) {
    awan_teks = tr("Cloud: (belum masuk)");
  } else if (_keadaan[n] == Awan::TAK_TERBACA) {
    awan_teks = trf("%s: %s", tr("Cloud"), tr("tidak bisa dibaca"));
  } else {
    awan_teks = CloudAlur::teks_meta(awan, "Cloud");
  }
  k->add_child(teks(std::move(awan_teks), 16, ShopUI::TEKS));
  // An unread cloud state leaves nothing to compare. When both sides are empty the outcome is
  // KOSONG, which matches none of the cases below, so no verdict line is added.
  if (masuk && _keadaan[n] != Awan::TAK_TERBACA) {
    const std::string putusan = CloudSave::putusan(lokal, awan);
    std::string label;
    if (putusan == CloudSave::SAMA) label = "Sama";
    if (putusan == CloudSave::UNGGAH) label = awan.empty() ? "Belum ada di cloud" : "Perangkat lebih baru";
    if (putusan == CloudSave::MUAT) label = "Cloud lebih baru";
    if (putusan == CloudSave::KONFLIK) label = "Berbeda (perangkat lain)";
    if (!label.empty()) {
      auto l = ShopUI::label(label, 14, ShopUI::KAYU);
      l->set_name("Putusan");
      k->add_child(std::move(l));
    }
  }

  // The lambda borrows b and n by reference, as it is called only while this function runs. The
  // pressed handler lives on with the button, so it copies n and aksi instead.
  const auto tombol = [&](const char* teks, Color warna, const char* nama, bool bisa,
                          void (CloudPanel::*aksi)(int)) {
    auto t = ShopUI::button(teks, warna, 17, {130, 44});
    t->set_name(formatv(nama, n));
    t->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
    t->set_disabled(!bisa);
    t->pressed.connect(*this, [this, n, aksi] { (this->*aksi)(n); });
    b->add_child(std::move(t));
  };
  tombol("Unggah ↑", ShopUI::HIJAU, "Unggah%d", _bisa_unggah(n, lokal), &CloudPanel::unggah_slot);
  tombol("Unduh ↓", ShopUI::ORANYE, "Unduh%d", _bisa_unduh(n, lokal), &CloudPanel::unduh_slot);
  return kotak;
}

// --- Actions -----------------------------------------------------------------------------------

Task<> CloudPanel::_masuk() {
  if (_sibuk) co_return;
  _sibuk = true;
  _set_status(tr("Menghubungkan…"));
  const bool ok = co_await CloudSave::masuk(*tree());
  _sibuk = false;
  _set_status(ok ? std::string() : tr(CloudSave::pesan_gagal));
  co_await _segarkan();
}

void CloudPanel::unggah_slot(int n) {
  if (_sibuk || n < 1 || n > SaveGame::SLOT_JUMLAH) return;
  spawn(*this, _unggah(n));
}

void CloudPanel::unduh_slot(int n) {
  if (_sibuk || n < 1 || n > SaveGame::SLOT_JUMLAH || n == slot_terkunci) return;
  spawn(*this, _unduh(n));
}

Task<> CloudPanel::_unggah(int n) {
  const std::string path = CloudAlur::path(jalur, n);
  const Dictionary lokal = CloudSave::meta_lokal(path, n);
  // Checked again at the tap, because the slot file may have changed since the row was drawn.
  if (!_bisa_unggah(n, lokal)) co_return;
  _sibuk = true;
  // A copy, because the card below waits for the player and a refresh meanwhile would empty
  // _awan[n].
  const Dictionary awan = _awan[n];
  const std::string putusan = CloudSave::putusan(lokal, awan);
  // Asks only where the upload would replace a state the device may not have. Day 12 here against
  // day 15 in the cloud gives MUAT and the card appears; with the days reversed putusan gives
  // UNGGAH and the upload starts at once.
  if (putusan == CloudSave::MUAT || putusan == CloudSave::KONFLIK) {
    std::string isi = formatv(
        tr("Save di cloud %s dari yang di perangkat ini.\n\n%s\n%s\n\nTetap timpa awan dengan save "
           "perangkat ini?"),
        tr(putusan == CloudSave::MUAT ? "lebih baru" : "berbeda"),
        CloudAlur::baris_kartu(lokal, "Perangkat"), CloudAlur::baris_kartu(awan, "Cloud"));
    const int jawab = co_await InfoKartu::pilih(*tree(), "Timpa Cloud?", std::move(isi), "Batal",
                                                "Timpa Cloud", LAYER_KARTU);
    // Only answer 1 goes ahead; any other must release _sibuk before leaving, or no later action
    // could start.
    if (jawab != 1) {
      _sibuk = false;
      co_return;
    }
  }
  _set_status(tr("Mengunggah…"));
  const bool ok = co_await CloudSave::unggah(*tree(), path, n);
  _sibuk = false;
  if (ok) {
    _set_status(trf("Slot %d tersimpan di cloud.", n));
    Sfx::play(this, "coin", SUARA_DB);
  } else {
    _set_status(tr(CloudSave::pesan_gagal));
  }
  co_await _segarkan();
}

Task<> CloudPanel::_unduh(int n) {
  const std::string path = CloudAlur::path(jalur, n);
  const Dictionary lokal = CloudSave::meta_lokal(path, n);
  if (!_bisa_unduh(n, lokal)) co_return;
  _sibuk = true;
  const Dictionary awan = _awan[n];
  // An empty slot has nothing to lose, so it skips the card. Otherwise an older snapshot adds the
  // warning: cloud day 12 against device day 15 does, while equal days that differ only in cash or
  // phase do not.
  if (!lokal.empty()) {
    std::string isi = CloudAlur::teks_timpa_perangkat(n, lokal, awan);
    if (CloudBackend::angka(awan, "hari_total") < CloudBackend::angka(lokal, "hari_total")) {
      isi += "\n\n" + tr("PERHATIAN: save di cloud LEBIH LAMA dari yang di perangkat.");
    }
    const int jawab = co_await InfoKartu::pilih(*tree(), "Timpa Save Perangkat?", std::move(isi),
                                                "Batal", "Unduh & Timpa", LAYER_KARTU);
    if (jawab != 1) {
      _sibuk = false;
      co_return;
    }
  }
  _set_status(tr("Mengunduh…"));
  const bool ok = co_await CloudSave::unduh(*tree(), path, n);
  _sibuk = false;
  if (ok) {
    _berubah = true;
    // SlotNama keeps the name apart from the slot file, so it is restored separately from the
    // meta. An empty name there leaves the present one in place.
    const std::string nama = CloudBackend::teks(awan, "nama");
    if (!nama.empty()) SlotNama::atur(n, nama);
    _set_status(trf("Slot %d dipulihkan dari cloud.", n));
    Sfx::play(this, "coin", SUARA_DB);
  } else {
    _set_status(tr(CloudSave::pesan_gagal));
  }
  co_await _segarkan();
}

}  // namespace padaro
