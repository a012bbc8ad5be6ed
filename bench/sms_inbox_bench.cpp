// The inbox is never trimmed: after years of play it holds thousands of messages. The HUD polls
// `unread` every frame and the slot carries every message, so each is measured at 2,000
// messages against 20 in the same run; read the ratio of the two.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game_calendar.hpp"
#include "core/player_profile.hpp"
#include "engine/scene_tree.hpp"
#include "phone/sms_inbox.hpp"
#include "save/save_game.hpp"

#include "temp_folder.hpp"

namespace {

using namespace padaro;

void isi_pesan(eng::SceneTree& tree, int64_t n) {
  GameCalendar::pastikan(tree);
  SaveGame::new_game(PlayerProfile::Gender::COWOK, "Budi");
  for (int64_t i = 0; i < n; ++i) {
    eng::Dictionary m{{"dari", i % 2 ? "Bu Lala" : "Kang Cecep"},
                      {"teks", "Budi, cabai merah sudah ada lagi di lapak Ibu. Jangan lupa siapkan wadah sambalnya."},
                      {"hari", "Tgl " + std::to_string(i % 28 + 1) + ", Senin"},
                      {"dibaca", i % 7 != 0},
                      {"hadiah", eng::Dictionary{}}};
    if (i % 3 == 0) {
      m.set("balasan", "Makasih infonya!");
      m.set("respons", "Sama-sama, {panggilan}.");
    }
    SmsInbox::pesan.push_back(std::move(m));
  }
}

void BM_SmsUnread(benchmark::State& state) {
  bench_support::Folder folder;
  eng::SceneTree tree;
  isi_pesan(tree, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SmsInbox::unread());
}
BENCHMARK(BM_SmsUnread)->Arg(20)->Arg(2000);

void BM_SmsSaveSlot(benchmark::State& state) {
  bench_support::Folder folder;
  eng::SceneTree tree;
  isi_pesan(tree, state.range(0));
  for (auto _ : state) {
    if (!SaveGame::save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SmsSaveSlot)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SmsLoadSlot(benchmark::State& state) {
  bench_support::Folder folder;
  eng::SceneTree tree;
  isi_pesan(tree, state.range(0));
  if (!SaveGame::save()) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (!SaveGame::load_game()) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_SmsLoadSlot)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
