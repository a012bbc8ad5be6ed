/*
 * Shows the running quest and the villagers' orders as one text, polled each frame rather than
 * told of changes. _process asks sibuk first and builds teks if nothing else holds the screen; the
 * result is compared with _teks and also decides whether the panel is visible. An empty string
 * therefore means hidden, whether the game is busy or there is nothing to report.
 */
#include "quests/quest_tracker.hpp"

#include "core/game_speed.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using eng::Dictionary;

QuestTracker::QuestTracker() : eng::PanelContainer("QuestTracker") {
  set_mouse_filter(eng::MouseFilter::IGNORE);
  add_theme_stylebox_override("panel", ShopUI::box({0.1f, 0.12f, 0.2f, 0.82f}, {0.98f, 0.8f, 0.35f, 1.0f}, 10, 2, 8));
  auto label = ShopUI::label("", 13, {1.0f, 0.97f, 0.88f, 1.0f});
  // teks hands over finished, translated text, so the label must not translate it again.
  label->set_auto_translate(false);
  label->set_autowrap_mode(eng::AutowrapMode::WORD);
  label->set_custom_minimum_size({250, 0});
  label->set_mouse_filter(eng::MouseFilter::IGNORE);
  _label = add_child(std::move(label));
  // Hidden until the first _process finds something to show.
  hide();
}

// Works without a SceneDirector; the other two checks then decide alone.
bool QuestTracker::sibuk() {
  const SceneDirector* sd = SceneDirector::instance.get();
  return (sd && sd->playing) || DialogueBox::is_active() || GameSpeed::minigame_terbuka();
}

std::string QuestTracker::teks() {
  std::string out;
  auto tambah = [&out](const std::string& entri) {
    // The blank line goes in before an entry that follows another, so there is none at either end.
    if (!out.empty()) out += "\n\n";
    out += entri;
  };
  const Dictionary q = DailyQuest::aktif();
  if (!q.empty()) {
    const std::string judul = DailyQuest::judul(q);
    if (q.get_string("tipe") == "bantu") {
      tambah(trf("Quest: %s\nUpah %s - %s · selesaikan sebelum malam · temui %s", judul,
                 PadaroState::rupiah(q.get_int("hadiah_min", q.get_int("hadiah"))),
                 PadaroState::rupiah(q.get_int("hadiah")), DailyQuest::nama_npc(q.get_string("npc"))));
    } else {
      tambah(trf("Quest: %s\nHadiah %s · sisa %d hari · %s", judul, PadaroState::rupiah(q.get_int("hadiah")),
                 DailyQuest::sisa_hari(),
                 tr(DailyQuest::punya_barang() ? "LENGKAP, antar sekarang!" : "barang belum lengkap")));
    }
  }
  for (const Dictionary& p : PesananNpc::daftar()) {
    const std::string npc = p.get_string("npc");
    tambah(trf("Pesanan %s: %d nasi bungkus\nHadiah %s · sisa %d hari · %s", PesananNpc::nama_npc(npc),
               int(p.get_array("isi").size()), PadaroState::rupiah(p.get_int("hadiah")), PesananNpc::sisa_hari(p),
               tr(PesananNpc::punya_barang(npc) ? "LENGKAP, antar sekarang!" : "belum lengkap")));
  }
  return out;
}

void QuestTracker::_process(double) {
  const std::string baru = sibuk() ? std::string{} : teks();
  // Skips set_text on frames where the built text is the same as before.
  if (baru != _teks) {
    _teks = baru;
    _label->set_text(_teks);
  }
  set_visible(!_teks.empty());
}

}  // namespace padaro
