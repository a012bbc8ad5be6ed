// The order-offer card in a villager's thread: accepting and declining rebuild the thread, the
// notes on a past offer, and an offer still answerable after a later chatter message. With
// PADARO_SHOT_DIR set the card is also written there as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/padaro_state.hpp"
#include "support/game_scene_shot.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;

namespace {

// tampil() compares whole strings, so both notes must match the drawn label to the last character,
// punctuation included.
const std::string DITERIMA = "Pesanan ini sudah kamu terima. Antar kapan saja sebelum batas waktunya.";
const std::string LEWAT = "Tawaran ini sudah tidak berlaku (ditolak, atau tidak dijawab sampai ganti hari).";

class PhonePesananTest : public padaro_test::GameSceneShot {
 protected:
  void SetUp() override {
    GameSceneShot::SetUp();
    // The stall's stock and the acquaintance are set before buat() is asked for an offer, and an
    // empty answer ends the set-up here. The offer exists before the phone opens, so the thread
    // opened below is built with its card.
    PadaroState::etalase = {"nasi", "ayam", "telur"};
    Relationship::kenalan("laras");
    tawaran = PesananNpc::buat("laras");
    ASSERT_FALSE(tawaran.empty());
    tap_key(eng::Key::P);
    run_seconds(0.5);
    ASSERT_TRUE(PhoneUI::is_open());
    // The thread is opened by the sender's shown name, "Laras", while the order functions take the
    // id "laras".
    PhoneUI::instance->_sms_thread("Laras");
    run_seconds(0.4);
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Built from the offer itself, so the expected title follows whatever goods and reward buat()
  // chose: three entries in isi read as "Pesanan 3 nasi bungkus".
  std::string judul() const {
    return "Pesanan " + std::to_string(tawaran.get_array("isi").size()) + " nasi bungkus · hadiah " +
           PadaroState::rupiah(tawaran.get_int("hadiah"));
  }
  eng::Dictionary tawaran;
};

TEST_F(PhonePesananTest, AcceptingInTheThreadMakesTheOrderAndLeavesItsNote) {
  EXPECT_TRUE(tampil(judul()));
  EXPECT_TRUE(foto("hp_tawaran_pesanan"));
  ASSERT_TRUE(tap_control_with_text("Terima"));
  step(2);
  EXPECT_TRUE(PesananNpc::untuk("laras"));
  EXPECT_FALSE(tampil(judul()));
  EXPECT_TRUE(tampil(DITERIMA));
  EXPECT_TRUE(foto("hp_pesanan_diterima"));
  // Delivered: the order is gone, and the offer message is still the newest.
  GameFlags::flags.erase(PesananNpc::KUNCI);
  // The order was erased directly in the flags, so the thread is opened again to build its note
  // from the present state.
  PhoneUI::instance->_sms_thread("Laras");
  step(2);
  EXPECT_TRUE(tampil(LEWAT));
}

TEST_F(PhonePesananTest, DecliningDropsTheOfferAndSaysItNoLongerHolds) {
  ASSERT_TRUE(tap_control_with_text("Tolak"));
  step(2);
  // Declining must leave neither an offer nor an order behind; the note is the same one a
  // delivered order ends with.
  EXPECT_TRUE(PesananNpc::tawaran_dari("laras").empty());
  EXPECT_FALSE(PesananNpc::untuk("laras"));
  EXPECT_TRUE(tampil(LEWAT));
}

TEST_F(PhonePesananTest, TheOfferStaysAnswerableAfterAChatterMessage) {
  // The chatter becomes the newest message, so the card has to come from the standing offer and
  // not from the top message.
  SmsInbox::instance->send("Laras", "Eh, tadi aku lihat kucing lucu di taman.");
  PhoneUI::instance->_sms_thread("Laras");
  step(2);
  EXPECT_TRUE(tampil(judul()));
  EXPECT_FALSE(tampil(LEWAT));
  ASSERT_TRUE(tap_control_with_text("Terima"));
  step(2);
  EXPECT_TRUE(PesananNpc::untuk("laras"));
  // The newest message is no offer: no note either.
  EXPECT_FALSE(tampil(DITERIMA));
}

TEST_F(PhonePesananTest, ARefusedAcceptKeepsTheCardAndOtherSendersGetNothing) {
  // Orders from three other villagers are written straight into the flag. With them in place the
  // tap on Terima makes no order for laras, and the card must stay so that the offer can still be
  // answered.
  for (const char* npc : {"mei", "rani", "tirto"}) {
    // When the flag holds no array yet the list starts empty; later passes append to what the pass
    // before stored.
    eng::Array a = GameFlags::flags.get(PesananNpc::KUNCI).is_array() ? GameFlags::flags.get(PesananNpc::KUNCI).as_array() : eng::Array{};
    a.push_back(eng::Dictionary{{"npc", npc}, {"hari", int64_t{1}}, {"batas", int64_t{90}},
                                {"isi", tawaran.get_array("isi")}, {"hadiah", int64_t{9000}}});
    GameFlags::flags.set(PesananNpc::KUNCI, a);
  }
  ASSERT_TRUE(tap_control_with_text("Terima"));
  step(2);
  EXPECT_FALSE(PesananNpc::untuk("laras"));
  EXPECT_TRUE(tampil(judul()));
  // This text speaks of Terima and Tolak like an offer, but its sender has none open, so the
  // thread must show neither the note nor the button.
  SmsInbox::instance->send("Papan Quest", "(Pilih Terima atau Tolak di bawah pesan ini.)");
  PhoneUI::instance->_sms_thread("Papan Quest");
  step(2);
  EXPECT_FALSE(tampil(LEWAT));
  EXPECT_FALSE(tampil("Terima"));
}

}  // namespace
