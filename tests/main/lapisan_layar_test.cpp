// What covers what on the game screen: the HUD stays under the windows above it, a message
// toast shows whether or not the HUD is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "hud/status_hud.hpp"
#include "main/main.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_tracker.hpp"
#include "stall/nasi_bungkus.hpp"
#include "shell/tutorial_guide.hpp"
#include "villagers/speech_bubble.hpp"
#include "world/game_map.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/spawn_point.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

class LapisanLayarTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    siapkan_dunia();
    GameFlags::set_flag("intro_warisan");  // past the opening of a new game
    tree().change_scene_to(Main::build(), Main::SCENE);
    step();
  }
  // Where in the frame's drawing the first text holding `teks` comes; -1 when it is not drawn.
  int urutan(const std::string& teks) {
    eng::Viewport viewport(tree());
    eng::RecordingCanvas canvas;
    viewport.draw(canvas);
    const auto& perintah = canvas.commands();
    for (size_t i = 0; i < perintah.size(); ++i) {
      if (perintah[i].rfind("string \"", 0) == 0 && perintah[i].find(teks) != std::string::npos) return int(i);
    }
    return -1;
  }
};

}  // namespace

TEST_F(LapisanLayarTest, TheHudDrawsUnderThePhoneAndTheRideWindow) {
  tap_key(eng::Key::P);
  run_seconds(0.5);
  ASSERT_TRUE(PhoneUI::is_open());
  const int lewati = urutan("Lewati fase");
  ASSERT_GE(lewati, 0);
  EXPECT_GT(urutan("Tutup HP"), lewati);
  EXPECT_GT(urutan("Pagi Hari"), 0);
  // Nor does the skip button take a tap meant for the phone.
  auto status = root()->find_descendants<StatusHud>();
  ASSERT_FALSE(status.empty());
  const eng::Control* tombol = status.front()->tombol_lewati();
  EXPECT_NE(eng::Gui::of(tree()).control_at(tombol->get_screen_rect().center()), tombol);
  ASSERT_TRUE(tap_control_with_text("Tutup HP"));
  run_seconds(0.5);
  ASSERT_FALSE(PhoneUI::is_open());

  OjekPerjalanan::SaatGelap gelap = []() -> eng::Task<> { co_return; };
  eng::spawn(*root(), OjekPerjalanan::main(tree(), "Pasar", 3.0, std::move(gelap)));
  run_seconds(1.0);
  ASSERT_TRUE(OjekPerjalanan::is_open());
  EXPECT_GT(urutan("Menuju Pasar"), urutan("Lewati fase"));
}

TEST_F(LapisanLayarTest, AMessageToastShowsWhileTheHudIsHidden) {
  // The stall and the minigames hide the HUD's layer while they are up.
  for (eng::Node* n : tree().get_nodes_in_group("hud")) {
    if (auto* layer = dynamic_cast<eng::CanvasLayer*>(n)) layer->hide();
  }
  ASSERT_TRUE(SmsInbox::instance);
  SmsInbox::instance->send("Kang Cecep", "Halo");
  run_seconds(1.0);
  ASSERT_TRUE(SmsInbox::instance->toast_tampil());
  EXPECT_EQ(urutan("Lewati fase"), -1);
  EXPECT_GE(urutan("SMS baru dari Kang Cecep"), 0);
}

TEST_F(LapisanLayarTest, AVillagersBubbleDrawsUnderTheHudAndTheDoorLabelsOverIt) {
  EXPECT_GE(Main::LAYER_HUD, SpeechBubble::LAYER);
  EXPECT_LT(Main::LAYER_HUD, MapDoor::LAYER_INDIKATOR);
  // A bubble over a villager in the world, where the skip button is.
  auto* warga = SceneRouter::instance->current_map()->make_child<eng::Node2D>("Warga");
  auto* balon = warga->make_child<SpeechBubble>();
  balon->target = warga;
  balon->say("Assalamualaikum, Nak!");
  run_seconds(0.5);
  ASSERT_TRUE(balon->is_showing());
  const int lewati = urutan("Lewati fase");
  ASSERT_GE(lewati, 0);
  EXPECT_LT(urutan("Assalamualaikum"), lewati);
}

TEST_F(LapisanLayarTest, TheObjectiveBannerLeavesThePlayersHeadClear) {
  GameFlags::set_flag("intro_selesai");
  GameFlags::set_flag("tutor_warung");  // the stall tutorial done: the first objective shows
  run_seconds(0.5);
  auto banner = root()->find_descendants<TutorialGuide>();
  ASSERT_FALSE(banner.empty());
  ASSERT_TRUE(banner.front()->is_visible_in_tree());
  auto* player = dynamic_cast<Player*>(tree().get_first_node_in_group(Player::GROUP));
  ASSERT_TRUE(player);
  eng::Viewport viewport(tree());
  // The head a figure's height above the feet, on the screen.
  const eng::Vector2 kaki = viewport.canvas_transform().xform(player->global_position());
  const eng::Rect2 r = banner.front()->get_screen_rect();
  EXPECT_LT(r.position.y + r.size.y, kaki.y - 170.0f) << "the banner ends at " << r.position.y + r.size.y
                                                        << ", the feet stand at " << kaki.y;
}

// Wherever the player arrives, by a door, a ride or a cutscene's map change, the quest note in
// the HUD's left column stands clear of the figure, even with the quest and three orders in it.
TEST_F(LapisanLayarTest, ThePlayerArrivesClearOfTheQuestNote) {
  DailyQuest::dev_paksa[0] = eng::Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"},
                                             {"jumlah", int64_t{3}}, {"hadiah", int64_t{21000}}};
  ASSERT_TRUE(DailyQuest::ambil(0));
  const std::string bungkus = NasiBungkus::buat_id({"nasi", "ayam"});
  eng::Array pesanan;
  for (const char* npc : {"bu_lala", "kang_cecep", "pak_yanto"}) {
    pesanan.push_back(eng::Dictionary{{"npc", npc}, {"hari", int64_t{1}}, {"batas", int64_t{6}},
                                      {"isi", eng::Array{bungkus, bungkus}}, {"hadiah", int64_t{24000}}});
  }
  GameFlags::set_flag(PesananNpc::KUNCI, pesanan);
  SceneRouter* router = SceneRouter::instance.get();
  ASSERT_TRUE(router);
  std::vector<std::string> maps;
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(eng::Engine::data_root()) / "scenes/maps")) {
    if (f.path().extension() == ".tmj") maps.push_back("scenes/maps/" + f.path().stem().string());
  }
  std::sort(maps.begin(), maps.end());
  ASSERT_FALSE(maps.empty());
  for (const std::string& map : maps) {
    ASSERT_TRUE(router->load_map(map)) << map;
    std::vector<std::string> spawns;
    for (const SpawnPoint* s : router->current_map()->find_descendants<SpawnPoint>()) spawns.push_back(s->get_id());
    for (const std::string& spawn : spawns) {
      ASSERT_TRUE(router->load_map(map, spawn)) << map << " " << spawn;
      run_seconds(0.3);
      auto catatan = root()->find_descendants<QuestTracker>();
      ASSERT_FALSE(catatan.empty());
      ASSERT_TRUE(catatan.front()->is_visible_in_tree());
      const eng::Rect2 r = catatan.front()->get_screen_rect();
      eng::Viewport viewport(tree());
      const eng::Vector2 kaki = viewport.canvas_transform().xform(router->player()->global_position());
      const eng::Rect2 badan({kaki.x - 30.0f, kaki.y - 175.0f}, {60.0f, 175.0f});
      EXPECT_FALSE(r.intersects(badan)) << map << " at " << spawn << ": the figure stands at " << kaki.x << ", "
                                        << kaki.y << ", the note reaches " << r.position.x + r.size.x << ", "
                                        << r.position.y + r.size.y;
    }
  }
}
