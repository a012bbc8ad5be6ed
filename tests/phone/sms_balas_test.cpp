/*
 * Checks how the player answers a message: which records can be answered, which three replies are
 * offered and what is stored. pesan_bisa_dibalas() finds a sender's record in the inbox, opsi()
 * draws the choices for it from the pool kategori() names, and balas() writes the chosen pair into
 * the record, after which it can no longer be answered. respons_tampil() fills the placeholders
 * only when the answer is shown. The pointer handed out leads into the stored inbox, so it has to
 * be fetched again after a load.
 */
#include "phone/sms_balas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/player_profile.hpp"
#include "phone/sms_inbox.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"

namespace padaro {
namespace {

class SmsBalasTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    inbox = root()->make_child<SmsInbox>();
    step();
  }
  // Reduces the pairs to their reply texts, so two sets of options can be compared by content and
  // order together.
  std::vector<std::string> balasan(const std::vector<SmsBalas::Pasangan>& p) {
    std::vector<std::string> out;
    for (const auto& x : p) out.push_back(x.o);
    return out;
  }
  SmsInbox* inbox = nullptr;
};

TEST_F(SmsBalasTest, WhatCanBeAnswered) {
  struct Kasus {
    const char* nama;
    eng::Dictionary m;
    bool layak;
  };
  // "Toko" can be answered only through its npc id. The offer is turned down for its wording
  // alone, as its record carries neither the sistem nor the pesanan mark.
  const std::vector<Kasus> kasus = {
      {"villager note", {{"dari", "Kang Cecep"}, {"teks", "Ikan"}}, true},
      {"by id", {{"dari", "Toko"}, {"teks", "x"}, {"npc", "mei"}}, true},
      {"a bill", {{"dari", "Tagihan Bulanan"}, {"teks", "Bayar"}}, false},
      {"delivery", {{"dari", "Mei"}, {"teks", "Sampai"}, {"sistem", true}}, false},
      {"order", {{"dari", "Mei"}, {"teks", "Pesan"}, {"pesanan", true}}, false},
      {"offer text", {{"dari", "Mei"}, {"teks", "Nasi 3 bungkus? (Pilih Terima atau Tolak di bawah)"}}, false},
      {"answered", {{"dari", "Mei"}, {"teks", "x"}, {"balasan", "Makasih"}}, false},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(SmsBalas::layak(k.m), k.layak) << k.nama;
}

TEST_F(SmsBalasTest, OnlyTheNewestMessageOfASenderAndTheSameThreeEachTime) {
  inbox->send("Bu Lala", "Lama");
  inbox->send("Bu Lala", "Baru");
  eng::Dictionary* m = SmsBalas::pesan_bisa_dibalas("Bu Lala");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->get_string("teks"), "Baru");
  const std::vector<SmsBalas::Pasangan> opsi = SmsBalas::opsi(*m);
  ASSERT_EQ(opsi.size(), SmsBalas::JUMLAH_OPSI);
  // Through a save and load the record offers the same three in the same order.
  SmsInbox::from_dict(SmsInbox::to_dict());
  // Loading replaced the stored records, so the earlier pointer must not be used any more.
  m = SmsBalas::pesan_bisa_dibalas("Bu Lala");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(balasan(SmsBalas::opsi(*m)), balasan(opsi));
  SmsBalas::balas(m, opsi[1]);
  EXPECT_EQ(SmsInbox::pesan[0].as_dictionary().get_string("balasan"), opsi[1].o);
  // "Lama" still has no reply, yet nothing is offered: once the newest message is answered, the
  // search does not fall back to an older one.
  EXPECT_EQ(SmsBalas::pesan_bisa_dibalas("Bu Lala"), nullptr);
  EXPECT_EQ(SmsBalas::pesan_bisa_dibalas("Nobody"), nullptr);
  SmsBalas::balas(nullptr, opsi[0]);  // nothing to answer
}

TEST_F(SmsBalasTest, RomanticRepliesFromFortyPointsOnRomanticMessages) {
  PlayerProfile::gender = PlayerProfile::Gender::COWOK;
  const eng::Dictionary chat{{"dari", "Rani"}, {"teks", "Halo"}, {"romantis", true}, {"npc", "rani"}};
  const eng::Dictionary dekat{{"dari", "Rani"}, {"teks", "Halo"}, {"romantis", false}, {"npc", "rani"}};
  // Points add up, so 39 + 1 reaches the limit of 40 exactly; one point below it the same message
  // still gets the general replies.
  Relationship::tambah("rani", 39);
  EXPECT_EQ(SmsBalas::kategori(chat, "rani"), "umum");
  Relationship::tambah("rani", 1);
  EXPECT_EQ(SmsBalas::kategori(chat, "rani"), "romantis");
  // Points alone are not enough: with 40 of them a message not marked romantis stays in the
  // general pool.
  EXPECT_EQ(SmsBalas::kategori(dekat, "rani"), "umum");
  const auto* romantis = SmsKonten::daftar(SmsKonten::balasan(), "rani", "romantis");
  // Each option offered has to come from Rani's romantic list, so a mix with general replies would
  // fail.
  for (const auto& p : SmsBalas::opsi(chat)) {
    EXPECT_NE(std::find_if(romantis->begin(), romantis->end(), [&](const auto& x) { return x.o == p.o; }),
              romantis->end());
  }
  // The category is worked out from the profile at each call, so the same message and points fall
  // back to umum once the gender changes.
  PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
  EXPECT_EQ(SmsBalas::kategori(chat, "rani"), "umum");
}

TEST_F(SmsBalasTest, TheAnswerIsFilledWhenShown) {
  eng::Dictionary m{{"dari", "Kang Cecep"}, {"teks", "x"}};
  // Before a reply there is no answer on the record, and the result is an empty text.
  EXPECT_EQ(SmsBalas::respons_tampil(m), "");
  SmsBalas::balas(&m, {"Makasih infonya!", "Sami-sami, {panggilan}!"});
  EXPECT_EQ(SmsBalas::respons_tampil(m), "Sami-sami, " + PlayerProfile::sebutan_umum() + "!");
  // The stored answer keeps its {panggilan} placeholder, so the form of address is the one that
  // holds when it is shown, not when it was sent.
  EXPECT_EQ(m.get_string("respons"), "Sami-sami, {panggilan}!");
}

}  // namespace
}  // namespace padaro
