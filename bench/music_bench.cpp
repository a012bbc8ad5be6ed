// Starting music on the frame's thread: what the game's first screen (the world track) and the
// kite fight's first frame (its track pushed over the world's) cost, and how much audio they
// decode there. BM_MusikMulai/utuh decodes each track whole, as starting a track used to;
// BM_MusikMulai/stream starts it through the music player as the game does now, where only the
// headers are read and the mixer decodes as it plays. Counters per start: ms, frames decoded
// on the frame's thread, and KB of file read. Compare the two rows of one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/music_config.hpp"
#include "core/music_player.hpp"
#include "engine/audio_stream.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"

namespace {

// The world track of the first screen, then the kite fight's (an event's) over it.
std::vector<std::string> tracks(const padaro::MusicConfig& c) {
  return {c.cerah_senin_kamis, c.minigame_fishing, c.acara_kampung};
}

void BM_MusikMulai(benchmark::State& state) {
  const bool stream = state.range(0) == 1;
  const padaro::MusicConfig config = padaro::MusicConfig::load();
  const std::vector<std::string> daftar = tracks(config);
  double ms = 0, frames = 0, kb = 0;
  int starts = 0;
  for (auto _ : state) {
    eng::AudioStream::clear_cache();
    const uint64_t decoded = eng::AudioStream::frames_decoded_whole();
    const auto t0 = std::chrono::steady_clock::now();
    if (stream) {
      eng::SceneTree tree;
      auto m = std::make_unique<padaro::MusicPlayer>();
      m->set_config(config);
      padaro::MusicPlayer* musik = tree.root()->add_child(std::move(m));  // the first screen
      padaro::MusicPlayer::tumpuk("serangga");                            // the kite fight alone
      padaro::MusicPlayer::tumpuk("acara");                               // ... or at the event
      benchmark::DoNotOptimize(musik->pemutar());
      ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      // The music player reads each file whole (compressed) once.
      for (const std::string& t : daftar) {
        if (auto b = eng::Resources::read_bytes(t + ".ogg")) kb += static_cast<double>(b->size()) / 1024;
      }
    } else {
      for (const std::string& t : daftar) {
        std::optional<std::vector<uint8_t>> b = eng::Resources::read_bytes(t + ".ogg");
        if (!b) continue;
        kb += static_cast<double>(b->size()) / 1024;
        benchmark::DoNotOptimize(eng::AudioStream::decode(*b, t));
      }
      ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    frames += static_cast<double>(eng::AudioStream::frames_decoded_whole() - decoded);
    starts += static_cast<int>(daftar.size());
  }
  eng::AudioStream::clear_cache();
  if (starts == 0) return;
  state.counters["ms_per_start"] = ms / starts;
  state.counters["frames_decoded_per_start"] = frames / starts;
  state.counters["kb_read_per_start"] = kb / starts;
}
BENCHMARK(BM_MusikMulai)->ArgName("stream")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
