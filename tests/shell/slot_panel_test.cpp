// The save-slot panel: what each card shows, the confirmation chains before an overwrite or a
// deletion, naming slots, and a deletion the device refuses.
#include "shell/slot_panel.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/baca_simpanan.hpp"
#include "engine/button.hpp"
#include "engine/config_file.hpp"
#include "engine/gui.hpp"
#include "engine/image.hpp"
#include "engine/label.hpp"
#include "engine/line_edit.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/serializer.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "engine/user_data.hpp"
#include "engine/viewport.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

using eng::UserData;
using Mode = SlotPanel::Mode;

struct Jawaban {
  std::optional<int> slot;
};

eng::Task<> buka(eng::SceneTree& tree, Mode mode, int kunci, Jawaban* out) {
  out->slot = co_await SlotPanel::pilih(tree, mode, kunci);
}

// Keeps a slot file from being removed while it lives, as a locked-down card or folder would.
class BerkasTerkunci {
 public:
  explicit BerkasTerkunci(const std::string& nama) : _path(UserData::path(nama)->string()) {
    _ok = atur(true);
  }
  ~BerkasTerkunci() {
    if (_ok) atur(false);
  }
  bool ok() const { return _ok; }

 private:
  bool atur(bool kunci) {
    int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = kunci ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }
  std::string _path;
  bool _ok = false;
};

class SlotPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    step();
    platform.ticks_usec += 5'000'000;  // a real clock well past zero, for the sound spacing
  }

  // A slot file as the game writes it: its date and a drawer of 5000 notes.
  static void tulis_slot(int n, int hari, int musim, int fase, int lembar_5000) {
    tulis_slot(n, hari, musim, fase, eng::Dictionary{{5000, lembar_5000}});
  }
  static void tulis_slot(int n, int hari, int musim, int fase, eng::Dictionary kas) {
    eng::Dictionary data{
        {"calendar", eng::Dictionary{{"day", hari}, {"season", musim}, {"phase", fase}}},
        {"padaro", eng::Dictionary{{"kas", std::move(kas)}}}};
    eng::Serializer ser;
    ASSERT_TRUE(UserData::write_bytes_direct(SaveGame::path_slot(n), *ser.encode(data)));
  }

  void buka_panel(Mode mode, int kunci = 0) {
    eng::spawn(*root(), buka(tree(), mode, kunci, &jawaban));
    step(2);
    ASSERT_NE(panel(), nullptr);
  }

  SlotPanel* panel() { return root()->find_descendant<SlotPanel>(); }

  eng::Button* kartu(int n) {
    for (auto* b : panel()->find_descendants<eng::Button>()) {
      if (b->name() == eng::formatv("Slot%d", n) && b->is_visible_in_tree()) return b;
    }
    return nullptr;
  }
  // A button on slot n's card ("Hapus", "UbahNama"); null when the card has none.
  eng::Button* tombol(int n, const std::string& nama) {
    eng::Button* k = kartu(n);
    if (!k) return nullptr;
    for (auto* b : k->find_descendants<eng::Button>()) {
      if (b->name() == nama) return b;
    }
    return nullptr;
  }
  std::string baris(int n, int i) {
    for (auto* label : kartu(n)->find_descendants<eng::Label>()) {
      if (label->name() == eng::formatv("Baris%d", i)) return label->displayed_text();
    }
    return "<none>";
  }

  // A click at the control's centre, as the window sends it.
  void ketuk(eng::Control* c) {
    ASSERT_NE(c, nullptr);
    wait_until_tappable(c);
    const eng::Vector2 at = c->get_screen_rect().center();
    for (eng::InputEvent e : {eng::InputEvent(eng::MouseMotionEvent{.position = at}),
                              eng::InputEvent(eng::MouseButtonEvent{.position = at, .pressed = true})}) {
      for (auto& t : eng::emulate_touch_from_mouse(e)) push(std::move(t));
    }
    step();
    for (auto& t : eng::emulate_touch_from_mouse(
             eng::MouseButtonEvent{.position = at, .pressed = false})) {
      push(std::move(t));
    }
    step();
  }
  void ketuk_teks(const std::string& teks) {
    ASSERT_TRUE(tap_control_with_text(teks)) << teks;
    run_seconds(0.3);  // the card that follows fades in
  }
  bool tampak(const std::string& teks) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  int bunyi_koin() {
    int n = 0;
    for (const auto& c : root()->children()) n += c->name() == "Sfx_coin";
    return n;
  }
  std::vector<uint8_t> isi_berkas(int n) {
    return UserData::read_bytes(SaveGame::path_slot(n)).value_or(std::vector<uint8_t>{});
  }

  Jawaban jawaban;
};

TEST_F(SlotPanelTest, CardsShowEachSlotAsItsFileHoldsIt) {
  tulis_slot(2, 5, 1, 1, 7);
  tulis_slot(4, 28, 2, 2, 0);
  ASSERT_TRUE(SlotNama::atur(4, "Toko Utama"));
  SaveGame::slot = 4;
  buka_panel(Mode::MUAT);

  EXPECT_TRUE(tampak("Lanjutkan dari slot…"));
  EXPECT_EQ(baris(2, 1), "Tgl 5, Siang");
  EXPECT_EQ(baris(2, 2), "Musim Cerah  ·  Cash Rp 35.000");
  // A named slot moves its date to the second line.
  EXPECT_EQ(baris(4, 1), "Toko Utama");
  EXPECT_EQ(baris(4, 2), "Tgl 28, Malam  ·  Musim Hujan  ·  Cash Rp 0");
  for (int n : {1, 3, 5}) {
    EXPECT_EQ(baris(n, 1), "Kosong") << n;
    EXPECT_EQ(baris(n, 2), "Belum ada simpanan") << n;
    EXPECT_TRUE(kartu(n)->is_disabled()) << "nothing to continue from in slot " << n;
    EXPECT_EQ(tombol(n, "UbahNama"), nullptr) << n;
  }
  const std::string waktu = SaveGame::detail_slot(4).get_string("waktu");
  auto* k4 = kartu(4);
  bool aktif = false;
  for (auto* l : k4->find_descendants<eng::Label>()) {
    aktif |= l->displayed_text() == "● Aktif  ·  " + waktu;
  }
  EXPECT_TRUE(aktif) << "the running slot says so beside its time";
  ASSERT_NE(tombol(2, "Hapus"), nullptr);

  ketuk(kartu(3));
  EXPECT_FALSE(jawaban.slot) << "an empty slot cannot be continued";
  ketuk(kartu(2));
  EXPECT_EQ(jawaban.slot, 2) << "loading asks nothing";
  step();
  EXPECT_EQ(panel(), nullptr);
}

// A save cut short before its rename leaves the slot only in its temporary file, which loading
// takes: the card shows that game, and overwriting it asks first.
TEST_F(SlotPanelTest, ASlotHeldInItsTemporaryFileShowsItsGame) {
  tulis_slot(3, 6, 0, 2, 2);
  std::filesystem::rename(*UserData::path("save_3.dat"), *UserData::path("save_3.dat.tmp"));
  buka_panel(Mode::BARU);
  EXPECT_EQ(baris(3, 1), "Tgl 6, Malam");
  EXPECT_EQ(baris(3, 2), "Musim Panas  ·  Cash Rp 10.000");
  ketuk(kartu(3));
  run_seconds(0.3);
  EXPECT_TRUE(tampak("Timpa Simpanan?"));
  EXPECT_FALSE(jawaban.slot);
  ketuk_teks("Batal");
  ketuk_teks("Batal");
  EXPECT_EQ(jawaban.slot, 0);
  step();

  jawaban = {};
  buka_panel(Mode::MUAT);
  EXPECT_FALSE(kartu(3)->is_disabled());
  ketuk(kartu(3));
  EXPECT_EQ(jawaban.slot, 3);
}

// A slot file that does not read as a save says so, instead of passing for a fresh game; it can
// still be chosen (loading it then reports the failure) and deleted.
TEST_F(SlotPanelTest, ADamagedSlotShowsAsDamaged) {
  const std::string rusak = SaveGame::PESAN_RUSAK;
  const std::string_view sampah = "PDRS rusak";
  for (int n : {2, 4}) {
    ASSERT_TRUE(UserData::write_bytes_direct(
        SaveGame::path_slot(n),
        std::span(reinterpret_cast<const uint8_t*>(sampah.data()), sampah.size())));
  }
  ASSERT_TRUE(SlotNama::atur(4, "Toko Utama"));
  buka_panel(Mode::MUAT);
  EXPECT_EQ(baris(2, 1), rusak);
  EXPECT_EQ(baris(2, 2), "");
  EXPECT_EQ(baris(4, 1), "Toko Utama");
  EXPECT_EQ(baris(4, 2), rusak);
  EXPECT_FALSE(kartu(2)->is_disabled());

  ketuk(tombol(2, "Hapus"));
  run_seconds(0.3);
  EXPECT_TRUE(tampak("Slot 2 akan dihapus. Yakin mau menghapusnya?\n\n" + rusak));
  ketuk_teks("Batal");
  ketuk(kartu(2));
  EXPECT_EQ(jawaban.slot, 2);
}

// A slot that loads only from its backup shows the backup's game and says the older copy came
// back; a whole slot has no such line.
TEST_F(SlotPanelTest, ASlotBackFromItsBackupSaysSo) {
  tulis_slot(3, 6, 0, 2, 2);
  tulis_slot(1, 4, 0, 0, 1);
  ASSERT_TRUE(UserData::copy(SaveGame::path_slot(3), SaveGame::path_slot(3) + ".bak"));
  const std::string_view sampah = "PDRS rusak";
  ASSERT_TRUE(UserData::write_bytes_direct(
      SaveGame::path_slot(3), std::span(reinterpret_cast<const uint8_t*>(sampah.data()), sampah.size())));
  buka_panel(Mode::MUAT);
  EXPECT_EQ(baris(3, 1), "Tgl 6, Malam");
  EXPECT_EQ(baris(3, 3), SlotPanel::PESAN_CADANGAN);
  EXPECT_EQ(baris(1, 3), "<none>");
  ketuk(kartu(3));
  EXPECT_EQ(jawaban.slot, 3);
}

TEST_F(SlotPanelTest, EmptySlotIsTakenAtOnceForSavingAndNewGames) {
  for (Mode mode : {Mode::SIMPAN, Mode::BARU}) {
    jawaban = {};
    buka_panel(mode);
    EXPECT_EQ(tombol(3, "Hapus"), nullptr) << "only the load panel deletes";
    ketuk(kartu(3));
    EXPECT_EQ(jawaban.slot, 3);
    EXPECT_FALSE(tampak("Timpa Simpanan?"));
    step();
  }
}

TEST_F(SlotPanelTest, OverwriteTakesThreeConfirmationsAndOnlyANewGameDropsTheName) {
  struct Kasus {
    Mode mode;
    const char* nama_sesudah;
  } kasus[] = {{Mode::SIMPAN, "Toko Lama"}, {Mode::BARU, ""}};
  for (const Kasus& k : kasus) {
    tulis_slot(2, 9, 0, 0, 1);
    ASSERT_TRUE(SlotNama::atur(2, "Toko Lama"));
    SaveGame::slot = 2;  // saving over the running slot asks all the same
    jawaban = {};
    buka_panel(k.mode);
    const auto sebelum = isi_berkas(2);

    ketuk(kartu(2));
    run_seconds(0.3);
    EXPECT_FALSE(panel()->is_visible()) << "the questions stand alone";
    EXPECT_TRUE(tampak("Timpa Simpanan?"));
    EXPECT_TRUE(tampak("Slot 2 sudah berisi simpanan. Yakin mau menimpanya?"));
    ketuk_teks("Timpa (1/3)");
    EXPECT_TRUE(tampak("Simpanan lama di slot 2 akan HILANG dan diganti."));
    ketuk_teks("Timpa (2/3)");
    EXPECT_TRUE(tampak("Konfirmasi Terakhir"));
    EXPECT_FALSE(jawaban.slot);
    ketuk_teks("Timpa (3/3)");
    EXPECT_EQ(jawaban.slot, 2);
    EXPECT_EQ(SlotNama::ambil(2), k.nama_sesudah);
    EXPECT_EQ(isi_berkas(2), sebelum) << "the panel never writes a save";
    step();
  }
}

TEST_F(SlotPanelTest, CancellingAnyOverwriteQuestionLeavesThePanelAsItWas) {
  tulis_slot(2, 9, 0, 0, 1);
  ASSERT_TRUE(SlotNama::atur(2, "Toko Lama"));
  buka_panel(Mode::BARU);
  for (int setuju = 0; setuju < SlotPanel::LANGKAH_TIMPA; ++setuju) {
    ketuk(kartu(2));
    run_seconds(0.3);
    ASSERT_TRUE(tampak("Timpa (1/3)")) << "each try starts at the first question";
    for (int i = 1; i <= setuju; ++i) ketuk_teks(eng::formatv("Timpa (%d/3)", i));
    ketuk_teks("Batal");
    EXPECT_FALSE(jawaban.slot);
    EXPECT_TRUE(panel()->is_visible());
    EXPECT_FALSE(panel()->is_sibuk());
    EXPECT_EQ(SlotNama::ambil(2), "Toko Lama");
    EXPECT_TRUE(SaveGame::has_save(2));
  }
  // The panel's own "Batal" (the card's is gone) answers 0.
  ketuk_teks("Batal");
  EXPECT_EQ(jawaban.slot, 0);
}

TEST_F(SlotPanelTest, DeletingAsksFourTimesAndSparesTheLockedSlot) {
  tulis_slot(1, 3, 0, 0, 1);
  tulis_slot(3, 7, 0, 2, 2);
  ASSERT_TRUE(SlotNama::atur(3, "Cadangan"));
  ASSERT_TRUE(UserData::write_bytes_direct("save_3.dat.bak", std::vector<uint8_t>{1, 2}));
  buka_panel(Mode::MUAT, /*kunci=*/1);

  ASSERT_TRUE(tombol(1, "Hapus"));
  EXPECT_TRUE(tombol(1, "Hapus")->is_disabled());
  ketuk(tombol(1, "Hapus"));
  run_seconds(0.3);
  EXPECT_FALSE(tampak("Hapus Simpanan?")) << "the running slot cannot be deleted from here";
  EXPECT_FALSE(jawaban.slot);

  // Stopping at the third question keeps everything.
  ketuk(tombol(3, "Hapus"));
  run_seconds(0.3);
  EXPECT_TRUE(tampak("Slot 3 akan dihapus. Yakin mau menghapusnya?\n\n"
                     "Isi slot: Tgl 7, Malam · Cash Rp 10.000"));
  ketuk_teks("Hapus (1/4)");
  ketuk_teks("Hapus (2/4)");
  EXPECT_TRUE(tampak("Tidak Bisa Dikembalikan"));
  ketuk_teks("Batal");
  EXPECT_TRUE(SaveGame::has_save(3));
  EXPECT_EQ(baris(3, 1), "Cadangan");
  EXPECT_EQ(bunyi_koin(), 0);

  ketuk(tombol(3, "Hapus"));
  run_seconds(0.3);
  for (int i = 1; i <= SlotPanel::LANGKAH_HAPUS; ++i) ketuk_teks(eng::formatv("Hapus (%d/4)", i));
  EXPECT_FALSE(SaveGame::has_save(3));
  EXPECT_FALSE(UserData::exists("save_3.dat.bak"));
  EXPECT_EQ(SlotNama::ambil(3), "");
  EXPECT_EQ(bunyi_koin(), 1);
  EXPECT_FALSE(jawaban.slot) << "deleting is not an answer";
  EXPECT_EQ(baris(3, 1), "Kosong");
  EXPECT_EQ(baris(3, 2), "Belum ada simpanan");
  EXPECT_TRUE(kartu(3)->is_disabled());
  EXPECT_TRUE(SaveGame::has_save(1));
}

TEST_F(SlotPanelTest, ADeleteTheDeviceRefusesIsReportedAndTheSlotStays) {
  tulis_slot(3, 7, 0, 2, 2);
  ASSERT_TRUE(SlotNama::atur(3, "Cadangan"));
  BerkasTerkunci kunci(SaveGame::path_slot(3));
  if (!kunci.ok()) GTEST_SKIP() << "this file system cannot lock a file against removal";
  buka_panel(Mode::MUAT);

  ketuk(tombol(3, "Hapus"));
  run_seconds(0.3);
  for (int i = 1; i <= SlotPanel::LANGKAH_HAPUS; ++i) ketuk_teks(eng::formatv("Hapus (%d/4)", i));
  EXPECT_TRUE(tampak("Gagal Menghapus"));
  EXPECT_TRUE(tampak("Slot 3 tidak bisa dihapus. Simpanannya masih ada."));
  EXPECT_EQ(bunyi_koin(), 0) << "no success sound for a save that is still there";
  EXPECT_TRUE(SaveGame::has_save(3));
  ketuk_teks("Mengerti");
  EXPECT_FALSE(jawaban.slot);
  EXPECT_EQ(baris(3, 1), "Cadangan") << "the slot keeps its name with its game";
  EXPECT_EQ(baris(3, 2), "Tgl 7, Malam  ·  Musim Panas  ·  Cash Rp 10.000");
  EXPECT_FALSE(kartu(3)->is_disabled());
  ketuk(kartu(3));
  EXPECT_EQ(jawaban.slot, 3) << "the slot can still be loaded";
}

TEST_F(SlotPanelTest, RenamingCleansTheNameAndShowsItAsTyped) {
  tulis_slot(2, 5, 0, 1, 0);
  const std::string panjang(30, 'x');
  std::string kana;
  for (int i = 0; i < 25; ++i) kana += "あ";
  std::string kana20;
  for (int i = 0; i < 20; ++i) kana20 += "あ";
  struct Kasus {
    std::string ketik;
    std::string baris1;  // what the card then shows
  } kasus[] = {
      {"  Toko   Padaro  ", "Toko Padaro"},
      {panjang, std::string(SlotNama::MAKS, 'x')},
      {kana, kana20},  // the limit counts characters, not bytes
      {"[b]Bos[/b] [i]x", "[b]Bos[/b] [i]x"},
      {"   ", "Tgl 5, Siang"},  // empty again: the date comes back
  };
  buka_panel(Mode::SIMPAN);
  for (const Kasus& k : kasus) {
    ketuk(tombol(2, "UbahNama"));
    auto* field = root()->find_descendant<eng::LineEdit>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->has_focus());
    field->set_text("");
    field->insert_text_at_caret(k.ketik);
    ketuk_teks("Simpan");
    EXPECT_EQ(root()->find_descendant<eng::LineEdit>(), nullptr);
    EXPECT_EQ(baris(2, 1), k.baris1) << k.ketik;
  }
  // Enter stores too; "Batal" keeps the old name; neither answers the panel.
  ketuk(tombol(2, "UbahNama"));
  root()->find_descendant<eng::LineEdit>()->insert_text_at_caret("Warung");
  tap_key(eng::Key::ENTER);
  EXPECT_EQ(SlotNama::ambil(2), "Warung");
  ketuk(tombol(2, "UbahNama"));
  EXPECT_EQ(root()->find_descendant<eng::LineEdit>()->text(), "Warung");
  root()->find_descendant<eng::LineEdit>()->insert_text_at_caret(" Baru");
  ketuk_teks("Batal");
  EXPECT_EQ(SlotNama::ambil(2), "Warung");
  EXPECT_EQ(baris(2, 2), "Tgl 5, Siang  ·  Musim Panas  ·  Cash Rp 0");
  EXPECT_FALSE(jawaban.slot);
}

TEST_F(SlotPanelTest, HandEditedNamesCannotBreakTheCard) {
  tulis_slot(2, 5, 0, 1, 0);
  eng::ConfigFile cfg;
  cfg.set_value(SlotNama::SEKSI, "slot_2", "Toko\u2028Baru\u0085!\x01" "A\nB");
  ASSERT_TRUE(cfg.save(SlotNama::BERKAS));
  // A name is never taken for a text to translate, even one that reads like a word of the game.
  tulis_slot(4, 5, 0, 1, 0);
  ASSERT_TRUE(SlotNama::atur(4, "Kosong"));
  ASSERT_TRUE(eng::TranslationServer::load_catalog_text(
      "en", "msgid \"Kosong\"\nmsgstr \"Empty\"\n", "test.po"));
  eng::TranslationServer::set_locale("en");
  buka_panel(Mode::MUAT);
  EXPECT_EQ(baris(2, 1), "TokoBaru! A B");
  EXPECT_EQ(baris(4, 1), "Kosong");
  EXPECT_EQ(baris(1, 1), "Empty");
}

TEST_F(SlotPanelTest, TheNameEditorKeepsThePanelBelowFromTaps) {
  tulis_slot(2, 5, 0, 1, 0);
  buka_panel(Mode::SIMPAN);
  ketuk(tombol(2, "UbahNama"));
  EXPECT_TRUE(panel()->is_sibuk());
  ketuk(kartu(4));  // under the editor's dim
  EXPECT_FALSE(jawaban.slot);
  ketuk_teks("Batal");  // the editor's, on top
  EXPECT_FALSE(jawaban.slot);
  EXPECT_FALSE(panel()->is_sibuk());
  ketuk(kartu(4));
  EXPECT_EQ(jawaban.slot, 4);
}

// Every mode, with the longest texts a card can hold, in both languages: nothing reaches past
// the screen, no text is wider than the room it was given, and nothing on a card lies past its
// edge. PADARO_SHOT_DIR=folder also writes each screen as a picture to look at.
TEST_F(SlotPanelTest, EveryModeFitsTheScreen) {
  // The fullest drawer a slot can hold: the longest second line there is, beside the time and
  // the buttons.
  eng::Dictionary penuh;
  for (int64_t p : PadaroState::PECAHAN) penuh.set(p, simpanan::JUMLAH_MAKS);
  for (int n = 1; n <= 4; ++n) tulis_slot(n, 28, 2, 2, penuh);
  ASSERT_TRUE(UserData::write_bytes_direct("save_5.dat", std::vector<uint8_t>{'P', 'D', 'R'}));
  ASSERT_TRUE(SlotNama::atur(1, std::string(SlotNama::MAKS, 'W')));
  ASSERT_TRUE(SlotNama::atur(3, "Padaro Utama"));
  auto layar = eng::SdlRenderer::create_software(1280, 720);
  std::optional<eng::Viewport> viewport;
  if (layar) viewport.emplace(tree(), layar.get());
  const char* folder = std::getenv("PADARO_SHOT_DIR");
  struct Kasus {
    Mode mode;
    const char* nama;
  } kasus[] = {{Mode::MUAT, "muat"}, {Mode::SIMPAN, "simpan"}, {Mode::BARU, "baru"}};
  for (const char* bahasa : {"id", "en"}) {
    if (std::string(bahasa) == "en") {
      ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
      eng::TranslationServer::set_locale("en");
    }
    // Everything under the panel (the name editor included) on the screen, every label as
    // wide as its text; and the screen as a picture when asked.
    auto periksa = [&](const std::string& nama) {
      const eng::Rect2 layar_rect({0, 0}, {1280, 720});
      for (auto* c : panel()->find_descendants<eng::Control>()) {
        if (!c->is_visible_in_tree()) continue;
        const eng::Rect2 r = c->get_screen_rect();
        if (r.size.x > 0 && r.size.y > 0) {
          EXPECT_TRUE(layar_rect.has_point(r.position) &&
                      layar_rect.has_point(r.end() - eng::Vector2(1, 1)))
              << nama << ": " << c->path();
        }
        if (auto* l = dynamic_cast<eng::Label*>(c)) {
          EXPECT_LE(l->get_minimum_size().x, l->size().x + 0.5f)
              << nama << ": " << l->displayed_text();
        }
      }
      for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
        eng::Button* k = kartu(n);
        if (!k) continue;
        const eng::Rect2 rk = k->get_screen_rect();
        for (auto* c : k->find_descendants<eng::Control>()) {
          const eng::Rect2 r = c->get_screen_rect();
          if (!c->is_visible_in_tree() || r.size.x <= 0) continue;
          EXPECT_TRUE(rk.has_point(r.position) && rk.has_point(r.end() - eng::Vector2(1, 1)))
              << nama << ": " << c->path() << " past the edge of slot " << n << "'s card";
        }
      }
      if (!folder || !layar) return;
      eng::SdlCanvas canvas(*layar);
      canvas.clear(eng::Color(0.3f, 0.4f, 0.3f, 1));
      viewport->draw(canvas);
      auto gambar = layar->read_output();
      ASSERT_TRUE(gambar);
      gambar->save_png(std::string(folder) + "/slot_" + nama + ".png");
    };
    for (const Kasus& k : kasus) {
      jawaban = {};
      buka_panel(k.mode, 2);
      step(2);
      periksa(std::string(k.nama) + "_" + bahasa);
      if (k.mode == Mode::MUAT) {
        ketuk(tombol(1, "UbahNama"));
        periksa(std::string("editor_") + bahasa);
        ketuk_teks(eng::TranslationServer::tr("Batal"));
        ketuk(tombol(3, "Hapus"));
        run_seconds(0.3);
        periksa(std::string("hapus_") + bahasa);
        ketuk_teks(eng::TranslationServer::tr("Batal"));
      }
      ketuk_teks(eng::TranslationServer::tr("Batal"));
      EXPECT_EQ(jawaban.slot, 0);
      step();
    }
  }
  eng::TranslationServer::set_locale("id");
}

}  // namespace
}  // namespace padaro
