/*
 * Tests the Play Games backend through a fake plug-in that records each request in `permintaan`
 * and answers from `antrean` or from its own snapshots, some frames later. The backend sends a
 * request, waits for the plug-in's notice and turns the JSON answer into a bool, a meta or bytes;
 * silence ends the wait with PESAN_PUTUS. Tests run these tasks with jalankan, or by hand with
 * mulai and step where the exact frame counts. Queued answers must be set before the request they
 * are meant for.
 */
#include "save/cloud_backend_play.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/platform.hpp"
#include "support/fake_game_services_plugin.hpp"
#include "support/meta_slot.hpp"
#include "support/task_hasil.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using padaro_test::FakeGameServicesPlugin;
using padaro_test::META;
using padaro_test::mulai;
using Fake = FakeGameServicesPlugin;

namespace {

// Sets up a phone with the fake plug-in registered, but not yet signed in.
class CloudBackendPlayTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    platform.os = "Android";
    // The registry owns the plug-in and `fake` only borrows it. Once the registry is emptied the
    // pointer must not be used until a new fake is registered.
    fake = static_cast<FakeGameServicesPlugin*>(GameServicesPlugin::daftar(
        GameServicesPlugin::NAMA, std::make_unique<FakeGameServicesPlugin>()));
  }
  // Runs frames of `dt` until the task ends; empty when it has not ended after `maks` frames.
  template <class T>
  std::optional<T> jalankan(eng::Task<T> task, int maks = 10, double dt = FRAME) {
    // The optional keeps "not finished" apart from "finished with false": comparing the result
    // with false also proves that the task ended.
    auto hasil = mulai(*root(), std::move(task));
    // The result is looked at before each frame, so a task that answers at once uses none.
    for (int i = 0; i < maks && !hasil->has_value(); ++i) step(1, dt);
    return *hasil;
  }
  // Returns nothing because ASSERT_EQ may only stand in a void function. The request list is
  // cleared at the end, so a test sees only the requests it made itself.
  void masuk() {
    fake->sudah_masuk = true;
    ASSERT_EQ(jalankan(b.masuk(tree())), true);
    fake->permintaan.clear();
  }

  FakeGameServicesPlugin* fake = nullptr;
  CloudBackendPlay b;
  const std::vector<uint8_t> isi{0, 1, 2, 250, 255, 10};
};

TEST_F(CloudBackendPlayTest, WithoutThePluginOrOffThePhoneNothingIsAsked) {
  GameServicesPlugin::kosongkan();
  EXPECT_FALSE(b.tersedia());
  EXPECT_EQ(jalankan(b.masuk(tree())), false);
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_TANPA_PLUGIN);
  // Every request names the missing plug-in, not a missing sign-in.
  EXPECT_EQ(jalankan(b.unggah(tree(), "slot_1", isi, META)), false);
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_TANPA_PLUGIN);
  EXPECT_EQ(jalankan(b.ambil_meta(tree(), "slot_1")), eng::Dictionary());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_TANPA_PLUGIN);
  EXPECT_EQ(jalankan(b.unduh(tree(), "slot_1")), std::vector<uint8_t>());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_TANPA_PLUGIN);

  fake = static_cast<FakeGameServicesPlugin*>(GameServicesPlugin::daftar(
      GameServicesPlugin::NAMA, std::make_unique<FakeGameServicesPlugin>()));
  platform.os = "Linux";
  EXPECT_FALSE(b.tersedia());
  EXPECT_EQ(jalankan(b.masuk(tree())), false);
  // Off the phone the registered plug-in is not even initialised: the platform check comes before
  // the first call to it.
  EXPECT_EQ(fake->n_initialize, 0);
  platform.os = "Android";
  EXPECT_TRUE(b.tersedia());
  EXPECT_EQ(b.nama_akun(), "Google Play Games");
}

// A player who is already signed in gets no sign-in request, only the question. The request
// follows when that question is answered with no.
TEST_F(CloudBackendPlayTest, SignInAsksFirstThenSignsIn) {
  fake->sudah_masuk = true;
  EXPECT_EQ(jalankan(b.masuk(tree())), true);
  EXPECT_EQ(fake->permintaan, std::vector<std::string>{"auth?"});
  EXPECT_EQ(fake->n_initialize, 1);
  b.keluar();
  EXPECT_FALSE(b.sudah_masuk());

  fake->sudah_masuk = false;
  fake->permintaan.clear();
  EXPECT_EQ(jalankan(b.masuk(tree())), true);
  EXPECT_EQ(fake->permintaan, (std::vector<std::string>{"auth?", "sign_in"}));
  EXPECT_TRUE(b.sudah_masuk());
  EXPECT_EQ(fake->n_initialize, 1) << "initialised once per backend";
}

TEST_F(CloudBackendPlayTest, ARefusedSignInIsNotSignedIn) {
  fake->setuju_masuk = false;
  EXPECT_EQ(jalankan(b.masuk(tree())), false);
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_MASUK);
  EXPECT_FALSE(b.sudah_masuk());
  // The upload fails on the missing sign-in before it reaches the plug-in, so no snapshot appears.
  EXPECT_EQ(jalankan(b.unggah(tree(), "slot_1", isi, META)), false);
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_BELUM_MASUK);
  EXPECT_TRUE(fake->snapshots.empty());
}

TEST_F(CloudBackendPlayTest, SilenceTimesOutOnTheRealClock) {
  // Both requests stay silent, so signing in has to sit through two full waits, one after the
  // other.
  fake->antrean = {Fake::diam(), Fake::diam()};
  auto hasil = mulai(*root(), b.masuk(tree()));
  // Half-second frames keep the test short; the game's speed-up must not shorten the wait.
  eng::Engine::time_scale = 4.0;
  // 48 frames of half a second are 24 seconds, still inside the first wait. Counted in game time
  // at four times the speed they would be 96, and "sign_in" would already be in the list.
  for (int i = 0; i < 48; ++i) step(1, 0.5);
  EXPECT_EQ(fake->permintaan, (std::vector<std::string>{"auth?"}));
  for (int i = 0; i < 4; ++i) step(1, 0.5);
  // Two seconds later the first wait is over. Silence on the question is no final answer, so the
  // backend goes on to ask for the sign-in.
  EXPECT_EQ(fake->permintaan, (std::vector<std::string>{"auth?", "sign_in"}));
  for (int i = 0; i < 48; ++i) step(1, 0.5);
  EXPECT_FALSE(hasil->has_value()) << "gave up before the second wait ended";
  for (int i = 0; i < 4; ++i) step(1, 0.5);
  ASSERT_EQ(*hasil, false);
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_PUTUS);
  EXPECT_FALSE(b.sudah_masuk());
}

TEST_F(CloudBackendPlayTest, UploadSendsTheDescriptionAndTheTotalDay) {
  masuk();
  ASSERT_EQ(jalankan(b.unggah(tree(), "slot_2", isi, META)), true);
  EXPECT_EQ(b.pesan_gagal, "");
  const auto& s = fake->snapshots.at("slot_2");
  EXPECT_EQ(s.isi, isi);
  // The progress is the total day of META, 31. It is stored beside the description, so a snapshot
  // whose description cannot be read still has a day.
  EXPECT_EQ(s.progress, 31);
  EXPECT_EQ(CloudBackendPlay::_meta_dari(s.deskripsi), META);

  // The plug-in answers, but with "false". That gives PESAN_GAGAL_CLOUD, where an answer that
  // never comes would give PESAN_PUTUS.
  fake->antrean = {Fake::setelah(2, "false")};
  EXPECT_EQ(jalankan(b.unggah(tree(), "slot_3", isi, META)), false);
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_GAGAL_CLOUD);
  // The next success clears the old failure.
  EXPECT_EQ(jalankan(b.unggah(tree(), "slot_3", isi, META)), true);
  EXPECT_EQ(b.pesan_gagal, "");
}

TEST_F(CloudBackendPlayTest, TheDescriptionKeepsItsLimits) {
  eng::Dictionary meta = META;
  meta.set("nama", "Warung Nasi Bu Sari Jaya");  // 24 characters
  meta.set("perangkat", "0123456789abcdef-extra");
  meta.set("versi", "1.2.3-beta-panjang");
  meta.set("cash", 9.7);
  // The description is parsed again instead of compared as text, so the order of its keys does not
  // matter.
  const nlohmann::json j = nlohmann::json::parse(CloudBackendPlay::_deskripsi(meta));
  EXPECT_EQ(j.size(), 9u);
  // The name is cut after 20 characters, which leaves the space at its end; the device id is cut
  // after 16 and the version after 8.
  EXPECT_EQ(j["n"], "Warung Nasi Bu Sari ");
  EXPECT_EQ(j["p"], "0123456789abcdef");
  EXPECT_EQ(j["v"], "1.2.3-be");
  EXPECT_TRUE(j["c"].is_number_integer());
  // 9.7 is cut to 9 and written as an integer, not as 9.0.
  EXPECT_EQ(j["c"], 9);
  EXPECT_EQ(j["d"], 3);
  // A name cut inside a multi-byte letter would be no text at all.
  meta.set("nama", std::string(19, 'a') + "é!");
  // 19 letters, "é" and "!" are 21 characters in 22 bytes. Cutting to 20 characters keeps "é"
  // whole, where cutting to 20 bytes would leave half of it and break the JSON text.
  EXPECT_EQ(nlohmann::json::parse(CloudBackendPlay::_deskripsi(meta))["n"], std::string(19, 'a') + "é");
  // An empty meta and one with "hari" 1 give the same text, so the defaults are filled in when
  // writing too.
  EXPECT_EQ(CloudBackendPlay::_deskripsi(eng::Dictionary()),
            CloudBackendPlay::_deskripsi(eng::Dictionary{{"hari", 1}}));
}

// Being JSON is not enough: an object without "h" is refused as well, since without a total day
// there is nothing to compare.
TEST_F(CloudBackendPlayTest, DescriptionsThatAreNotTheGamesReadAsNone) {
  for (const char* teks : {"", "[]", "{\"d\": 3}", "Simpanan hari 3", "{\"h\": 1,}", "null"}) {
    EXPECT_TRUE(CloudBackendPlay::_meta_dari(teks).empty()) << teks;
  }
  // With "h" present the rest may be missing or of the wrong type. 12.0 is taken as 12, the number
  // as name becomes "", the text "500" becomes 0 and the missing "hari" becomes 1.
  const eng::Dictionary m = CloudBackendPlay::_meta_dari("{\"h\": 12.0, \"n\": 7, \"c\": \"500\"}");
  EXPECT_EQ(m.get("hari_total"), eng::Variant(12));
  EXPECT_EQ(m.get("hari"), eng::Variant(1));
  EXPECT_EQ(m.get("cash"), eng::Variant(0));
  EXPECT_EQ(m.get("nama"), eng::Variant(""));
}

TEST_F(CloudBackendPlayTest, MetaComesFromTheListRecordOfTheName) {
  masuk();
  EXPECT_EQ(jalankan(b.ambil_meta(tree(), "slot_1")), eng::Dictionary());
  EXPECT_EQ(b.pesan_gagal, "") << "no such snapshot is no failure";

  fake->snapshots["slot_1"] = {CloudBackendPlay::_deskripsi(META), isi, 31};
  EXPECT_EQ(jalankan(b.ambil_meta(tree(), "slot_1")), META);

  // A snapshot described by someone else: only its progress and time are known.
  fake->snapshots["slot_2"] = {"Disimpan dari perangkat lain", isi, 57, 1767225600999};
  // The total day comes from the progress, 57, and the time from milliseconds, cut to seconds:
  // 1767225600999 gives 1767225600. The other fields take their defaults, so the empty device id
  // matches no install.
  const eng::Dictionary asing{{"hari_total", 57}, {"hari", 1}, {"musim", 0},
                              {"fase", 0},        {"cash", 0}, {"nama", ""},
                              {"waktu", 1767225600}, {"perangkat", ""}, {"versi", ""}};
  EXPECT_EQ(jalankan(b.ambil_meta(tree(), "slot_2")), asing);
  // Each read fetches the list anew; nothing is kept between calls that could be out of date.
  EXPECT_EQ(fake->permintaan, (std::vector<std::string>{"list", "list", "list"}));
}

// An unreadable list must not pass for an empty one. An empty list means there is no snapshot and
// an upload may go ahead, while here the state of the cloud is unknown.
TEST_F(CloudBackendPlayTest, AListThatCannotBeReadIsOffline) {
  masuk();
  for (const char* jawaban : {"{}", "[1, 2", "tidak ada", "\"[]\""}) {
    fake->antrean = {Fake::setelah(1, jawaban)};
    EXPECT_EQ(jalankan(b.ambil_meta(tree(), "slot_1")), eng::Dictionary()) << jawaban;
    EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_PUTUS) << jawaban;
  }
  // Records that are not objects, or of other names, are passed over.
  fake->antrean = {Fake::setelah(
      1, R"([5, "slot_1", {"uniqueName": 1}, {"uniqueName": "slot_1", "progressValue": 8}])")};
  // The first three records are a number, a text and an object whose name is a number. Each is
  // skipped without giving up on the list, and the fourth gives day 8.
  EXPECT_EQ(CloudBackend::angka(*jalankan(b.ambil_meta(tree(), "slot_1")), "hari_total"), 8);
}

TEST_F(CloudBackendPlayTest, DownloadTakesBase64OrByteArrays) {
  masuk();
  fake->snapshots["slot_1"] = {CloudBackendPlay::_deskripsi(META), isi, 31};
  EXPECT_EQ(jalankan(b.unduh(tree(), "slot_1")), isi);
  // The same content now arrives as a list of numbers instead of Base64 text, and both forms must
  // give the same bytes.
  fake->isi_sebagai_array = true;
  EXPECT_EQ(jalankan(b.unduh(tree(), "slot_1")), isi);
  EXPECT_EQ(fake->permintaan, (std::vector<std::string>{"load:slot_1", "load:slot_1"}));
}

// One bad element spoils the whole answer. Elements must be integers from 0 to 255, so [1, 256]
// gives no bytes at all, not the single 1, because a shortened save would be worse than none.
TEST_F(CloudBackendPlayTest, ADownloadAnswerThatCannotBeReadIsOffline) {
  masuk();
  for (const char* jawaban :
       {"[]", "{}", "{\"content\": 5}", "{\"content\": \"Zm9v!\"}", "{\"content\": [1, 256]}",
        "{\"content\": [1, -1]}", "{\"content\": [1.5]}", "{\"content\": [\"1\"]}", "{\"conte"}) {
    fake->antrean = {Fake::setelah(1, jawaban)};
    EXPECT_EQ(jalankan(b.unduh(tree(), "slot_1")), std::vector<uint8_t>()) << jawaban;
    EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_PUTUS) << jawaban;
  }
}

TEST_F(CloudBackendPlayTest, AnAnswerDuringTheRequestIsTakenAtOnce) {
  // With 0 frames the fake answers inside the request call itself. The backend must be listening
  // before it sends, or it would miss the notice and wait until the timeout.
  fake->frames = 0;
  masuk();
  auto hasil = mulai(*root(), b.unduh(tree(), "slot_9"));
  ASSERT_TRUE(hasil->has_value());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_PUTUS) << "the fake had no content to give";
}

TEST_F(CloudBackendPlayTest, ALateNoticeIsNotTakenForTheNextAnswer) {
  masuk();
  fake->snapshots["slot_1"] = {"", {1, 1, 1, 1, 1}, 1};
  fake->snapshots["slot_2"] = {"", {2, 2, 2, 2, 2}, 2};
  // Slot 1's answer comes after its wait gave up, while slot 2 is being fetched.
  fake->antrean = {Fake::setelah(60), Fake::setelah(20)};
  EXPECT_EQ(jalankan(b.unduh(tree(), "slot_1"), 60, 0.5), std::vector<uint8_t>());
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_PUTUS);
  // Content of 2s proves that the answer of slot 1 was passed over and the wait went on.
  EXPECT_EQ(jalankan(b.unduh(tree(), "slot_2"), 60, 0.5), (std::vector<uint8_t>{2, 2, 2, 2, 2}));

  // A late true does not turn the next failed upload into a stored one.
  fake->antrean = {Fake::setelah(60), Fake::setelah(20, "false")};
  EXPECT_EQ(jalankan(b.unggah(tree(), "slot_3", isi, META), 60, 0.5), false);
  EXPECT_EQ(jalankan(b.unggah(tree(), "slot_4", isi, META), 60, 0.5), false);
  // PESAN_GAGAL_CLOUD shows that the upload ended on its own "false", neither on the late true nor
  // on a timeout.
  EXPECT_EQ(b.pesan_gagal, CloudBackend::PESAN_GAGAL_CLOUD);
}

}  // namespace
