/*
 * Carries an event day from its announcement to bedtime. A new day clears the old event flags and
 * sends messages; a map change switches the music and the host's mark. The contest, the leave
 * question and the way home are coroutines that check the static flag berjalan first, so none
 * starts while another holds it. They hand over through GameFlags: the contest sets the finished
 * key and then the gathering flag that pulang needs, and going home swaps that flag for the duty
 * to sleep. Code that has waited reaches nodes through NodeRef or a fresh lookup, since they may
 * be gone.
 */
#include "story/event_director.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "activities/balap_karung_minigame.hpp"
#include "activities/cerdas_cermat_minigame.hpp"
#include "activities/kerupuk_minigame.hpp"
#include "activities/layangan_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/music_player.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/render_context.hpp"
#include "engine/text_format.hpp"
#include "engine/viewport.hpp"
#include "hud/tanda_seru.hpp"
#include "hud/touch_joystick.hpp"
#include "phone/sms_inbox.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"
#include "weather/confetti_fx.hpp"
#include "world/character2d.hpp"
#include "world/game_map.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

using eng::formatv;

namespace {

// Holds the flow lock (and for the contest and the skip the story lock) for a flow's length;
// also when the game scene goes and takes the flow's task with it.
class Kunci {
 public:
  // The flag is a plain bool, not a counter, so two locks must not overlap: the first to end would
  // clear it for both. Callers therefore test berjalan before they build one.
  explicit Kunci(bool cerita) {
    EventDirector::berjalan = true;
    if (cerita && SceneDirector::instance) {
      _adegan = eng::NodeRef<SceneDirector>(SceneDirector::instance.get());
      _adegan->playing = true;
    }
  }
  Kunci(const Kunci&) = delete;
  Kunci& operator=(const Kunci&) = delete;
  ~Kunci() {
    // The reference is empty when the scene director was freed during the flow, or when the story
    // lock was not asked for.
    if (SceneDirector* d = _adegan.get()) d->playing = false;
    EventDirector::berjalan = false;
  }

 private:
  eng::NodeRef<SceneDirector> _adegan;
};

// The touch joystick hides while a contest's game plays, also when the game scene goes mid-game.
struct JoystickSembunyi {
  JoystickSembunyi() { TouchJoystick::sembunyi = true; }
  JoystickSembunyi(const JoystickSembunyi&) = delete;
  JoystickSembunyi& operator=(const JoystickSembunyi&) = delete;
  ~JoystickSembunyi() { TouchJoystick::sembunyi = false; }
};

// The pointers are raw and hold only until the next wait. Callers here finish with them before any
// co_await or turn them into NodeRef first.
std::vector<NPC*> semua_warga(eng::SceneTree* tree) {
  std::vector<NPC*> hasil;
  if (!tree) return hasil;
  for (eng::Node* node : tree->get_nodes_in_group(Character2D::GROUP)) {
    if (auto* npc = dynamic_cast<NPC*>(node)) hasil.push_back(npc);
  }
  return hasil;
}

void set_fase_malam() {
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->set_phase(Phase::MALAM);
}

}  // namespace

// --- Rules ---------------------------------------------------------------------------------------

int EventDirector::poin_ronde(int peringkat) {
  // A place outside the first two, including 0 or a negative one, earns the lowest score.
  if (peringkat == 1) return SKOR_MENANG;
  if (peringkat == 2) return SKOR_KEDUA;
  return SKOR_LAIN;
}

int EventDirector::skor_tiga_ronde(int total) {
  // Second place needs 5 and first place 8. Cracker rounds give 3 or 1, so one win makes 3+1+1 = 5
  // and two wins make 7, both scoring 2; only three wins (9) score 3. In the sack race 3+3+2 = 8
  // is enough.
  if (total >= 8) return SKOR_MENANG;
  if (total >= 5) return SKOR_KEDUA;
  return SKOR_LAIN;
}

int EventDirector::skor_layangan(int peringkat) { return poin_ronde(peringkat); }

// The champion's 5 stands above the 3 that the other contests can give at best. Otherwise the
// score follows the rounds won: 0 gives 1, 1 gives 2, and 2 or more gives 3.
int EventDirector::skor_cerdas_cermat(bool juara, int menang) {
  if (juara) return 5;
  return std::clamp(menang + 1, 1, 3);
}

bool EventDirector::juara_umum(int total, const EventKampung& e) { return total >= e.skor_juara; }

std::string EventDirector::formasi(std::string_view lomba) {
  if (lomba == "layangan") return "busur";
  if (lomba == "cerdas_cermat") return "baris_ganda";
  // Contests without a shape of their own, and unknown names, share the single row.
  return "baris";
}

// Computes the places in the order the members are listed, the leftmost of a row first. Obstacles
// are not considered here; the caller moves each place to walkable ground.
std::vector<eng::Vector2> EventDirector::titik_formasi(std::string_view bentuk, int n, eng::Vector2 pusat, float k) {
  std::vector<eng::Vector2> titik;
  if (n <= 0) return titik;
  const float jarak = JARAK_PESERTA * k;
  // Centres m members on the middle: with k = 1, three stand at x offsets -118, 0 and 118, and
  // four at -177, -59, 59 and 177. The division in float keeps the half step for even counts.
  auto baris = [&](int m, float y) {
    for (int i = 0; i < m; ++i) {
      titik.push_back(pusat + eng::Vector2((float(i) - float(m - 1) / 2.0f) * jarak, y * k));
    }
  };
  if (bentuk == "baris_ganda") {
    // Rounding up gives the front row the odd member: five split into 3 in front and 2 behind.
    const int depan = (n + 1) / 2;
    baris(depan, 150.0f);
    baris(n - depan, 250.0f);
  } else if (bentuk == "busur") {
    // Radius and half angle grow with the count so that neighbours keep their distance. Five
    // members at scale 1 stand on a radius of 140 from -80 to 80 degrees, 40 apart; from nine on
    // the half angle stays at 95.
    const float r = (110.0f + 6.0f * float(n)) * k;
    const float h = std::min(60.0f + 4.0f * float(n), 95.0f);
    for (int i = 0; i < n; ++i) {
      // The max keeps a lone member from dividing by zero.
      const float t = float(i) / float(std::max(n - 1, 1));
      const float a = (-h + (2.0f * h) * t) * std::numbers::pi_v<float> / 180.0f;
      // Sine goes to x and cosine to y, so angle 0 lies on the positive y side of the centre, the
      // same side as the rows.
      titik.push_back(pusat + eng::Vector2(std::sin(a), std::cos(a)) * r);
    }
  } else {
    baris(n, 165.0f);
  }
  return titik;
}

// Takes the first three participants in a fixed order of preference, so the same group meets the
// same opponents, and mulai can prepare portraits for the very names _lomba passes to the game
// later.
std::vector<std::string> EventDirector::lawan_layangan(const std::vector<std::string>& peserta) {
  static constexpr const char* URUTAN[] = {"jamal", "dani", "rani", "bu_yani", "pak_yanto",
                                           "ustad_saipul", "mei", "tirto", "laras", "joko"};
  std::vector<std::string> lawan;
  for (const char* id : URUTAN) {
    if (lawan.size() == 3) break;
    if (std::find(peserta.begin(), peserta.end(), id) == peserta.end()) continue;
    const std::string nama = NpcData::get_npc(id).get_string("nama");
    lawan.push_back(nama.empty() ? std::string(id) : nama);
  }
  // Fills up to exactly three. At most two names are taken by now, so at least one of these three
  // is still free for each gap; the comparison is by display name, which keeps a name from
  // appearing twice.
  for (const char* isi : {"Jamal", "Dani", "Rani"}) {
    if (lawan.size() == 3) break;
    if (std::find(lawan.begin(), lawan.end(), isi) == lawan.end()) lawan.emplace_back(isi);
  }
  return lawan;
}

// --- Life ----------------------------------------------------------------------------------------

void EventDirector::_enter_tree() {
  // The door hooks below look the director up through this reference when they are called instead
  // of capturing it, so a door used after the director has left does nothing.
  instance = this;
  // Doors start the flows without waiting; the flows belong to the director.
  MapDoor::konfirmasi_keluar = [](eng::SceneTree&) {
    if (EventDirector* d = instance.get()) eng::spawn(*d, d->konfirmasi_keluar());
  };
  MapDoor::pulang = [](eng::SceneTree&) {
    if (EventDirector* d = instance.get()) eng::spawn(*d, d->pulang());
  };
}

void EventDirector::_exit_tree() {
  // Only the registered director clears the reference; one that leaves after another has taken its
  // place must not unregister the newcomer.
  if (instance.get() == this) instance.reset();
}

void EventDirector::_ready() {
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    cal->day_changed.connect(*this, [this](int) { _hari_berganti(); });
  }
  if (SceneRouter* router = SceneRouter::instance.get()) {
    router->map_changed.connect(*this, [this](GameMap* map) { _peta_berganti(map); });
  }
}

void EventDirector::_hari_berganti() {
  // A loaded day keeps the flags it was saved with and has had its announcements.
  if (const GameCalendar* c = GameCalendar::instance.get(); c && c->sedang_memulihkan()) return;
  // Yesterday's duty to sleep has to go, or EventKampung::berlangsung() would answer null for the
  // whole new day. This comes after the check above, which protects flags that were just loaded.
  GameFlags::flags.erase(EventKampung::FLAG_WAJIB_TIDUR);
  GameFlags::flags.erase(EventKampung::FLAG_PASCA);
  GameCalendar* cal = GameCalendar::instance.get();
  SmsInbox* inbox = SmsInbox::instance.get();
  if (!cal || !inbox) return;
  if (const EventKampung* e = EventKampung::hari_ini(); e && !e->sms_hari_h.empty() && !e->sudah_selesai()) {
    inbox->send(PENGIRIM, e->sms_hari_h);
  }
  // Works out tomorrow's date for the eve's message: the last day of a season leads to day 1 of
  // the next, and the last season leads back to season 0.
  int musim = static_cast<int>(cal->season);
  int hari = cal->day + 1;
  if (hari > GameCalendar::DAYS_PER_SEASON) {
    hari = 1;
    musim = (musim + 1) % GameCalendar::SEASON_COUNT;
  }
  if (const EventKampung* besok = EventKampung::cari(musim, hari); besok && !besok->sms_sehari_sebelum.empty()) {
    inbox->send(PENGIRIM, besok->sms_sehari_sebelum);
  }
}

void EventDirector::_peta_berganti(GameMap* map) {
  const EventKampung* e = map && !map->event_id.empty() ? EventKampung::cari_id(map->event_id) : nullptr;
  const EventKampung* jalan = EventKampung::berlangsung();
  // Comparing pointers is enough, because both lookups return elements of the same cached record
  // list. The music plays only on the event's own map while the event runs.
  if (e && jalan == e) {
    MusicPlayer::tumpuk(KUNCI_MUSIK, e->musik.empty() ? std::nullopt : std::optional<std::string>(e->musik));
  } else {
    MusicPlayer::lepas(KUNCI_MUSIK);
  }
  // The task waits some frames before it uses the map, which may be unloaded by then, so it gets a
  // reference that can be tested.
  eng::spawn(*this, _segarkan_tanda(eng::NodeRef<GameMap>(map)));
}

eng::Task<> EventDirector::_segarkan_tanda(eng::NodeRef<GameMap> map) {
  // The end of this frame, then two more, so that the villagers' presence has settled.
  for (int i = 0; i < 3; ++i) co_await eng::next_frame();
  if (!map) co_return;
  const EventKampung* e = map->event_id.empty() ? nullptr : EventKampung::cari_id(map->event_id);
  // When this is false e may be null; the test below reads e only after tandai.
  const bool tandai = e && EventKampung::berlangsung() == e && !berjalan && !e->sudah_selesai();
  for (NPC* npc : semua_warga(tree())) {
    if (tandai && npc->npc_id == e->pembawa_acara && npc->present) {
      TandaSeru::pasang(npc);
    } else {
      // Removing the mark from everyone else lets a repeated refresh also clean up a host who has
      // left or an event that is over.
      TandaSeru::lepas(npc);
    }
  }
}

void EventDirector::_lepas_semua_tanda() {
  for (NPC* npc : semua_warga(tree())) TandaSeru::lepas(npc);
}

void EventDirector::_kendali(bool bisa) {
  SceneRouter* router = SceneRouter::instance.get();
  if (Player* p = router ? router->player() : nullptr) p->can_control = bisa;
}

// Waits for its turn if another dialogue is open and returns when its own has ended. The extension
// may be left out: "a/b" is looked up as "a/b.dlg".
eng::Task<> EventDirector::_dialog(std::string path) {
  if (path.empty()) co_return;
  if (!path.ends_with(".dlg")) path += ".dlg";
  if (!eng::Resources::exists(path)) co_return;
  while (DialogueBox::is_active()) co_await eng::next_frame();
  // Fetched after the wait, since the box may have been replaced or removed in the meantime.
  const eng::NodeRef<DialogueBox> box(DialogueBox::instance.get());
  if (!box) co_return;
  std::optional<DialogueData> data = DialogueParser::load_file(path);
  if (!data) co_return;
  // An action left by an earlier dialogue must not be mistaken for the result of this one.
  box->last_action.clear();
  co_await box->start(std::move(data));
}

eng::Task<> EventDirector::_narasi(std::string teks) {
  while (DialogueBox::is_active()) co_await eng::next_frame();
  const eng::NodeRef<DialogueBox> box(DialogueBox::instance.get());
  if (!box) co_return;
  DialogueData data;
  // One entry with a single line, built in memory, so no dialogue file is needed.
  data.entries.emplace_back().lines.push_back(std::move(teks));
  box->last_action.clear();
  co_await box->start(std::move(data), DialogueBox::NARASI);
}

// --- The contest ---------------------------------------------------------------------------------

eng::Task<> EventDirector::mulai() {
  const EventKampung* jalan = EventKampung::berlangsung();
  if (!jalan || berjalan || !tree()) co_return;
  // A copy, because the flow lasts through many waits while the record list can be replaced, and
  // because berlangsung() stops returning the event once it is marked finished. The helpers take
  // it by reference, which holds as this coroutine outlives them.
  const EventKampung e = *jalan;
  // Taken before the first wait, so that a second talk to the host finds the flow running.
  Kunci kunci(true);
  _kendali(false);
  _lepas_semua_tanda();

  // Ids rather than pointers, since villagers may be freed before the points are given out. The
  // host is on the list too, and an id seen twice is kept once.
  std::vector<std::string> peserta;
  for (NPC* npc : semua_warga(tree())) {
    if (npc->npc_id.empty() || !npc->is_visible_in_tree()) continue;
    if (std::find(peserta.begin(), peserta.end(), npc->npc_id) == peserta.end()) peserta.push_back(npc->npc_id);
  }

  int total = 0;
  bool pertama = true;
  for (const std::string& lomba : e.minigame) {
    // The kite fight's portraits decode while the line-up fades and the host talks.
    if (eng::Viewport* vp = eng::Viewport::find(tree()); lomba == "layangan" && vp && vp->render_context()) {
      LayanganMinigame::siapkan_potret(*vp->render_context(), lawan_layangan(peserta));
    }
    // The line-up is set before anyone speaks, so the opening, shown for the first contest only,
    // already plays in front of the assembled crowd.
    co_await _atur_barisan(e, lomba);
    if (pertama) co_await _dialog(e.dialog_pembuka);
    pertama = false;
    co_await _dialog(formatv(DIALOG_LOMBA, e.id, lomba));
    int skor = SKOR_LAIN;
    {
      // Lives through the game and its result text, and ends before the next line-up and dialogue.
      JoystickSembunyi sembunyi;
      skor = co_await _lomba(lomba, peserta);
    }
    total += skor;
  }

  const bool juara = juara_umum(total, e);
  // Starts before the closing dialogue, which is then read under the confetti.
  if (juara) ConfettiFX::hujan(*tree());
  // Built before co_await: g++ 12 destroys a conditional's temporaries twice inside one.
  std::string penutup = juara ? e.dialog_juara : e.dialog_biasa;
  co_await _dialog(std::move(penutup));

  const int64_t hadiah = juara ? e.hadiah_juara : e.hadiah_peserta;
  // Prize, points and flags follow the closing dialogue without a wait between them, so they are
  // not applied in part if the flow is cut short.
  PadaroState::terima_receh(hadiah);
  for (const std::string& id : peserta) Relationship::tambah(id, e.poin_relasi);
  // From here on berlangsung() is null for the rest of the year. For an id "panen" in year 2 the
  // keys are "event_panen_t2" and, for the champion, "juara_event_panen_t2".
  GameFlags::set_flag(e.kunci_selesai());
  if (juara) GameFlags::set_flag("juara_" + e.kunci_selesai());
  const std::string tambahan = juara ? tr(" (juara umum!)") : std::string();
  std::string teks_hadiah = trf("Hadiah: %s%s", PadaroState::rupiah(hadiah), tambahan);
  co_await _narasi(std::move(teks_hadiah));

  co_await _malam(e);
  _kendali(true);
}

// Moves the crowd, the player and the host into the contest's formation behind a fade. Without a
// map, a player or a present host it changes nothing, and the contest goes on where people stand.
eng::Task<> EventDirector::_atur_barisan(const EventKampung& e, std::string lomba) {
  SceneRouter* router = SceneRouter::instance.get();
  GameMap* map = router ? router->current_map() : nullptr;
  Player* pemain = router ? router->player() : nullptr;
  if (!map || !pemain) co_return;
  NPC* pembawa = nullptr;
  std::vector<NPC*> kerumunan;
  for (NPC* npc : semua_warga(tree())) {
    if (npc->npc_id.empty() || !npc->is_visible_in_tree() || !npc->present) continue;
    // The first villager with the host's id leads; anyone else with that id joins the crowd.
    if (!pembawa && npc->npc_id == e.pembawa_acara) {
      pembawa = npc;
    } else {
      kerumunan.push_back(npc);
    }
  }
  if (!pembawa) co_return;

  std::vector<eng::NodeRef<Character2D>> barisan;
  {
    // Sorting by x keeps people roughly on the side where they already stood; the stable sort
    // leaves equal positions in group order.
    std::stable_sort(kerumunan.begin(), kerumunan.end(),
                     [](NPC* a, NPC* b) { return a->global_position().x < b->global_position().x; });
    for (NPC* npc : kerumunan) barisan.emplace_back(npc);
    // The player stands a third of the way in: with 7 villagers at index 2 of 8. That index is
    // small enough to fall in the front row of the double formation as well.
    barisan.insert(barisan.begin() + std::ptrdiff_t(kerumunan.size() / 3), eng::NodeRef<Character2D>(pemain));
  }
  // The fade takes several frames, so map and host are held by references that turn empty if they
  // are freed.
  const eng::NodeRef<GameMap> ref_map(map);
  const eng::NodeRef<NPC> ref_pembawa(pembawa);
  co_await router->fade_out();
  if (!ref_map || !ref_pembawa) co_return;

  // The host's own position is the fallback for maps without the event marker. It is read before
  // anyone is moved.
  eng::Vector2 pusat = ref_pembawa->global_position();
  if (const eng::Node* induk = ref_map->find_child("TitikAdegan")) {
    if (const auto* titik = dynamic_cast<const eng::Node2D*>(induk->find_child(TITIK_ACARA))) {
      pusat = titik->global_position();
    }
  }
  const std::vector<eng::Vector2> titik =
      titik_formasi(formasi(lomba), int(barisan.size()), pusat, ref_map->map_scale);
  // The mean of the places gives the host one point to face, the middle of the group.
  eng::Vector2 rata;
  for (const eng::Vector2& t : titik) rata += t;
  if (!titik.empty()) rata = rata * (1.0f / float(titik.size()));

  auto ambil_alih = [](Character2D& c) {
    if (auto* npc = dynamic_cast<NPC*>(&c)) {
      // Takes the villager out of its own routine until _malam hands it back. The player fails the
      // cast and is left alone.
      npc->dikendalikan = true;
      npc->state = NPC::State::IDLE;
    }
  };
  for (size_t i = 0; i < barisan.size() && i < titik.size(); ++i) {
    Character2D* c = barisan[i].get();
    // A villager freed during the fade leaves its place empty; the others do not move up.
    if (!c) continue;
    ambil_alih(*c);
    // Position first, then facing, because the direction to the centre depends on where the member
    // ends up.
    c->set_global_position(ref_map->titik_walkable_terdekat(titik[i]));
    c->face_toward(pusat);
  }
  ambil_alih(*ref_pembawa);
  ref_pembawa->set_global_position(ref_map->titik_walkable_terdekat(pusat));
  ref_pembawa->face_toward(rata);

  co_await eng::wait_seconds(0.5);
  if (SceneRouter* r = SceneRouter::instance.get()) co_await r->fade_in();
}

// Runs one contest and returns its score: 1 to 3, or 5 for the quiz champion. The arguments are
// taken by value so that they last through the waits.
eng::Task<int> EventDirector::_lomba(std::string lomba, std::vector<std::string> peserta) {
  eng::SceneTree* t = tree();
  if (!t) co_return SKOR_LAIN;
  if (lomba == "layangan") {
    co_await ConfettiFX::tembak(*t);
    const eng::Dictionary d = co_await LayanganMinigame::main(*t, lawan_layangan(peserta));
    // A result without a place counts as fourth and so earns the lowest score.
    const int peringkat = int(d.get_int("peringkat", 4));
    const int64_t bonus = std::max<int64_t>(d.get_int("bonus", 0), 0);
    std::string teks = peringkat == 1 ? tr("Adu layangan: layanganmu yang TERAKHIR terbang. JUARA 1!")
                                      : trf("Adu layangan: kamu juara %d.", peringkat);
    if (bonus > 0) {
      // Caught kites are paid at once and apart from the event's prize; 2 of them pay 2 times
      // UANG_BONUS. The bonus does not touch the score.
      PadaroState::terima_receh(bonus * LayanganMinigame::UANG_BONUS);
      teks += trf(" Layangan putus yang kamu tangkap: %d (+%s).", bonus,
                      PadaroState::rupiah(bonus * LayanganMinigame::UANG_BONUS));
    }
    co_await _narasi(std::move(teks));
    co_return skor_layangan(peringkat);
  }
  if (lomba == "kerupuk" || lomba == "balap_karung") {
    const bool kerupuk = lomba == "kerupuk";
    int total = 0;
    for (int ronde = 1; ronde <= RONDE_LOMBA; ++ronde) {
      // If the director has left the tree between rounds, the points so far decide: 3+1 after two
      // rounds gives a score of 1.
      if (!tree()) co_return skor_tiga_ronde(total);
      co_await ConfettiFX::tembak(*t);
      std::string teks;
      if (kerupuk) {
        const eng::Dictionary d = co_await KerupukMinigame::main(*t);
        const bool menang = d.get_bool("menang", false);
        const int poin = menang ? SKOR_MENANG : SKOR_LAIN;
        total += poin;
        teks = trf("Makan kerupuk ronde %d/%d: %s (+%d poin, total %d)", ronde, RONDE_LOMBA,
                       menang ? tr("kamu MENANG!") : tr("kamu kalah tipis."), poin, total);
      } else {
        const eng::Dictionary d = co_await BalapKarungMinigame::main(*t);
        const int peringkat = int(d.get_int("peringkat", 3));
        const int poin = poin_ronde(peringkat);
        total += poin;
        teks = trf("Balap karung ronde %d/%d: kamu juara %d (+%d poin, total %d)", ronde, RONDE_LOMBA,
                       peringkat, poin, total);
      }
      co_await _narasi(std::move(teks));
    }
    co_return skor_tiga_ronde(total);
  }
  if (lomba == "cerdas_cermat") {
    co_await ConfettiFX::tembak(*t);
    const eng::Dictionary d = co_await CerdasCermatMinigame::main(*t);
    const bool juara = d.get_bool("juara", false);
    const int menang = int(std::max<int64_t>(d.get_int("menang", 0), 0));
    // Indexed by the rounds won: stopping after 0 wins means the qualifier, after 2 the final. The
    // min below keeps a larger count inside the table.
    static constexpr const char* BABAK[] = {"Kualifikasi", "Semifinal", "Final"};
    std::string teks = juara ? tr("Cerdas Cermat RT: kamu JUARA!")
                             : trf("Cerdas Cermat RT: kamu berhenti di %s.", tr(BABAK[std::min(menang, 2)]));
    co_await _narasi(std::move(teks));
    co_return skor_cerdas_cermat(juara, menang);
  }
  co_return SKOR_LAIN;
}

eng::Task<> EventDirector::_malam(const EventKampung& e) {
  // Set before night falls, so that pasca_acara() recognises the gathering by this id from the
  // moment the phase changes.
  GameFlags::set_flag(EventKampung::FLAG_PASCA, e.id);
  for (NPC* npc : semua_warga(tree())) npc->dikendalikan = false;
  // No map change happens here, so _peta_berganti would not release the music.
  MusicPlayer::lepas(KUNCI_MUSIK);
  co_await _narasi(tr("Tak terasa hari sudah malam. Warga masih berkumpul, ngobrol santai sambil beres-beres..."));
  set_fase_malam();
  co_await eng::wait_seconds(0.8);
}

// --- Leaving and going home ----------------------------------------------------------------------

eng::Task<> EventDirector::konfirmasi_keluar() {
  const EventKampung* jalan = EventKampung::berlangsung();
  if (!jalan || berjalan) co_return;
  // Copied because the answer may take a while and the skip branch still needs the record
  // afterwards.
  const EventKampung e = *jalan;
  std::string aksi;
  {
    // The block ends this lock before the skip builds its own, which holds the story lock too.
    Kunci kunci(false);
    _kendali(false);
    while (DialogueBox::is_active()) co_await eng::next_frame();
    const eng::NodeRef<DialogueBox> box(DialogueBox::instance.get());
    if (box) {
      // The script is assembled in code, and only the spoken parts are translated; labels and
      // actions stay as written, because the branches below compare them.
      const std::string teks = "[start]\n" + std::string(PENGIRIM) + ": " +
                               tr("Lho, mau ke mana, {panggilan}? Acaranya belum dimulai lho.") + "\n" +
                               PENGIRIM + ": " + tr("Yakin nggak mau ikutan?") + "\n- " +
                               tr("Ya, aku nggak ikut") + " -> @lewatkan\n- " + tr("Eh, ikut deh!") +
                               " -> ikut\n[ikut]\n" + PENGIRIM + ": " +
                               tr("Nah, gitu dong! Ngobrol-ngobrol dulu sama warga, kalau sudah siap temui Bapak di sini ya.") +
                               "\n-> @ikut\n";
      box->last_action.clear();
      co_await box->start(DialogueParser::parse(teks, "konfirmasi_keluar"), PENGIRIM);
      // If the box was removed meanwhile, the answer stays empty: neither branch runs and the
      // player simply regains control.
      if (box) aksi = box->last_action;
    }
  }
  if (aksi == "lewatkan") {
    Kunci kunci(true);
    // Skipping uses up the event for this year just as taking part does, but gives no prize or
    // points.
    GameFlags::set_flag(e.kunci_selesai());
    co_await _antar_pulang(e.dialog_lewatkan);
  } else if (aksi == "ikut") {
    if (SceneRouter* router = SceneRouter::instance.get()) {
      co_await router->fade_out();
      SceneRouter* r = SceneRouter::instance.get();
      GameMap* map = r ? r->current_map() : nullptr;
      // The move happens while the screen is dark, and the player is placed away from the door
      // just used.
      if (Player* p = r ? r->player() : nullptr; map && p) map->place_player(*p, SPAWN_KEMBALI);
      co_await eng::wait_seconds(0.2);
      if (SceneRouter* r2 = SceneRouter::instance.get()) co_await r2->fade_in();
    }
  }
  _kendali(true);
}

eng::Task<> EventDirector::pulang() {
  if (!EventKampung::pasca_acara() || berjalan) co_return;
  // Copied now, because _antar_pulang erases the flag and pasca_acara() then returns null.
  const std::string dialog = EventKampung::pasca_acara()->dialog_kelelahan;
  Kunci kunci(false);
  _kendali(false);
  co_await _narasi(tr("Kamu berpamitan pada warga dan pulang dengan badan remuk..."));
  co_await _antar_pulang(dialog);
  _kendali(true);
}

// Shared ending of the skip and the evening: fades out, changes flags and phase, loads the bedroom
// and shows the closing words. The caller holds the lock and gives control back.
eng::Task<> EventDirector::_antar_pulang(std::string dialog) {
  if (SceneRouter* router = SceneRouter::instance.get()) co_await router->fade_out();
  GameFlags::flags.erase(EventKampung::FLAG_PASCA);
  // Set before the map loads, so that handlers of the map change already see the event as over. It
  // lasts until _hari_berganti clears it.
  GameFlags::set_flag(EventKampung::FLAG_WAJIB_TIDUR, true);
  set_fase_malam();
  if (SceneRouter* router = SceneRouter::instance.get()) router->load_map(MAP_KAMAR, SPAWN_KAMAR);
  // Repeated after the load, so that the player the router holds now is stopped as well.
  _kendali(false);
  co_await eng::wait_seconds(0.8);
  if (SceneRouter* router = SceneRouter::instance.get()) co_await router->fade_in();
  // Only an empty path gets the built-in text; a path whose file does not exist shows nothing.
  if (!dialog.empty()) {
    co_await _dialog(std::move(dialog));
  } else {
    co_await _narasi(tr("Seharian ikut acara bikin badan remuk. Kamu pulang & langsung rebahan... sebaiknya tidur saja."));
  }
}

}  // namespace padaro
