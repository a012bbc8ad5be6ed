#pragma once
// Sfx: one-shot sound effects by name from any node. Effects play on the "SFX" bus from a
// player put under the tree's root, so they outlive the node that asked and any map change.
// Bursts are held back: at most MAKS_SERENTAK effects sound at once, and one name does not
// start again within JEDA_MIN_MS of its last start, measured on the real clock so that the
// speed-up does not squeeze the spacing.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/audio_stream.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"

namespace padaro {

class Sfx {
 public:
  Sfx() = delete;

  static constexpr int MAKS_SERENTAK = 8;
  static constexpr int64_t JEDA_MIN_MS = 45;
  static constexpr const char* FOLDER = "assets/sfx/";

  // Plays assets/sfx/<name> once. Nothing when from is not in a tree, when the limits hold it
  // back, or when the file is missing (the name is still held back for JEDA_MIN_MS; a missing
  // file or folder is warned about once).
  static void play(eng::Node* from, std::string_view name, double volume_db = 0.0,
                   double pitch = 1.0);

  // Effects sounding right now.
  static int sedang_bunyi();
  // Forgets the start times and the cache (tests, a new run).
  static void reset();

 private:
  // Warns once about a name that loads nothing: the folder when it is missing, else the file.
  static void _kabar_hilang(const std::string& key);
  static inline bool _folder_hilang = false;
  static inline std::unordered_map<std::string, int64_t> _mulai_terakhir;
  static inline std::unordered_map<std::string, eng::AudioStream::Ref> _cache;
  // Held weakly: a player freed with its tree (not by finishing) no longer counts.
  static inline std::vector<eng::NodeRef<eng::AudioPlayer>> _bunyi;
};

}  // namespace padaro
