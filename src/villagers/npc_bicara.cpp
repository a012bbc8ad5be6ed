// A villager's talk: the dialogue for now, the hand-ins before it, and the action it ends on.
#include <algorithm>

#include "activities/fish_db.hpp"
#include "activities/iqro_minigame.hpp"
#include "activities/soccer_minigame.hpp"
#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "hud/emote_bubble.hpp"
#include "phone/exchange_panel.hpp"
#include "phone/gift_panel.hpp"
#include "quests/daily_quest.hpp"
#include "quests/pesanan_npc.hpp"
#include "quests/quest_bantu.hpp"
#include "shops/bangunan_panel.hpp"
#include "shops/butik_panel.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "shops/gear_shop_panel.hpp"
#include "shops/sell_panel.hpp"
#include "shops/vendor_panel.hpp"
#include "shops/vitamin_shop_panel.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_director.hpp"
#include "story/event_kampung.hpp"
#include "villagers/kantong_baris.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/pembuka_bicara.hpp"
#include "villagers/relationship.hpp"
#include "villagers/speech_bubble.hpp"
#include "widgets/info_kartu.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"

namespace padaro {

using eng::formatv;

namespace {

// Asks the reference for the player at each call and skips a null one, so unlocking after a long
// await does not rely on a raw pointer taken before it.
void kendali(const eng::NodeRef<Player>& player, bool bisa) {
  if (Player* p = player.get()) p->can_control = bisa;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and cannot loop. The searched text must not be empty, since that matches at
// every position and the loop would not end.
void ganti_semua(std::string& s, std::string_view dari, std::string_view ke) {
  for (size_t i = s.find(dari); i != std::string::npos; i = s.find(dari, i + ke.size())) s.replace(i, dari.size(), ke);
}

eng::Task<> buka_jendela(eng::SceneTree& tree, std::string judul, eng::Task<> (*buka)(eng::SceneTree&, std::string)) {
  co_await buka(tree, std::move(judul));
}

}  // namespace

// Fills the table through which a talk opens its windows, games and hand-ins. The talk calls these
// entries without testing them, so each one has to be set; a new entry needs its default here as
// well.
PembukaBicara PembukaBicara::bawaan() {
  PembukaBicara o;
  o.belanja = [](eng::SceneTree& t, std::string judul, std::vector<std::string> barang, std::string pemilik) {
    return VendorPanel::open_shop(t, std::move(judul), std::move(barang), {}, std::move(pemilik));
  };
  o.tukar = [](eng::SceneTree& t, std::string nama) { return ExchangePanel::open_exchange(t, std::move(nama)); };
  o.jual = [](eng::SceneTree& t, std::string judul) { return SellPanel::open_sell(t, std::move(judul)); };
  o.perabot = [](eng::SceneTree& t, std::string judul) { return FurnitureShopPanel::buka(t, std::move(judul)); };
  o.bangunan = [](eng::SceneTree& t, std::string judul) { return buka_jendela(t, std::move(judul), &BangunanPanel::buka); };
  o.butik = [](eng::SceneTree& t, std::string judul) { return ButikPanel::buka(t, std::move(judul)); };
  o.vitamin = [](eng::SceneTree& t, std::string judul) { return buka_jendela(t, std::move(judul), &VitaminShopPanel::buka); };
  o.pancing = [](eng::SceneTree& t, std::string judul) { return GearShopPanel::buka(t, std::move(judul)); };
  o.hadiah = [](eng::SceneTree& t, std::string nama) { return GiftPanel::pilih(t, std::move(nama)); };
  o.bola = [](eng::SceneTree& t) { return SoccerMinigame::main(t); };
  o.iqro = [](eng::SceneTree& t, std::string guru) { return IqroMinigame::belajar(t, std::move(guru)); };
  o.iqro_tamat = [] { return IqroData::tamat(); };
  o.kartu = [](eng::SceneTree& t, std::string judul, std::string isi, std::string a, std::string b) {
    return InfoKartu::pilih(t, std::move(judul), std::move(isi), std::move(a), std::move(b));
  };
  o.bantu_ada = [](const std::string& job) { return QuestBantu::ada(job); };
  o.bantu = [](eng::SceneTree& t, std::string job) { return QuestBantu::main(t, std::move(job)); };
  o.quest_serahkan = [](const std::string& id) { return DailyQuest::serahkan(id); };
  o.bantu_selesai = [](const std::string& id, int bintang) { return DailyQuest::bantu_selesai(id, bintang); };
  o.pesanan = [](const std::string& id) { return PesananNpc::pesanan_untuk(id); };
  o.pesanan_punya_barang = [](const std::string& id) { return PesananNpc::punya_barang(id); };
  o.pesanan_serahkan = [](const std::string& id) { return PesananNpc::serahkan(id); };
  return o;
}

// Built on the first call and shared by all villagers. The reference is writable, so an entry
// replaced through it holds for every later talk until it is put back.
PembukaBicara& PembukaBicara::aktif() {
  static PembukaBicara o = bawaan();
  return o;
}

// --- The talk ---------------------------------------------------------------------------------

void NPC::interact(Player& player) {
  // The same test stands in bicara, because that can also be awaited directly. The talk is spawned
  // on this villager and so lives no longer than he does.
  if (!has_dialogue() || state == State::TALK) return;
  eng::spawn(*this, bicara(&player));
}

std::string NPC::nama_peta() const {
  const GameMap* m = peta();
  if (!m) return {};
  const std::string& path = m->scene_path();
  const size_t slash = path.rfind('/');
  // A path without a slash is used whole. Only the last extension is cut, so "maps/puskesmas.abc"
  // gives "puskesmas" and "a.b.abc" gives "a.b".
  std::string nama = slash == std::string::npos ? path : path.substr(slash + 1);
  if (const size_t dot = nama.rfind('.'); dot != std::string::npos) nama.resize(dot);
  return nama;
}

std::string NPC::file_dialog_sekarang() const {
  const GameMap* m = peta();
  const EventKampung* pasca = EventKampung::pasca_acara();
  // The map's event_id must be set before it is compared, so a map without an event never counts
  // as the event's field.
  if (m && pasca && !m->event_id.empty() && m->event_id == pasca->id) {
    const std::string& file = npc_id == pasca->pembawa_acara ? pasca->dialog_pembawa_selesai : pasca->dialog_npc_selesai;
    // An event that names no evening file for this role leaves the villager with his usual one.
    if (!file.empty()) return file;
  }
  return dialogue_file;
}

eng::Task<> NPC::bicara(Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  if (!has_dialogue() || state == State::TALK) co_return;
  std::optional<DialogueData> dialog = dialogue;
  // A placement with a file ignores the talk written by code, even when the file fails to load.
  // Loading comes before the hand-ins, so a villager left without a dialogue takes no quest goods
  // or orders either.
  if (!dialogue_file.empty()) dialog = DialogueParser::load_file(file_dialog_sekarang());
  // The first-meeting file replaces the usual one only while the flag "kenal_" plus the id is
  // missing. If it cannot be loaded, the usual dialogue stays.
  if (!dialogue_kenalan_file.empty() && !npc_id.empty() && !GameFlags::has("kenal_" + npc_id)) {
    if (std::optional<DialogueData> kenalan = DialogueParser::load_file(dialogue_kenalan_file)) dialog = std::move(kenalan);
  }
  if (!dialog) co_return;
  // Each hand-in returns true when it has taken over the whole talk. On false the next step
  // follows, so a reminder about missing goods can lead on to the order and then to the normal
  // menu.
  if (co_await _serah_quest(player.get())) co_return;
  if (co_await _serah_pesanan(player.get())) co_return;
  // Reached only when no hand-in ended the talk, and after the flag test above, so this call
  // cannot affect which file the present talk uses.
  Relationship::kenalan(npc_id);

  mulai_bicara();
  if (Player* p = player.get()) face_toward(p->global_position());
  if (DialogueBox* box = DialogueBox::instance.get()) {
    // A box still open refuses the start: the action left from its dialogue must not run again.
    box->last_action.clear();
    co_await box->start(std::move(dialog), display_name);
  }
  // Looked up again because the box may have gone during the await. The action is copied out,
  // since any line spoken by the action itself clears last_action. Without a box the action is
  // empty and the talk simply ends.
  DialogueBox* box = DialogueBox::instance.get();
  const std::string aksi = box ? box->last_action : std::string();
  // The villager stays in TALK until the action's windows and lines are over, which keeps a second
  // talk from starting meanwhile.
  co_await _aksi(aksi, player.get());
  selesai_bicara();
}

// Waits until the line has been read. With no dialogue box or no text it returns at once, so
// callers carry on with their rewards and state changes either way.
eng::Task<> NPC::_katakan(std::string teks, std::string sumber) {
  DialogueBox* box = DialogueBox::instance.get();
  if (!box || teks.empty()) co_return;
  // The header turns the plain text into a dialogue of one block. The source name is the one
  // given, else npc_id, else the node's name.
  DialogueData d = DialogueParser::parse("[start]\n" + teks, sumber.empty() ? (npc_id.empty() ? name() : npc_id) : sumber);
  box->last_action.clear();
  co_await box->start(std::move(d), display_name);
}

void NPC::_ucapan_belanja() {
  // An empty list would make the range below run from 0 to -1.
  if (ucapan_setelah_belanja.empty()) return;
  const auto i = eng::randi_range(0, static_cast<int64_t>(ucapan_setelah_belanja.size()) - 1);
  say(ucapan_setelah_belanja[static_cast<size_t>(i)], 2.5);
}

// Runs the action the dialogue ended on; an empty or unknown name does nothing. The text is taken
// by value because the box's own copy is cleared by later lines.
eng::Task<> NPC::_aksi(std::string aksi, Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  PembukaBicara& o = PembukaBicara::aktif();
  eng::SceneTree* t = tree();
  if (!t || aksi.empty()) co_return;
  if (aksi == "belanja") {
    // Leaves before control is taken, as there would be no window whose closing gives it back.
    if (jualan.empty()) co_return;
    kendali(player, false);
    // Built before the await: a temporary of a conditional inside co_await is destroyed twice
    // by the compiler we ship with.
    std::string judul = judul_jualan;
    if (judul.empty()) judul = trf("Dagangan %s", display_name);
    co_await o.belanja(*t, std::move(judul), jualan, npc_id);
    kendali(player, true);
    _ucapan_belanja();
  } else if (aksi == "tukar") {
    kendali(player, false);
    const int kali = co_await o.tukar(*t, display_name);
    kendali(player, true);
    // The answer depends on how many exchanges were made: one or more gets the cheerful line, 0
    // the surprised one.
    if (kali > 0) {
      say(tr("Nih, recehannya pas ya!"), 2.5);
    } else {
      say(tr("Lho, nggak jadi tuker? Ya sudah, kalau butuh receh bilang aja."), 3.0);
    }
  } else if (aksi == "jual") {
    kendali(player, false);
    co_await o.jual(*t, trf("Jual Ikan ke %s", display_name));
    kendali(player, true);
    _ucapan_belanja();
  } else if (aksi == "ngobrol") {
    co_await ngobrol();
  } else if (aksi == "beli_perabot") {
    co_await o.perabot(*t, FurnitureShopPanel::JUDUL);
    say(tr("Terima kasih, {panggilan}! Dirawat yang baik ya."), 2.5);
  } else if (aksi == "bangunan") {
    co_await o.bangunan(*t, "Toko Bangunan Jaya Abadi");
    say(tr("Kalau ada yang kurang jelas soal renovasinya, tanya Bapak saja ya, {panggilan}."), 2.5);
  } else if (aksi == "beli_baju") {
    co_await o.butik(*t, ButikPanel::JUDUL);
    say(tr("Semoga cocok ya, {panggilan}!"), 2.5);
  } else if (aksi == "beli_vitamin") {
    co_await o.vitamin(*t, VitaminShopPanel::JUDUL);
    say(tr("Minum sesuai kebutuhan ya, {panggilan}. Jangan berlebihan."), 2.5);
  } else if (aksi == "beli_pancing") {
    co_await o.pancing(*t, trf("Toko Pancing %s", display_name));
    say(tr("Semoga ikannya pada nyamber, {panggilan}!"), 2.5);
  } else if (aksi == "pulang_acara" || aksi == "mulai_event") {
    // Run on the director, never awaited here: the way home changes the map and frees this
    // villager, which would take the talk down with it.
    if (EventDirector* d = EventDirector::instance.get()) eng::spawn(*d, aksi == "mulai_event" ? d->mulai() : d->pulang());
  } else if (aksi == "iqro") {
    // Control is not locked here: the lesson and the football match lock it themselves, after
    // their refusals have been spoken.
    co_await belajar_iqro(player.get());
  } else if (aksi == "main_bola") {
    co_await main_bola(player.get());
  } else if (aksi == "hadiah") {
    // The lock lies around the whole gift talk, not inside it, so each of its early exits still
    // gives control back.
    kendali(player, false);
    co_await beri_hadiah();
    kendali(player, true);
  }
}

// --- Small talk, gifts, football, Iqro ----------------------------------------------------------

eng::Task<> NPC::ngobrol() {
  // Filled by obrolan_untuk with the name of the list it chose, which decides below how a line is
  // picked.
  std::string nama;
  const std::vector<std::string> daftar =
      NpcData::obrolan_untuk(npc_id, NpcData::get_npc(npc_id), Relationship::get_poin(npc_id), nama_peta(), &nama);
  // Without lines nothing is said and the chat is not reported to Relationship.
  if (daftar.empty()) co_return;
  // The "khusus" list gives its first line. Other lists draw from a bag whose key joins the
  // villager, the list name and a hash of the lines, so a list with changed content gets a bag of
  // its own.
  std::string line = nama == "khusus" ? daftar.front()
                                      : KantongBaris::ambil(npc_id + "|" + nama + "|" + KantongBaris::hash(daftar), daftar);
  // A bar in the data marks a new dialogue line: "Halo|Apa kabar" becomes two. This is done after
  // the draw, so the bag keeps working with the text as it stands in the data.
  std::replace(line.begin(), line.end(), '|', '\n');
  co_await _katakan(std::move(line));
  Relationship::ngobrol(npc_id);
}

eng::Task<> NPC::beri_hadiah() {
  // Tested before the panel opens, so on a second gift the player is not asked to choose anything.
  if (Relationship::sudah_dikasih_hadiah(npc_id)) {
    co_await _katakan(tr("Makasih, tadi kan udah ngasih, {panggilan}. Besok-besok aja ya."));
    co_return;
  }
  eng::SceneTree* t = tree();
  if (!t) co_return;
  eng::WeakRef<NPC> self(this);
  const std::string item = co_await PembukaBicara::aktif().hadiah(*t, display_name);
  // The panel only chooses; the item leaves the inventory here. An empty choice or a failed
  // removal ends the talk with no gift recorded.
  if (item.empty() || !Inventory::remove(item, 1)) co_return;
  const std::vector<std::string> reaksi = NpcData::reaksi_hadiah(npc_id, item);
  Relationship::hadiah(npc_id, item);
  // The gift is already taken and recorded at this point; a villager without a reaction just stays
  // silent.
  if (reaksi.empty()) co_return;
  // Translated before the name goes in: a filled line has no entry of its own.
  std::string line = tr(reaksi[static_cast<size_t>(eng::randi_range(0, static_cast<int64_t>(reaksi.size()) - 1))]);
  // Gifts can be fish or other goods: a fish uses the name in its own entry, anything else the
  // general goods name.
  const FishItem* ikan = FishDB::get_fish(item);
  ganti_semua(line, "{nama_item}", tr(ikan ? ikan->nama : FishDB::nama_barang(item)));
  co_await _katakan(std::move(line));
}

eng::Task<> NPC::main_bola(Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  const std::string sumber = "main_bola";
  GameCalendar* cal = GameCalendar::instance.get();
  // Without a calendar there is no daily action to check, and the match is allowed.
  if (cal && !cal->has_action()) {
    co_await _katakan(tr("Waduh, gue udah capek nih, {panggilan}. Besok aja ya mainnya!"), sumber);
    co_return;
  }
  std::string ajakan = "<senang> " + tr("Adu penalti?! Ayo! Lima kali lu nendang, gue jadi kiper.") + "\n" +
                       tr("Terus gantian, lima kali gue yang nendang. Golnya paling banyak, dia menang!");
  co_await _katakan(std::move(ajakan), sumber);
  eng::SceneTree* t = tree();
  if (!t) co_return;
  kendali(player, false);
  const eng::Dictionary hasil = co_await PembukaBicara::aktif().bola(*t);
  kendali(player, true);
  // The calendar is fetched again after the match, and once more after the closing lines, instead
  // of keeping a pointer across an await.
  cal = GameCalendar::instance.get();
  // There are three outcomes. A match never started costs nothing, one broken off costs the day's
  // action but gives no points, and a finished one costs the action and gives points.
  if (!hasil.get_bool("main")) {
    co_await _katakan(tr("Yah, gak jadi nih? Ya udah deh, lain kali ya!"), sumber);
    co_return;
  }
  if (!hasil.get_bool("tuntas")) {
    co_await _katakan(tr("Lho, belum kelar udah kabur?! Payah lu, {panggilan}. Lain kali tuntasin ya!"), sumber);
    if (cal) cal->use_action();
    co_return;
  }
  // Given for finishing, whoever wins.
  Relationship::tambah(npc_id, POIN_MAIN_BOLA);
  const std::string skor = trf("%d lawan %d", hasil.get_int("gol"), hasil.get_int("gol_jamal"));
  // The sign decides the line: above 0 the player won, 0 is a draw, below 0 the villager won. The
  // goals only fill the score text, so 4 and 2 read "4 lawan 2".
  const int64_t menang = hasil.get_int("hasil");
  const std::string akhir =
      menang > 0   ? "<kaget> " + trf("Hah?! Lu menang, %s?! Wah, curang nih pasti! Rematch ya, {panggilan}!", skor)
      : menang == 0 ? trf("Seri, %s! Wkwk, lawan yang sepadan juga lu, {panggilan}!", skor)
                    : trf("Hahaha! Gue menang, %s! Latihan lagi sana, {panggilan}!", skor);
  co_await _katakan(akhir + "\n<senang> " + tr("Seru banget hari ini! Main lagi ya!"), sumber);
  EmoteBubble::tampil(this, "senang", 2.5);
  if ((cal = GameCalendar::instance.get())) cal->use_action();
}

eng::Task<> NPC::belajar_iqro(Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) co_return;
  PembukaBicara& o = PembukaBicara::aktif();
  const int hari = cal->get_total_day();
  // Holds the first reason to refuse, or null when the lesson can go ahead. The order matters
  // because only one reason is spoken: on a wrong day the player hears about Friday even when he
  // is also tired.
  const char* tolak = nullptr;
  // Weekdays count from 0 for Monday, so 4 is Friday.
  if (cal->get_weekday() != 4) {
    tolak = "Kita belajar Iqro setiap hari Jumat saja ya, {panggilan}. Insya Allah, nanti kita belajar bareng.";
  } else if (simpanan::angka_di(GameFlags::flags, "iqro_hari", simpanan::Jenis::HARI, -1) == hari) {
    tolak = "Hari ini kita sudah belajar, {panggilan}. Pekan depan kita lanjut, insya Allah.";
  } else if (o.iqro_tamat()) {
    tolak = "Masya Allah, {panggilan} sudah tamat Iqro. Teruskan ke Al-Qur'an ya, jangan berhenti belajar.";
  } else if (!cal->has_action()) {
    tolak = "{panggilan} kelihatan capek sekali. Istirahat dulu, belajar bisa lain waktu.";
  }
  // A refusal ends here, before the day is marked, so it costs no action and the player can come
  // back the same day.
  if (tolak) {
    co_await _katakan(tr(tolak));
    co_return;
  }
  // Set before the lesson: leaving it half-way still counts as today's.
  GameFlags::set_flag("iqro_hari", static_cast<int64_t>(hari));
  kendali(player, false);
  // The introduction plays once. Its flag is set before it starts, so breaking it off does not
  // bring it back at the next lesson.
  if (!GameFlags::has("iqro_intro")) {
    GameFlags::set_flag("iqro_intro");
    if (DialogueBox* box = DialogueBox::instance.get()) {
      box->last_action.clear();
      co_await box->start(DialogueParser::load_file(IQRO_PERTAMA), display_name);
    }
  }
  eng::SceneTree* t = tree();
  bool lulus = false;
  if (t) lulus = co_await o.iqro(*t, display_name);
  kendali(player, true);
  if ((cal = GameCalendar::instance.get())) cal->use_action();
  // A lesson that was not passed still brings 1 point, a passed one 2.
  Relationship::tambah(npc_id, lulus ? 2 : 1);
  std::string pesan = lulus ? tr("Alhamdulillah, bacaanmu makin lancar, {panggilan}.")
                            : tr("Tidak apa-apa, belajar itu pelan-pelan. Semangat ya, {panggilan}.");
  co_await _katakan(std::move(pesan));
}

// --- Hand-ins ---------------------------------------------------------------------------------

void NPC::_masuk_serah(Player* player) {
  // Opens a hand-in without the full start of a talk. Whoever calls this must set the state back
  // to IDLE on every way out, because interact and bicara both refuse a villager who is still in
  // TALK.
  _jalan_sebelum_bicara = state == State::WALK;
  state = State::TALK;
  end_push();
  // Hides the line over his head before the hand-in's own dialogue opens.
  if (SpeechBubble* b = balon()) b->hide_now();
  if (player) face_toward(player->global_position());
}

eng::Task<bool> NPC::_serah_quest(Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  // Tests that cost nothing come first: a villager without a quest leaves with his state
  // untouched, and bicara goes on.
  if (!DailyQuest::untuk(npc_id)) co_return false;
  const eng::Dictionary q = DailyQuest::aktif();
  if (q.empty()) co_return false;
  // A quest of this type is paid for work, not goods, so it skips the item check and runs its own
  // course.
  if (q.get_string("tipe") == "bantu") co_return co_await _serah_bantu(q.get_string("bantu"), player.get());
  PembukaBicara& o = PembukaBicara::aktif();
  _masuk_serah(player.get());
  if (!DailyQuest::punya_barang()) {
    co_await _katakan(trf("Oh, {panggilan}! Pesananku %s belum lengkap ya? Aku tunggu, tapi "
                                                    "jangan lewat batas waktunya ya.", tr(DailyQuest::nama_barang(q.get_string("item")))));
    state = State::IDLE;
    // Reports false after the reminder, so the usual menu still opens and the player can shop or
    // chat.
    co_return false;
  }
  const int64_t upah = o.quest_serahkan(npc_id);
  // The pay doubles as the sign of success. At 0 or less nothing is thanked for and the normal
  // talk follows.
  if (upah <= 0) {
    state = State::IDLE;
    co_return false;
  }
  kendali(player, false);
  co_await _katakan(trf("Nah, ini dia pesananku! Terima kasih banyak, {panggilan}. Ini upahnya, %s.", PadaroState::rupiah(upah)));
  kendali(player, true);
  Relationship::tambah(npc_id, 1);
  state = State::IDLE;
  co_return true;
}

// Offers the job, runs its game and pays by stars. Once the card has been shown the result is true
// in every case, so putting the job off also closes the talk without a menu.
eng::Task<bool> NPC::_serah_bantu(std::string job, Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  PembukaBicara& o = PembukaBicara::aktif();
  eng::SceneTree* t = tree();
  // A job that has no game falls back to the normal talk, before the state is touched.
  if (!t || !o.bantu_ada(job)) co_return false;
  _masuk_serah(player.get());
  // The card shows the pay range, from the amount for one star to the amount for three.
  const std::string isi = tr(QuestBantu::minta(job)) + "\n\n" +
                          trf("Upah: %s - %s (tergantung hasil)", PadaroState::rupiah(QuestBantu::upah_bintang(job, 1)),
                                  PadaroState::rupiah(QuestBantu::upah_bintang(job, 3)));
  const int jawab = co_await o.kartu(*t, trf("Bantu %s", display_name), isi, tr("Nanti dulu"), tr("Kerjakan sekarang"));
  // Only answer 1, the second button, starts the work; any other result counts as "later".
  if (jawab != 1) {
    state = State::IDLE;
    co_return true;
  }
  kendali(player, false);
  // Keeps the result within 0 to 3 for the pay and the points: 5 would become 3, and -1 would
  // become 0.
  const int bintang = std::clamp(co_await o.bantu(*t, job), 0, 3);
  // No stars means the job was not done. bantu_selesai is not called, so the quest is neither
  // closed nor paid.
  if (bintang == 0) {
    kendali(player, true);
    co_await _katakan(tr("Tidak apa-apa. Kalau sudah siap, bilang saja ya."));
    state = State::IDLE;
    co_return true;
  }
  const int64_t upah = o.bantu_selesai(npc_id, bintang);
  // The coin sound is played only when money really came in.
  if (upah > 0) Sfx::play(this, "uang_cash", -3.0);
  co_await _katakan(QuestBantu::teks_sukses(job, bintang, upah));
  kendali(player, true);
  // Three stars bring 2 points, one or two stars bring 1.
  Relationship::tambah(npc_id, bintang == 3 ? 2 : 1);
  state = State::IDLE;
  co_return true;
}

eng::Task<bool> NPC::_serah_pesanan(Player* player_ptr) {
  eng::NodeRef<Player> player(player_ptr);
  PembukaBicara& o = PembukaBicara::aktif();
  const eng::Dictionary pesanan = o.pesanan(npc_id);
  // No open order for this villager: the state stays as it was and bicara goes on to the greeting
  // and menu.
  if (pesanan.empty()) co_return false;
  _masuk_serah(player.get());
  if (!o.pesanan_punya_barang(npc_id)) {
    std::vector<std::string> isi;
    // Entries that are not text are skipped. If "isi" is missing or is no list, the reminder is
    // still spoken, with nothing listed.
    if (const eng::Variant* v = pesanan.find("isi"); v && v->is_array()) {
      for (const eng::Variant& p : *v->array_ptr()) {
        if (const std::string* s = p.string_ptr()) isi.push_back(*s);
      }
    }
    std::string ingat = std::string(tr("Oh, {panggilan}! Pesanan nasi bungkusku belum lengkap, ya? Aku butuh:")) + "\n" +
                        PesananNpc::daftar_teks(isi) + "\n" + trf("Masih ada %d hari lagi.", PesananNpc::sisa_hari(pesanan));
    co_await _katakan(std::move(ingat));
    state = State::IDLE;
    co_return false;
  }
  // Hands the order over before the thanks, since the spoken line names the amount received. As
  // with the quest, 0 or less means it did not go through and the normal talk follows.
  const int64_t bayar = o.pesanan_serahkan(npc_id);
  if (bayar <= 0) {
    state = State::IDLE;
    co_return false;
  }
  kendali(player, false);
  co_await _katakan(trf("Nah, ini dia pesananku! Terima kasih banyak, {panggilan}. Ini bayarannya, %s. Lebih ya, "
                               "anggap tanda terima kasih!", PadaroState::rupiah(bayar)));
  kendali(player, true);
  state = State::IDLE;
  co_return true;
}

}  // namespace padaro
