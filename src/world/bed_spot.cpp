/*
 * Lets the player rest or sleep at a bed, moving the calendar on behind a dark screen. An
 * interaction starts a coroutine that shows a menu, reads the chosen action back from the dialogue
 * box, fades out, changes the phase or day, fades in, shows the daily report and ends with a
 * greeting. The _busy flag keeps a second run from starting during the dark part. Nodes are looked
 * up again or held by reference across the waits, since they may leave the tree meanwhile.
 */
#include "world/bed_spot.hpp"

#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/utf8_text.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "world/character2d.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr const char* TIDUR = "Tidur sampai besok pagi";
constexpr const char* BATAL = "Nggak jadi";

// A dialogue of one line for the player.
DialogueData satu_baris(std::string line) {
  DialogueData d;
  DialogueEntry e;
  e.speaker = DialogueBox::PEMAIN;
  e.lines.push_back(std::move(line));
  d.entries.push_back(std::move(e));
  return d;
}

}  // namespace

bool BedSpot::can_interact(Player& player) {
  const SceneRouter* router = SceneRouter::instance.get();
  if (_busy || (router && router->busy)) return false;
  return Character2D::jarak_titik(*this, player) <= interact_radius;
}

void BedSpot::interact(Player& player) { eng::spawn(*this, pakai(&player)); }

// At MALAM only sleeping or cancelling is offered; in other phases a short rest comes first. The
// names after "@" must match the strings that pakai compares, which have no "@".
DialogueData BedSpot::menu(Phase phase) {
  DialogueData d;
  DialogueEntry e;
  e.speaker = DialogueBox::PEMAIN;
  if (phase == Phase::MALAM) {
    e.lines.push_back("Udah malem nih... tidur aja kali ya.");
    e.choices = {{TIDUR, "@tidur"}, {BATAL, ""}};
  } else {
    e.lines.push_back("Capek juga ya... mau ngapain?");
    e.choices = {{"Istirahat sebentar (lanjut ke fase berikutnya)", "@istirahat"}, {TIDUR, "@tidur"}, {BATAL, ""}};
  }
  d.entries.push_back(std::move(e));
  return d;
}

std::string BedSpot::salam(const GameCalendar& cal) {
  if (cal.phase == Phase::PAGI) {
    return trf("Selamat pagi! %s", cal.get_date_text());
  }
  // The phase name is put in lower case because it lands in the middle of the sentence.
  return trf("Udah %s nih.", eng::ascii_to_lower(cal.get_phase_text()));
}

eng::Task<> BedSpot::pakai(Player* player_ptr) {
  // The caller's plain pointer could dangle after a wait, so it is turned into a reference that is
  // tested at each use.
  eng::NodeRef<Player> player(player_ptr);
  const GameCalendar* cal = GameCalendar::instance.get();
  // An open dialogue would leave last_action from an earlier talk standing.
  if (!cal || _busy || DialogueBox::is_active()) co_return;
  // A shift paused for this phase must be resumed or closed at the stall first.
  if (PadaroShop::ada_jeda()) {
    // Taken while the card is up: the interact key would otherwise stack a card per press.
    _busy = true;
    if (eng::SceneTree* t = tree()) co_await PadaroShop::beritahu_jeda(*t);
    _busy = false;
    co_return;
  }

  DialogueBox* box = DialogueBox::instance.get();
  if (!box) co_return;
  // Cleared so that only this menu can set it; cancelling then leaves no action to match, and the
  // coroutine ends below with nothing changed.
  box->last_action.clear();
  co_await box->start(menu(cal->phase), DialogueBox::PEMAIN);
  box = DialogueBox::instance.get();
  const std::string action = box ? box->last_action : std::string();
  if (action != "tidur" && action != "istirahat") co_return;
  // The menu took a while: the bed may have been taken meanwhile.
  if (_busy) co_return;

  _busy = true;
  if (Player* p = player.get()) p->can_control = false;
  // Raised before the calendar moves and lowered only after the report panel has finished, so it
  // covers the whole change of day or phase.
  DailyReport::tahan = true;

  eng::NodeRef<SceneRouter> router(SceneRouter::instance.get());
  if (SceneRouter* r = router.get()) co_await r->fade_out();
  // The calendar changes between the two fades, while the screen is dark. It is fetched anew
  // because the menu and the fade both took time.
  if (GameCalendar* c = GameCalendar::instance.get()) {
    if (action == "tidur") {
      c->sleep();
    } else {
      c->advance_phase();
    }
  }
  co_await eng::wait_seconds(WAKTU_GELAP);
  if (SceneRouter* r = router.get()) co_await r->fade_in();
  if (eng::SceneTree* t = tree()) co_await DailyReportPanel::tampilkan(*t);
  DailyReport::tahan = false;

  if (Player* p = player.get()) p->can_control = true;
  // Cleared before the greeting, so from here the open dialogue is what turns another interaction
  // away, through the is_active test at the top.
  _busy = false;

  // Read after the change, so the greeting names the new phase: waking at PAGI gives the date,
  // while a rest that ends in a later phase names that phase.
  const GameCalendar* now = GameCalendar::instance.get();
  if (now && (box = DialogueBox::instance.get())) co_await box->start(satu_baris(salam(*now)), DialogueBox::PEMAIN);
}

}  // namespace padaro
