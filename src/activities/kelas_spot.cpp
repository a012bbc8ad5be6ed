/*
 * Offers and runs the hiragana lesson. tersedia decides whether it can be taken; _main plays the
 * one-time introduction and the lesson and returns 1 for a pass or 0, and _sesudah spends the
 * action, adds relationship points and picks the closing line. _tandai stores the current phase
 * key under the same FLAG that tersedia asks selesai_fase_ini about.
 */
#include "activities/kelas_spot.hpp"

#include "activities/hiragana_minigame.hpp"
#include "activities/iqro_minigame.hpp"
#include "activities/kuli_spot.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/text_format.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

bool KelasSpot::tersedia() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal && cal->get_weekday() == HARI_KAMIS && !malam() && !HiraganaData::tamat() &&
         !selesai_fase_ini(FLAG);
}

// The lesson screen is shared by both letter courses.
bool KelasSpot::game_terbuka() const { return IqroMinigame::is_open(); }

void KelasSpot::_tandai() { GameFlags::set_flag(FLAG, KuliSpot::kunci_fase()); }

eng::Task<int64_t> KelasSpot::_main(eng::SceneTree& tree) {
  Relationship::kenalan("rani");
  if (!GameFlags::has(FLAG_INTRO)) {
    // Set before the dialogue is loaded, so the introduction counts as seen even when the box or
    // the file is absent.
    GameFlags::set_flag(FLAG_INTRO);
    DialogueBox* box = DialogueBox::instance.get();
    std::optional<DialogueData> data = DialogueParser::load_file(DIALOG_PERTAMA);
    if (box && data) co_await box->start(std::move(data), GURU);
  }
  const bool lulus = co_await HiraganaMinigame::belajar_hiragana(tree, GURU);
  co_return lulus ? 1 : 0;
}

eng::Task<> KelasSpot::_sesudah(eng::SceneTree& /*tree*/, int64_t lulus) {
  habiskan_aksi();
  Relationship::tambah("rani", lulus ? 2 : 1);
  const std::string teks = eng::formatv(tr(lulus ? TEKS_LULUS : TEKS_BELUM),
                                        PlayerProfile::panggilan_untuk("rani"));
  co_await ucap(teks, GURU);
}

}  // namespace padaro
