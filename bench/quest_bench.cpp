// The quest screens over an empty screen, drawn by the software SdlCanvas at 1280×720, each
// frame stepped and drawn as the game does: 0 the quest board's window with three offers, 1 the
// board's running-quest card, 2 the HUD's quest tracker with a quest and three orders, 3 a
// villager's thread on the phone with its order-offer card. Read each median as a ratio to
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/task.hpp"
#include "layar.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_panel.hpp"
#include "quests/quest_tracker.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_state.hpp"
#include "villagers/relationship.hpp"

namespace {

using namespace padaro;

struct Layar : padaro_bench::Layar {
  Layar() {
    PadaroState::reset();
    GameFlags::reset();
    Relationship::reset();
    SmsInbox::reset();
    PadaroState::siapkan_kas();
    GameCalendar::pastikan(tree);
    for (const char* id : DailyQuest::PENERIMA) Relationship::kenalan(id);
  }
  ~Layar() {
    tree.change_scene_to(nullptr);
    DailyQuest::dev_paksa.clear();
    PadaroState::reset();
    GameFlags::reset();
    Relationship::reset();
    SmsInbox::reset();
  }
};

void pesanan(const char* npc) {
  eng::Array a = GameFlags::flags.get(PesananNpc::KUNCI).is_array() ? GameFlags::flags.get(PesananNpc::KUNCI).as_array()
                                                                     : eng::Array{};
  const std::string p = NasiBungkus::buat_id({"nasi", "ayam"});
  a.push_back(eng::Dictionary{{"npc", npc}, {"hari", int64_t{1}}, {"batas", int64_t{6}}, {"isi", eng::Array{p, p}},
                              {"hadiah", int64_t{27000}}});
  GameFlags::set_flag(PesananNpc::KUNCI, a);
}

void BM_QuestScreenFrame(benchmark::State& state) {
  Layar s;
  if (!s.siap(state)) return;
  switch (state.range(0)) {
    case 0:
      eng::spawn(*s.tree.root(), QuestPanel::buka(s.tree));
      break;
    case 1:
      DailyQuest::dev_paksa[0] = eng::Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"},
                                                 {"jumlah", int64_t{1}}, {"hadiah", int64_t{21000}}};
      DailyQuest::ambil(0);
      eng::spawn(*s.tree.root(), QuestPanel::buka(s.tree));
      break;
    case 2: {
      DailyQuest::dev_paksa[0] = eng::Dictionary{{"tipe", "ikan"}, {"npc", "pak_yanto"}, {"item", "lele"},
                                                 {"jumlah", int64_t{1}}, {"hadiah", int64_t{21000}}};
      DailyQuest::ambil(0);
      for (const char* npc : {"laras", "mei", "rani"}) pesanan(npc);
      auto* hud = s.tree.root()->make_child<eng::CanvasLayer>("HUD");
      hud->make_child<QuestTracker>();
      break;
    }
    case 3:
      s.tree.root()->make_child<SmsInbox>();
      s.tunggu(1);
      PadaroState::etalase = {"nasi", "ayam", "telur"};
      PesananNpc::buat("laras");
      eng::spawn(*s.tree.root(), PhoneUI::open_phone(s.tree));
      s.tunggu(30);
      PhoneUI::instance->_sms_thread("Laras");
      break;
  }
  s.tunggu(30);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, Layar::FRAME, [](int) {});
}
BENCHMARK(BM_QuestScreenFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
