#pragma once
// InfoKartu: the game's one modal message card. `tampilkan` shows a title, a rich-text body and
// one button and returns when it is pressed; `pilih` shows two and returns 0 for the first
// (the cautious one, by convention) and 1 for the second. Each call puts its card alone in a
// new overlay layer at the root of the tree (layer 28 by default; callers above their own
// overlay pass a higher number) and frees that layer once answered. Cards keep no state between
// calls, have no time-out and ignore taps outside their buttons and the cancel key.
//
// Texts are translated when shown; callers translate patterns themselves before filling them.
#include <memory>
#include <string>

#include "engine/control.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

namespace padaro {

class InfoKartu : public eng::Control {
 public:
  static constexpr int LAYER = 28;
  static constexpr float LEBAR_MIN = 640;
  static constexpr double MUNCUL = 0.2;  // fade-in seconds
  static constexpr eng::Color NETRAL{0.85f, 0.82f, 0.76f};  // the first of two buttons

  [[nodiscard]] static eng::Task<> tampilkan(eng::SceneTree& tree, std::string judul,
                                             std::string isi, std::string tombol = "Mengerti",
                                             int layer_ = LAYER);
  // An empty tombol_b makes a one-button card, whose press returns 0.
  [[nodiscard]] static eng::Task<int> pilih(eng::SceneTree& tree, std::string judul,
                                            std::string isi, std::string tombol_a,
                                            std::string tombol_b, int layer_ = LAYER);

  InfoKartu(std::string judul, std::string isi, std::string tombol, std::string tombol2);
  InfoKartu(const InfoKartu&) = delete;
  InfoKartu& operator=(const InfoKartu&) = delete;

  int hasil = 0;
  eng::Signal<> selesai;

 protected:
  void _ready() override;

 private:
  void _jawab(int nilai);

  std::string _judul_teks;
  std::string _isi_teks;
  std::string _tombol_teks = "Mengerti";
  std::string _tombol2_teks;
  bool _dijawab = false;
};

}  // namespace padaro
