/*
 * Checks the settings services without the panel: audio, graphics, controls and language keep
 * their values in static fields and share one config file, each in its own section. A test writes
 * the file as raw text or changes a value through the service, then looks at the fields, the file,
 * and what they drive: audio buses, engine values and the active locale. Loading goes through
 * pastikan(), which keeps what it has already loaded, so reading a changed file takes a reset()
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio_server.hpp"
#include "engine/config_file.hpp"
#include "engine/engine.hpp"
#include "engine/translation_server.hpp"
#include "engine/user_data.hpp"
#include "settings/audio_settings.hpp"
#include "settings/bahasa.hpp"
#include "settings/berkas_pengaturan.hpp"
#include "settings/grafis_settings.hpp"
#include "settings/kontrol_settings.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using eng::AudioServer;

namespace {

class SettingsTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // Drops the buses, so that a bus found later was made by the service under test.
    AudioServer::reset();
    _fps = eng::Engine::max_fps;
    _hemat = eng::Engine::power_saving;
  }
  void TearDown() override {
    eng::Engine::max_fps = _fps;
    eng::Engine::power_saving = _hemat;
    AudioServer::reset();
    TestGame::TearDown();
  }
  void tulis_berkas(const std::string& text) {
    // Written as raw bytes, past ConfigFile, so that broken or mistyped content can be stored too.
    ASSERT_TRUE(eng::UserData::write_bytes_direct(
        pengaturan::BERKAS,
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
  }
  eng::ConfigFile berkas() {
    eng::ConfigFile cfg;
    // Reads the disk each time and not a kept copy. EXPECT is used because ASSERT cannot stand in
    // a function that returns a value.
    EXPECT_TRUE(cfg.load(pengaturan::BERKAS));
    return cfg;
  }

 private:
  int _fps = 60;
  bool _hemat = false;
};

TEST_F(SettingsTest, AFreshInstallUsesTheDefaultsAndStillMakesTheBuses) {
  for (const char* text : {"", "[audio\nbgm = "}) {  // no file, then a broken one
    if (*text) tulis_berkas(text);
    // The buses from the first round are removed as well; otherwise the broken file's round would
    // find them already there.
    AudioServer::reset();
    AudioSettings::reset();
    KontrolSettings::reset();
    AudioSettings::pastikan();
    KontrolSettings::pastikan();
    EXPECT_EQ(AudioSettings::bgm, 1.0);
    EXPECT_TRUE(AudioSettings::ketik);
    EXPECT_TRUE(AudioSettings::langkah);
    EXPECT_FALSE(KontrolSettings::joystick_kanan);
    EXPECT_EQ(KontrolSettings::joystick_ukuran, 1.0);
    for (const char* bus : {"BGM", "SFX"}) {
      EXPECT_TRUE(AudioServer::has_bus(bus)) << bus;
      EXPECT_FALSE(AudioServer::is_bus_mute(bus));
      EXPECT_NEAR(AudioServer::bus_volume_db(bus), 0.0, 1e-9);
    }
  }
}

TEST_F(SettingsTest, VolumesAreLimitedAndDriveTheBuses) {
  // Values outside 0 to 1 are limited, not refused: 1.7 becomes 1.0 and -3 becomes 0.0.
  tulis_berkas("[audio]\nbgm = 1.7\nsfx = -3\nketik = \"no\"\nlangkah = false\n");
  AudioSettings::pastikan();
  EXPECT_EQ(AudioSettings::bgm, 1.0);
  EXPECT_EQ(AudioSettings::sfx, 0.0);
  EXPECT_TRUE(AudioSettings::ketik);  // not a bool: the default
  EXPECT_FALSE(AudioSettings::langkah);
  EXPECT_TRUE(AudioServer::is_bus_mute("SFX"));
  // Silence has no finite level in decibels, so a volume of 0 is set to a floor of -60 and the bus
  // is muted as well.
  EXPECT_NEAR(AudioServer::bus_volume_db("SFX"), -60.0, 1e-9);

  AudioSettings::bgm = 0.5;
  AudioSettings::terapkan();
  // Half the amplitude is 20 * log10(0.5), about -6.02 dB.
  EXPECT_NEAR(AudioServer::bus_volume_db("BGM"), -6.02, 0.01);
  EXPECT_FALSE(AudioServer::is_bus_mute("BGM"));
  AudioSettings::bgm = 0.0;
  AudioSettings::terapkan();
  EXPECT_TRUE(AudioServer::is_bus_mute("BGM"));

  // Loaded once per run: a later edit of the file is not read again.
  tulis_berkas("[audio]\nbgm = 0.25\n");
  AudioSettings::pastikan();
  // The 0.0 set above stays; 0.25 would mean that the file had been read again.
  EXPECT_EQ(AudioSettings::bgm, 0.0);
}

TEST_F(SettingsTest, EachClassWritesOnlyItsOwnSection) {
  tulis_berkas(
      "[bahasa]\npilihan = \"en\"\n[grafik]\nhemat = true\nfps_maks = 30\n"
      "[kontrol]\njoystick_kanan = true\n[lain]\ncatatan = 1979-05-27\n");
  // Taken before the save, as the state that the foreign sections must still match afterwards.
  const eng::ConfigFile before = berkas();
  AudioSettings::pastikan();
  AudioSettings::sfx = 0.35;
  ASSERT_TRUE(AudioSettings::simpan());
  eng::ConfigFile after = berkas();
  EXPECT_NEAR(after.get_value("audio", "sfx").as_float(), 0.35, 1e-12);
  for (const char* seksi : {"bahasa", "grafik", "kontrol"}) {
    for (const std::string& key : before.section_keys(seksi)) {
      EXPECT_EQ(after.get_value(seksi, key), before.get_value(seksi, key)) << seksi << key;
    }
  }
  EXPECT_NE(after.to_text().find("1979-05-27"), std::string::npos);  // unknown content kept

  // This setter writes the file itself, with no call to simpan(). It must keep the other key of
  // its own section and the volume stored above.
  KontrolSettings::set_tembus(true);
  after = berkas();
  EXPECT_EQ(after.get_value("kontrol", "tembus_npc"), eng::Variant(true));
  EXPECT_EQ(after.get_value("kontrol", "joystick_kanan"), eng::Variant(true));
  EXPECT_NEAR(after.get_value("audio", "sfx").as_float(), 0.35, 1e-12);
}

TEST_F(SettingsTest, LanguageFollowsTheChoiceOrTheDevice) {
  // File content, device locale, and the language code that must come out. A device in neither
  // language, such as ja_JP, gets "id"; letter case, separator and suffix do not matter, so EN-GB
  // and en_US.UTF-8 both give "en".
  struct Case {
    const char* file;
    const char* locale;
    const char* kode;
  };
  const Case cases[] = {
      {"", "en_US", "en"},
      {"", "ja_JP", "id"},
      {"[bahasa]\npilihan = \"auto\"\n", "EN-GB", "en"},
      {"[bahasa]\npilihan = \"id\"\n", "en_US", "id"},
      {"[bahasa]\npilihan = \"en\"\n", "id_ID", "en"},
      {"[bahasa]\npilihan = \"fr\"\n", "en_US.UTF-8", "en"},  // unknown: as auto
      {"[bahasa]\npilihan = 3\n", "id_ID", "id"},
  };
  for (const Case& c : cases) {
    // An empty entry writes nothing and the file lasts from case to case, so the entries without a
    // file must stay first in the table.
    if (*c.file) tulis_berkas(c.file);
    platform.locale = c.locale;
    Bahasa::reset();
    Bahasa::pastikan();
    EXPECT_EQ(Bahasa::kode_aktif(), c.kode) << c.file << c.locale;
    EXPECT_EQ(eng::TranslationServer::locale(), c.kode);
  }
  platform.locale = "id_ID";
  Bahasa::set_pilihan("en");
  EXPECT_EQ(eng::TranslationServer::locale(), "en");
  EXPECT_EQ(berkas().get_value("bahasa", "pilihan"), eng::Variant("en"));
  // An unknown choice becomes "auto", which then follows the id_ID device.
  Bahasa::set_pilihan("../../etc");
  EXPECT_EQ(Bahasa::pilihan, "auto");
  EXPECT_EQ(eng::TranslationServer::locale(), "id");
}

TEST_F(SettingsTest, PowerSavingIsADeviceDefaultUntilThePlayerChooses) {
  platform.os = "Android";
  struct Case {
    int cores;
    bool hemat;
  };
  // On Android four cores turn power saving on and eight leave it off; the frame cap is 60 either
  // way.
  for (Case c : {Case{4, true}, Case{8, false}}) {
    platform.processors = c.cores;
    GrafisSettings::reset();
    GrafisSettings::pastikan();
    EXPECT_EQ(GrafisSettings::hemat, c.hemat) << c.cores;
    EXPECT_EQ(eng::Engine::power_saving, c.hemat);
    EXPECT_EQ(eng::Engine::max_fps, 60);
  }
  EXPECT_FALSE(eng::UserData::exists(pengaturan::BERKAS));  // the device default is not written

  // With four cores the device default is on again, so the false read back below can only come
  // from the file.
  platform.processors = 4;
  GrafisSettings::hemat = false;
  GrafisSettings::fps_maks = 30;
  GrafisSettings::terapkan();
  ASSERT_TRUE(GrafisSettings::simpan());
  EXPECT_EQ(berkas().get_value("grafik", "hemat"), eng::Variant(false));
  GrafisSettings::reset();
  GrafisSettings::pastikan();
  EXPECT_FALSE(GrafisSettings::hemat);
  EXPECT_EQ(eng::Engine::max_fps, 30);

  // A cap without the switch is not the player's choice: device default and 60.
  tulis_berkas("[grafik]\nfps_maks = 30\n");
  GrafisSettings::reset();
  GrafisSettings::pastikan();
  EXPECT_TRUE(GrafisSettings::hemat);
  EXPECT_EQ(GrafisSettings::fps_maks, 60);
  // Negative, too large, a string and a float: each is turned down in favour of 60 and not limited
  // or converted.
  for (const char* fps : {"-5", "100000", "\"30\"", "30.0"}) {
    tulis_berkas(std::string("[grafik]\nhemat = false\nfps_maks = ") + fps + "\n");
    GrafisSettings::reset();
    GrafisSettings::pastikan();
    EXPECT_EQ(GrafisSettings::fps_maks, 60) << fps;
  }
  // Zero is a valid stored value meaning no cap, unlike the refused ones above.
  tulis_berkas("[grafik]\nhemat = false\nfps_maks = 0\n");
  GrafisSettings::reset();
  GrafisSettings::pastikan();
  EXPECT_EQ(eng::Engine::max_fps, 0);
}

// A node that counts how often the controls are told to place themselves anew.
class SisiProbe : public eng::Node, public KontrolSisi {
 public:
  void terapkan_sisi() override { ++kali; }
  int kali = 0;
};

TEST_F(SettingsTest, JoystickSizeIsLimitedAndControlsReplaceThemselves) {
  tulis_berkas("[kontrol]\njoystick_ukuran = 0.2\n");
  KontrolSettings::pastikan();
  EXPECT_EQ(KontrolSettings::joystick_ukuran, 0.6);

  auto* probe = root()->make_child<SisiProbe>();
  // The settings reach the controls through this group; outside it the probe would not be called.
  probe->add_to_group(KontrolSettings::GRUP);
  KontrolSettings::set_ukuran(2.0);
  EXPECT_EQ(KontrolSettings::joystick_ukuran, 1.6);
  // The limited value is what gets stored, not the 2.0 asked for.
  EXPECT_EQ(berkas().get_value("kontrol", "joystick_ukuran"), eng::Variant(1.6));
  // NaN fails every ordered comparison, so limits alone would not catch it; it gives the default
  // 1.0.
  KontrolSettings::set_ukuran(NAN);
  EXPECT_EQ(KontrolSettings::joystick_ukuran, 1.0);
  KontrolSettings::set_kanan(true);
  KontrolSettings::set_tembus(true);  // does not move the joystick
  // Two size changes and one change of side; the NaN call counts too.
  EXPECT_EQ(probe->kali, 3);
  KontrolSettings::reset();
  KontrolSettings::pastikan();
  EXPECT_TRUE(KontrolSettings::joystick_kanan);
  EXPECT_TRUE(KontrolSettings::tembus_npc);

  // The number 1 is not taken as true: a value of the wrong type gives the default, here the left
  // side.
  tulis_berkas("[kontrol]\njoystick_ukuran = nan\njoystick_kanan = 1\n");
  KontrolSettings::reset();
  KontrolSettings::pastikan();
  EXPECT_EQ(KontrolSettings::joystick_ukuran, 1.0);
  EXPECT_FALSE(KontrolSettings::joystick_kanan);
}

}  // namespace
