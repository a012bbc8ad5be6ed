/*
 * Plays minigames from a spawned coroutine that stands in for the game's own caller. Each buka
 * starts that task under a new node and steps one frame. The task stays suspended until the game
 * ends, then leaves its result in the fixture for the test to read.
 */
#include "support/minigame_test.hpp"

#include <utility>

#include "engine/label.hpp"
#include "engine/task.hpp"

namespace padaro_test {

namespace {

// kunci is taken by value since the coroutine outlives the call that started it; a reference could
// dangle after the first suspension.
eng::Task<> main_minigame(eng::SceneTree& tree, std::string kunci, eng::Dictionary opsi,
                          std::optional<int>* hasil, bool* terbuka) {
  // terbuka is written before hasil, so once hasil holds a value the flag belongs to the same
  // game.
  const int b = co_await padaro::MeiMinigame::mainkan(tree, std::move(kunci), std::move(opsi));
  *terbuka = padaro::MeiMinigame::is_open();
  *hasil = b;
}

eng::Task<> main_objek(eng::SceneTree& tree, std::unique_ptr<padaro::MeiMinigame> game,
                       eng::Dictionary opsi, std::optional<int>* hasil, bool* terbuka) {
  const int b = co_await padaro::MeiMinigame::mainkan_objek(tree, std::move(game), std::move(opsi));
  *terbuka = padaro::MeiMinigame::is_open();
  *hasil = b;
}

}  // namespace

void MinigameTest::SetUp() {
  // The base setup clears benih_uji, so the seed has to be set after it.
  TestGame::SetUp();
  padaro::MeiMinigame::benih_uji = SEED;
}

padaro::MeiMinigame* MinigameTest::buka(const std::string& kunci, eng::Dictionary opsi) {
  // Drops the previous game's result, which would otherwise pass for this one's.
  hasil.reset();
  auto* pemanggil = root()->make_child<eng::Node>("Pemanggil");
  eng::spawn(*pemanggil, main_minigame(tree(), kunci, std::move(opsi), &hasil, &terbuka_saat_kembali));
  step();
  return padaro::MeiMinigame::instance.get();
}

padaro::MeiMinigame* MinigameTest::buka(std::unique_ptr<padaro::MeiMinigame> game,
                                        eng::Dictionary opsi) {
  hasil.reset();
  auto* pemanggil = root()->make_child<eng::Node>("Pemanggil");
  eng::spawn(*pemanggil, main_objek(tree(), std::move(game), std::move(opsi), &hasil, &terbuka_saat_kembali));
  step();
  return padaro::MeiMinigame::instance.get();
}

eng::Vector2 MinigameTest::layar(eng::Vector2 jendela) const {
  padaro::MeiMinigame* g = padaro::MeiMinigame::instance.get();
  return g ? g->ke_layar(jendela) : jendela;
}

bool MinigameTest::lanjut() { return tap_control_with_text("Lanjut"); }

// A hidden card gives -1, while a shown card with no filled star gives 0.
int MinigameTest::bintang_kartu() {
  padaro::MeiMinigame* g = padaro::MeiMinigame::instance.get();
  if (!g) return -1;
  auto* label = dynamic_cast<eng::Label*>(g->get_node("Jendela/Kartu/Panel/Isi/Bintang"));
  if (!label || !label->is_visible_in_tree()) return -1;
  int n = 0;
  const std::string& s = label->text();
  // The star takes three bytes in UTF-8, hence the step of 3: "★★☆" matches at 0 and 3, giving 2.
  for (size_t i = 0; (i = s.find("★", i)) != std::string::npos; i += 3) ++n;
  return n;
}

}  // namespace padaro_test
