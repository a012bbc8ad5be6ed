/*
 * Runs a job at a map spot as one coroutine and ties it to the calendar. pakai turns a tired
 * player away with a line, or else goes through _tandai, mulai_pakai, _main, selesai_pakai and
 * _sesudah in that order. kunci_fase numbers the phases so that a flag can tell whether a job was
 * done in the current one.
 */
#include "activities/spot_pekerjaan.hpp"

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_data.hpp"
#include "engine/scene_tree.hpp"
#include "world/player.hpp"

namespace padaro {

int64_t SpotPekerjaan::kunci_fase() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return -1;
  // Consecutive phases get consecutive keys: day 1 MALAM is 1 × 3 + 2 = 5, day 2 PAGI is 2 × 3 + 0
  // = 6.
  return int64_t(cal->get_total_day()) * GameCalendar::PHASE_COUNT + int64_t(cal->phase);
}

bool SpotPekerjaan::selesai_fase_ini(const std::string& flag) {
  const eng::Variant* v = GameFlags::flags.find(flag);
  const int64_t kunci = kunci_fase();
  // Without a calendar the key is −1, and the test for kunci >= 0 keeps a flag holding −1 from
  // matching it.
  return v && v->is_int() && kunci >= 0 && v->as_int() == kunci;
}

bool SpotPekerjaan::malam() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal && cal->phase == Phase::MALAM;
}

void SpotPekerjaan::_process(double delta) {
  // A job not on offer hides the spot and its arrow.
  set_visible(tersedia_di_sini());
  MapDoor::_process(delta);
}

void SpotPekerjaan::habiskan_aksi() {
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->use_action(1);
}

eng::Task<> SpotPekerjaan::ucap(std::string teks, std::string pembicara) {
  DialogueBox* box = DialogueBox::instance.get();
  // With a dialogue already open the line is dropped, not queued.
  if (!box || box->is_open) co_return;
  DialogueData data;
  data.entries.emplace_back().lines.push_back(std::move(teks));
  co_await box->start(std::move(data), std::move(pembicara));
}

eng::Task<> SpotPekerjaan::pakai(Player* player) {
  eng::SceneTree* t = tree();
  if (!t || dipakai() || game_terbuka()) co_return;
  const GameCalendar* cal = GameCalendar::instance.get();
  if (cal && !cal->has_action()) {
    const std::string pembicara = _pembicara_capek();
    // Only the lesson waits for its tired line; the rest leave it on screen.
    if (pembicara.empty()) {
      if (!DialogueBox::is_active()) bilang(teks_capek(), "");
    } else {
      co_await ucap(teks_capek(), pembicara);
    }
    co_return;
  }
  // Comes before _sesudah, whose spent action may advance the phase, so a key taken here belongs
  // to the phase the job began in.
  _tandai();
  const eng::NodeRef<Player> pemain = mulai_pakai(player);
  const int64_t hasil = co_await _main(*t);
  selesai_pakai(pemain);
  co_await _sesudah(*t, hasil);
}

eng::Task<> SpotPekerjaan::_sesudah(eng::SceneTree& /*tree*/, int64_t /*hasil*/) {
  habiskan_aksi();
  co_return;
}

}  // namespace padaro
