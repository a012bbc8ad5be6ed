#pragma once
// SpotPekerjaan: the map spot of a short job or lesson that spends an action of the phase (the
// doctor's papers, the hiragana class, the chores, labouring). The spot shows itself only while
// its job is on offer; it answers a tired player with the spot's own line, else marks the job
// done where the spot marks it before the game, takes the player's control, runs the game to
// its end, gives control back and finishes the job (by default: spends one action, which may
// move the clock to the next phase). A job done this phase keeps the phase key in its flag, so
// the mark runs out by itself when the phase changes.
#include <cstdint>
#include <string>

#include "activities/spot_pakai.hpp"
#include "engine/task.hpp"

namespace padaro {

class SpotPekerjaan : public SpotPakai {
 public:
  explicit SpotPekerjaan(std::string name) : SpotPakai(std::move(name)) {}
  SpotPekerjaan(const SpotPekerjaan&) = delete;
  SpotPekerjaan& operator=(const SpotPekerjaan&) = delete;

  // Total day × 3 + the phase's index; −1 without a calendar.
  static int64_t kunci_fase();
  // Whether the flag holds this phase's key (any other value, or none, is not done).
  static bool selesai_fase_ini(const std::string& flag);
  static bool malam();

  [[nodiscard]] eng::Task<> pakai(Player* player) override;

  // The spot's tired line.
  virtual const char* teks_capek() const = 0;

 protected:
  void _process(double delta) override;

  // Who says the tired line ("" for none) and whether the spot waits for it to close.
  virtual const char* _pembicara_capek() const { return ""; }
  // Marks written before the game.
  virtual void _tandai() {}
  // The game itself, with the player's control taken; its result (stars, pass, wage).
  [[nodiscard]] virtual eng::Task<int64_t> _main(eng::SceneTree& tree) = 0;
  // After control is back; by default the action is spent.
  [[nodiscard]] virtual eng::Task<> _sesudah(eng::SceneTree& tree, int64_t hasil);

  static void habiskan_aksi();
  // A one-line dialogue, awaited.
  [[nodiscard]] static eng::Task<> ucap(std::string teks, std::string pembicara);
};

}  // namespace padaro
