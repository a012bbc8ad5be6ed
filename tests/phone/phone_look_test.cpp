// The phone button and the phone in the game scene as the player sees them, at HUD scale 1 and
// 2: the red badge on the button, then the home screen. With PADARO_SHOT_DIR set the pictures
// are also written there, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "main/main.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "support/game_scene_shot.hpp"

using namespace padaro;

namespace {

class PhoneLookTest : public padaro_test::GameSceneShot {};

TEST_F(PhoneLookTest, TheBadgeFollowsTheHudScaleAndThePhoneOpensOverIt) {
  Main* main = tree().root()->find_descendant<Main>();
  ASSERT_NE(main, nullptr);
  for (int i = 0; i < 7; ++i) SmsInbox::pesan.push_back(eng::Dictionary{{"dari", "Bu Lala"}, {"teks", "Tempe datang."}});
  for (int skala : {1, 2}) {
    main->set_skala_hud(skala);
    run_seconds(0.5);
    const std::string nama = "hp_skala_" + std::to_string(skala);
    const auto gambar = foto(nama);
    ASSERT_TRUE(gambar);
    // Beside the count on the badge, whose centre is 10 px in from the button's top right
    // corner, scaled with the HUD.
    const float k = static_cast<float>(skala);
    const eng::Color merah =
        gambar->get_pixel(static_cast<int>(1280 - k * (PhoneButton::TEPI + PhoneButton::BADGE_TEPI + 8)),
                          static_cast<int>(k * (PhoneButton::ATAS + PhoneButton::BADGE_TEPI)));
    EXPECT_GT(merah.r, 0.7f) << nama;
    EXPECT_LT(merah.g, 0.3f) << nama;

    tap_key(eng::Key::P);
    run_seconds(0.5);
    ASSERT_TRUE(PhoneUI::is_open());
    EXPECT_TRUE(foto(nama + "_home"));
    PhoneUI::instance->tutup();
    step(2);
  }
}

}  // namespace
