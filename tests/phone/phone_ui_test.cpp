// The phone on a headless tree: opening from the HUD button and refusals, every closing path,
// the badges, the landscape turns, and the messages app with its replies.
#include "phone/phone_ui.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/canvas_layer.hpp"
#include "phone/ikon_app.hpp"
#include "phone/phone_button.hpp"
#include "phone/sms_balas.hpp"
#include "phone/sms_inbox.hpp"
#include "shell/kalender_panel.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/player.hpp"

namespace padaro {
namespace {

class PhoneUITest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    inbox = root()->make_child<SmsInbox>();
    auto* hud = root()->make_child<eng::CanvasLayer>("HUD");
    tombol = hud->make_child<PhoneButton>();
    auto p = std::make_unique<Player>();
    player = root()->add_child(std::move(p));
    step();
  }
  void buka() {
    tap_key(eng::Key::P);
    step(2);
  }
  // Reads the current instance on each call. A pointer kept across a close may no longer be the
  // phone on screen, so tests ask again after reopening.
  PhoneUI* phone() { return PhoneUI::instance.get(); }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Gives nullptr when no icon with that id is on the phone, so a caller asserts on the result
  // before using it.
  IkonApp* ikon(const std::string& id) {
    for (IkonApp* i : phone()->find_descendants<IkonApp>()) {
      if (i->id() == id) return i;
    }
    return nullptr;
  }
  // Writes unread records straight into the shared list without going through send(), so a count
  // can be set up without gifts or announcements.
  void isi_inbox(int n, const std::string& dari = "Papan Quest") {
    for (int i = 0; i < n; ++i) SmsInbox::pesan.push_back(eng::Dictionary{{"dari", dari}, {"teks", "x"}, {"dibaca", false}});
  }

  SmsInbox* inbox = nullptr;
  PhoneButton* tombol = nullptr;
  Player* player = nullptr;
};

TEST_F(PhoneUITest, OpensOnAFreshPressOfPAndFreezesThePlayer) {
  buka();
  ASSERT_TRUE(PhoneUI::is_open());
  EXPECT_FALSE(player->can_control);
  EXPECT_FALSE(phone()->is_landscape());
  EXPECT_TRUE(tampil("Tutup HP"));
  // The pointer is compared after the second press: a phone closed and opened again, or a second
  // one, would fail here even though is_open() stayed true.
  PhoneUI* pertama = phone();
  buka();  // P does nothing while it is open
  EXPECT_EQ(phone(), pertama);
  // The place is checked only after 0.3 s, when the opening movement has ended and the body rests
  // at its portrait position.
  run_seconds(0.3);
  EXPECT_EQ(phone()->body()->position(), PhoneUI::posisi_portrait({1280, 720}));
  EXPECT_EQ(phone()->body()->size(), PhoneUI::SIZE);
}

TEST_F(PhoneUITest, OpeningIsRefused) {
  struct Kasus {
    const char* nama;
    bool dialog;
    bool kendali;
    bool ulang;
  };
  // The first and third cases leave the player in control, so only the dialogue or the key repeat
  // can be the reason for the refusal. The second has no dialogue and a fresh press, which leaves
  // the frozen player as the reason.
  const Kasus kasus[] = {
      {"a dialogue is up", true, true, false},
      {"the player is frozen", false, false, false},
      {"a key repeat", false, true, true},
  };
  auto* box = root()->add_child(std::make_unique<DialogueBox>());
  step();
  for (const Kasus& k : kasus) {
    box->is_open = k.dialog;
    player->can_control = k.kendali;
    // The event is pushed by hand because the echo flag has to be set. The release afterwards lets
    // the next case start with the key up.
    push(eng::KeyEvent{.key = eng::Key::P, .pressed = true, .echo = k.ulang});
    step(2);
    release_key(eng::Key::P);
    step();
    EXPECT_FALSE(PhoneUI::is_open()) << k.nama;
    // A refusal must not touch control in either direction: it neither freezes a free player nor
    // frees one that something else is holding.
    EXPECT_EQ(player->can_control, k.kendali) << k.nama;
  }
}

TEST_F(PhoneUITest, EveryWayOfClosingGivesControlBack) {
  // Tutup HP.
  buka();
  ASSERT_TRUE(tap_control_with_text("Tutup HP"));
  step(2);
  EXPECT_FALSE(PhoneUI::is_open());
  EXPECT_TRUE(player->can_control);

  // A press on the dim; a wheel turn there is no press.
  buka();
  // The point lies left of the portrait body, which starts at x = 910 in this view, so the press
  // lands on the dim and not on the phone.
  wait_until_tappable(eng::Vector2{200, 360});
  // A wheel turn arrives as a mouse button event with pressed set, just like a click, so only the
  // button tells them apart.
  push(eng::MouseButtonEvent{.button = eng::MouseButton::WHEEL_UP, .position = {200, 360}, .pressed = true});
  step(2);
  EXPECT_TRUE(PhoneUI::is_open());
  pointer_down({200, 360});
  pointer_up({200, 360});
  step(2);
  EXPECT_FALSE(PhoneUI::is_open());
  EXPECT_TRUE(player->can_control);

  // The calendar closes the phone first and holds the player until it closes.
  buka();
  ASSERT_TRUE(tap_control_with_text("Kalender"));
  step(3);
  EXPECT_FALSE(PhoneUI::is_open());
  EXPECT_TRUE(KalenderPanel::is_open());
  // Control must not come back between the two panels: closing the phone gives it back, so the
  // calendar has to be holding the player by the time this is checked.
  EXPECT_FALSE(player->can_control);
  ASSERT_TRUE(tap_control_with_text("Tutup"));
  step(2);
  EXPECT_FALSE(KalenderPanel::is_open());
  EXPECT_TRUE(player->can_control);

  // A press on the dim in the middle of a turn ends the turn with the phone.
  buka();
  ASSERT_TRUE(tap_control_with_text("Kontak"));
  // A turn takes about 0.6 s, so 0.2 s falls inside it; the assertion on is_sibuk() makes sure the
  // press below really meets a moving phone.
  run_seconds(0.2);
  ASSERT_TRUE(phone()->is_sibuk());
  pointer_down({100, 100});
  pointer_up({100, 100});
  // A full second outlasts the rest of the turn, so a turn still running after the close would
  // have had time to bring the phone back or keep the player frozen.
  run_seconds(1.0);
  EXPECT_FALSE(PhoneUI::is_open());
  EXPECT_TRUE(player->can_control);
}

TEST_F(PhoneUITest, BadgeAndCapsuleCounts) {
  struct Kasus {
    int unread;
    const char* kapsul;
  };
  for (const Kasus k : {Kasus{0, ""}, Kasus{7, "7"}, Kasus{120, "99+"}}) {
    // The list is shared by the rounds, so it is emptied first; without this the last round would
    // count 7 + 120 = 127 instead of 120.
    SmsInbox::pesan.clear();
    isi_inbox(k.unread);
    step();
    EXPECT_EQ(tombol->unread_digambar(), k.unread);  // the HUD badge shows the full number
    buka();
    ASSERT_NE(ikon("sms"), nullptr);
    EXPECT_EQ(ikon("sms")->kapsul(), k.kapsul) << k.unread;
    phone()->tutup();
    step(2);
  }
  // The border of the short form: 99 is still written out and 100 is the first count to become
  // "99+".
  EXPECT_EQ(PhoneUI::teks_kapsul(99), "99");
  EXPECT_EQ(PhoneUI::teks_kapsul(100), "99+");
}

TEST_F(PhoneUITest, ContactsTurnThePhoneAndBackIgnoringTapsMeanwhile) {
  buka();
  run_seconds(0.3);
  ASSERT_TRUE(tap_control_with_text("Kontak"));
  EXPECT_TRUE(phone()->is_sibuk());
  // Calls the phone directly to reach it during the turn. The request must be dropped, not queued:
  // once the turn has ended, Kontak is shown and Wiki is not.
  phone()->_open_app("wiki");  // ignored while the phone turns
  run_seconds(0.4);
  // is_landscape() changes late in the turn, so it is still false after 0.4 s and true by 0.7 s.
  // Code that needs to know about a turn in progress has to ask is_sibuk().
  EXPECT_FALSE(phone()->is_landscape());
  run_seconds(0.3);  // about 0.6 s in all
  EXPECT_TRUE(phone()->is_landscape());
  EXPECT_FALSE(phone()->is_sibuk());
  EXPECT_EQ(phone()->body()->size(), PhoneUI::LANDSCAPE);
  EXPECT_TRUE(tampil("Kontak"));
  EXPECT_FALSE(tampil("Wiki"));
  phone()->_open_app("wiki");  // already in landscape
  run_seconds(0.7);
  EXPECT_TRUE(tampil("Kontak"));

  ASSERT_TRUE(tap_control_with_text("‹"));
  run_seconds(0.8);
  EXPECT_FALSE(phone()->is_landscape());
  // Size, place and rotation are all compared with the resting values, so a turn back that leaves
  // a small remainder in one of them is caught.
  EXPECT_EQ(phone()->body()->size(), PhoneUI::SIZE);
  EXPECT_EQ(phone()->body()->position(), PhoneUI::posisi_portrait({1280, 720}));
  EXPECT_FLOAT_EQ(phone()->body()->rotation(), 0.0f);
  EXPECT_TRUE(tampil("Tutup HP"));
}

TEST_F(PhoneUITest, PortraitPlaceKeepsOffTheEdges) {
  // The x is the view's width less 370 (1280 − 370 = 910, 1000 − 370 = 630). The y stops at 10,
  // which the two lower views reach, so the top edge stays on screen even at a height of 400.
  EXPECT_EQ(PhoneUI::posisi_portrait({1280, 720}), (eng::Vector2{910, 60}));
  EXPECT_EQ(PhoneUI::posisi_portrait({1280, 615}), (eng::Vector2{910, 10}));
  EXPECT_EQ(PhoneUI::posisi_portrait({1000, 400}), (eng::Vector2{630, 10}));
}

// --- Messages ---------------------------------------------------------------------------------

TEST_F(PhoneUITest, ThreadsBySenderTextNewestFirstAndReadWhenShown) {
  buka();
  ASSERT_TRUE(tap_control_with_text("Pesan"));
  EXPECT_TRUE(tampil("Belum ada pesan."));
  phone()->_home();

  inbox->send("Bu Lala", "Tempe datang.");
  inbox->send("Papan Quest", "Quest gagal.");
  inbox->send("Bu Lala", "Tahu juga.");  // the same text from a shop falls in the same thread
  inbox->send("Bu Lala", "Kangkung juga.");
  ASSERT_TRUE(tap_control_with_text("Pesan"));
  // The positions in this list stand for the order of the threads, and the count of 1 shows that
  // three messages from one sender share a single row.
  const auto teks = screen_texts();
  const auto lala = std::find(teks.begin(), teks.end(), "Bu Lala");
  const auto quest = std::find(teks.begin(), teks.end(), "Papan Quest");
  ASSERT_NE(lala, teks.end());
  EXPECT_LT(lala, quest);  // the newest thread on top
  EXPECT_EQ(std::count(teks.begin(), teks.end(), "Bu Lala"), 1);
  EXPECT_TRUE(tampil("3"));
  EXPECT_EQ(SmsInbox::unread(), 4);

  ASSERT_TRUE(tap_control_with_text("Bu Lala"));
  EXPECT_EQ(phone()->thread_aktif(), "Bu Lala");
  EXPECT_TRUE(tampil("Tempe datang."));
  EXPECT_TRUE(tampil("Kangkung juga."));
  // Opening the thread reads its three messages and no others: 4 − 3 leaves the one from Papan
  // Quest.
  EXPECT_EQ(SmsInbox::unread(), 1);
  step();
  EXPECT_EQ(tombol->unread_digambar(), 1);  // the HUD badge drops the next frame
  ASSERT_TRUE(tap_control_with_text("‹"));
  EXPECT_TRUE(phone()->thread_aktif().empty());
}

TEST_F(PhoneUITest, TheGiftLineNamesFishAndShowsOtherIds) {
  inbox->send("Kang Cecep", "Ini buat kamu.", eng::Dictionary{{"kembung", 5}, {"bukan_ikan", 2}});
  buka();
  ASSERT_TRUE(tap_control_with_text("Pesan"));
  ASSERT_TRUE(tap_control_with_text("Kang Cecep"));
  const auto teks = screen_texts();
  const auto baris = std::find_if(teks.begin(), teks.end(), [](const std::string& t) {
    return t.rfind("Hadiah masuk tas: ", 0) == 0;  // the present is drawn beside it
  });
  ASSERT_NE(baris, teks.end());
  // A known fish is shown by its name and an unknown id as it stands. The comma in the second
  // search also fixes the order: bukan_ikan has to follow another item.
  EXPECT_NE(baris->find("Kembung ×5"), std::string::npos) << *baris;
  EXPECT_NE(baris->find(", bukan_ikan ×2"), std::string::npos) << *baris;
}

TEST_F(PhoneUITest, AReplyTypesThenAnswersOrWaitsForTheNextVisit) {
  inbox->send("Kang Cecep", "Ikan lagi seger.");
  inbox->send("Bu Lala", "Tempe datang.");
  eng::Dictionary* m = SmsBalas::pesan_bisa_dibalas("Kang Cecep");
  ASSERT_NE(m, nullptr);
  // The id and the chosen pair are copied out now, because m points into the stored inbox, which
  // the later send() changes.
  const std::string id = SmsBalas::id_pengirim(*m);
  const SmsBalas::Pasangan pilihan = SmsBalas::opsi(*m).front();
  buka();
  ASSERT_TRUE(tap_control_with_text("Pesan"));
  ASSERT_TRUE(tap_control_with_text("Kang Cecep"));
  ASSERT_TRUE(tampil("Balas pesan?"));
  // The button shows the option with its placeholders filled in, so the text to tap has to go
  // through the same format() call.
  ASSERT_TRUE(tap_control_with_text(PlayerProfile::format(pilihan.o, id)));

  EXPECT_TRUE(phone()->ada_respons_tunda());
  EXPECT_TRUE(tampil("sedang mengetik..."));
  EXPECT_FALSE(tampil("Balas pesan?"));
  const eng::Dictionary* tersimpan = SmsBalas::pesan_bisa_dibalas("Kang Cecep");
  EXPECT_EQ(tersimpan, nullptr);  // answered: no card again
  run_seconds(1.0);
  // New messages go in at the front, so the answered record moves from index 1 to index 2 during
  // the pause. An answer tied to the position would land on the wrong message.
  inbox->send("Kang Cecep", "Satu lagi.");  // an arrival during the pause keeps the pending record
  run_seconds(0.5);
  EXPECT_FALSE(phone()->ada_respons_tunda());
  EXPECT_TRUE(tampil(PlayerProfile::format(pilihan.r, id)));
  EXPECT_FALSE(tampil("sedang mengetik..."));

  // Leaving during the pause: the answer shows on the next visit; meanwhile no card anywhere.
  eng::Dictionary* baru = SmsBalas::pesan_bisa_dibalas("Kang Cecep");
  // The message that came in during the pause has no reply yet, so the sender can be answered
  // again.
  ASSERT_NE(baru, nullptr);
  const SmsBalas::Pasangan kedua = SmsBalas::opsi(*baru).front();
  ASSERT_TRUE(tap_control_with_text(PlayerProfile::format(kedua.o, id)));
  ASSERT_TRUE(tap_control_with_text("‹"));
  ASSERT_TRUE(tap_control_with_text("Bu Lala"));
  EXPECT_FALSE(tampil("Balas pesan?"));
  // The pause runs out while another thread is shown. Its end must not switch the phone back to
  // Kang Cecep, and the card for Bu Lala returns only when her thread is opened again.
  run_seconds(1.5);
  EXPECT_EQ(phone()->thread_aktif(), "Bu Lala");
  ASSERT_TRUE(tap_control_with_text("‹"));
  ASSERT_TRUE(tap_control_with_text("Bu Lala"));
  EXPECT_TRUE(tampil("Balas pesan?"));
  ASSERT_TRUE(tap_control_with_text("‹"));
  ASSERT_TRUE(tap_control_with_text("Kang Cecep"));
  EXPECT_TRUE(tampil(PlayerProfile::format(kedua.r, id)));
}

TEST_F(PhoneUITest, APendingAnswerEndsWithThePhoneAndIsKept) {
  inbox->send("Kang Cecep", "Ikan lagi seger.");
  eng::Dictionary* m = SmsBalas::pesan_bisa_dibalas("Kang Cecep");
  ASSERT_NE(m, nullptr);
  const SmsBalas::Pasangan pilihan = SmsBalas::opsi(*m).front();
  buka();
  ASSERT_TRUE(tap_control_with_text("Pesan"));
  ASSERT_TRUE(tap_control_with_text("Kang Cecep"));
  ASSERT_TRUE(tap_control_with_text(PlayerProfile::format(pilihan.o, SmsBalas::id_pengirim(*m))));
  // Closes the phone right after the reply, inside the typing pause; the two seconds that follow
  // outlast that pause, so its end has to cope with a phone that is gone.
  phone()->tutup();
  run_seconds(2.0);
  EXPECT_FALSE(PhoneUI::is_open());
  EXPECT_TRUE(player->can_control);
  const eng::Dictionary* rekaman = SmsInbox::pesan[0].dictionary_ptr();
  // Reply and answer are both on the record although the answer was not shown, and they are kept
  // as templates, before format() fills them.
  EXPECT_EQ(rekaman->get_string("balasan"), pilihan.o);
  EXPECT_EQ(rekaman->get_string("respons"), pilihan.r);
}

}  // namespace
}  // namespace padaro

namespace padaro {
namespace {

TEST_F(PhoneUITest, ALongThreadDrawsOnlyWhatIsNearItsView) {
  for (int i = 0; i < 120; ++i) inbox->send("Bu Lala", "Pesan ke-" + std::to_string(i + 1));
  buka();
  ASSERT_TRUE(tap_control_with_text("Pesan"));
  ASSERT_TRUE(tap_control_with_text("Bu Lala"));
  step(3);
  SwipeScroll* gulir = nullptr;
  // Keeps the last scroll area found, which the checks below take to be the thread's own.
  for (SwipeScroll* s : phone()->find_descendants<SwipeScroll>()) gulir = s;
  ASSERT_NE(gulir, nullptr);
  // The end is noted once and compared again after the scroll to the top. If undrawn messages gave
  // up their height, this value would shift and the view would jump.
  const int akhir = gulir->get_v_scroll_max();
  EXPECT_GT(akhir, 0);
  EXPECT_EQ(gulir->get_v_scroll(), akhir);  // the newest in view
  EXPECT_TRUE(tampil("Pesan ke-120"));
  // This works because tampil() wants the whole text: "Pesan ke-1" is also the start of "Pesan
  // ke-120", which is on screen.
  EXPECT_FALSE(tampil("Pesan ke-1"));  // far above: not drawn, its place kept
  step(2);
  EXPECT_EQ(gulir->get_v_scroll_max(), akhir);

  gulir->set_v_scroll(0);
  step(3);
  EXPECT_TRUE(tampil("Pesan ke-1"));
  EXPECT_FALSE(tampil("Pesan ke-120"));
  EXPECT_EQ(gulir->get_v_scroll_max(), akhir);
}

}  // namespace
}  // namespace padaro
