/*
 * Stores incoming messages, hands out their gifts, shows them in the player's current language and
 * announces them with a sliding toast. send puts a record at the front of the class-wide list and
 * a copy in the node's own queue, which _process and _toast_berikut work off one toast at a time.
 * check feeds send with the scheduled rows that are due and then starts the romantic chats.
 * Loading passes each record through the cleaning helpers before it joins the list, while texts
 * stay untranslated until teks_tampil fills them.
 */
#include "phone/sms_inbox.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/deferred.hpp"
#include "engine/easing.hpp"
#include "engine/text_format.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "phone/sms_konten.hpp"
#include "phone/sms_romantis.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {

namespace {

// Optional keys and the kind of value each must hold to be kept from a save.
enum class Jenis { TEKS, BOOL };
// rapikan builds a new record and copies only known keys, so an optional key missing from this
// table is lost on loading.
constexpr std::pair<const char*, Jenis> OPSIONAL[] = {
    {"npc", Jenis::TEKS},       {"tier", Jenis::TEKS},    {"romantis", Jenis::BOOL}, {"sistem", Jenis::BOOL},
    {"pesanan", Jenis::BOOL},   {"balasan", Jenis::TEKS}, {"respons", Jenis::TEKS},
};
constexpr const char* DASAR[] = {"dari", "teks", "hari", "dibaca", "hadiah"};

// A message's values made safe to show: texts, numbers and texts with values of their own, at
// most MAKS_ISI in one place, MAKS_TINGKAT deep and sisa in all; anything else reads as "".
eng::Array rapikan_isi(const eng::Array& isi, int tingkat, size_t& sisa) {
  eng::Array nilai;
  for (const eng::Variant& x : isi) {
    if (nilai.size() >= SmsInbox::MAKS_ISI || sisa == 0) break;
    // sisa is shared by the whole recursion, and a nested text costs one besides its own values.
    // With a budget of 64, seven nested texts of 8 values use 63; an eighth takes the last one and
    // keeps no values.
    --sisa;
    const eng::Dictionary* d = x.dictionary_ptr();
    // The message's own list is level 1, so a text with values found in a level 6 list is no
    // longer opened and becomes "".
    if (d && tingkat < SmsInbox::MAKS_TINGKAT) {
      const eng::Variant* teks = d->find("teks");
      eng::Dictionary bersih{{"teks", teks && teks->is_string() ? *teks : eng::Variant(std::string())}};
      if (const eng::Array* a = simpanan::array_di(*d, "isi")) bersih.set("isi", rapikan_isi(*a, tingkat + 1, sisa));
      nilai.push_back(std::move(bersih));
    } else {
      // An unusable value still fills its place as "", so the values after it stay matched to
      // their placeholders.
      nilai.push_back(x.is_string() || x.is_int() ? x : eng::Variant(std::string()));
    }
  }
  return nilai;
}

// teks translated and filled with isi, each text among the values translated and each text
// with values shown the same way.
std::string tampil(const std::string& teks, const eng::Variant* isi, int tingkat) {
  // The template is translated before it is filled, since the filled text would no longer be the
  // one to look up.
  std::string out = tr(teks);
  // Without a value list the text skips eng::format, so a percent sign in a plain message is not
  // read as a placeholder.
  if (!isi || !isi->is_array()) return out;
  eng::Array nilai;
  for (const eng::Variant& x : *isi->array_ptr()) {
    if (x.is_string()) {
      nilai.push_back(tr(x.as_string()));
    } else if (const eng::Dictionary* d = x.dictionary_ptr()) {
      nilai.push_back(tingkat < SmsInbox::MAKS_TINGKAT ? tampil(d->get_string("teks"), d->find("isi"), tingkat + 1)
                                                       : std::string());
    } else {
      nilai.push_back(x);
    }
  }
  return eng::format(out, nilai);
}

// A stored message made safe to show, or nil when it has no sender or text. Gifts past the most a
// message carries are dropped, and counted in hadiah_dibuang.
eng::Variant rapikan(const eng::Variant& v, size_t& hadiah_dibuang) {
  const eng::Dictionary* m = v.dictionary_ptr();
  if (!m) return {};
  const eng::Variant* dari = m->find("dari");
  const eng::Variant* teks = m->find("teks");
  if (!dari || !teks || !dari->is_string() || !teks->is_string()) return {};
  std::map<std::string, int64_t> hadiah = simpanan::peta_angka(m->get("hadiah"), simpanan::Jenis::JUMLAH, "hadiah pesan");
  while (hadiah.size() > simpanan::HADIAH_PESAN_MAKS) {
    // The map is sorted by id, so the gifts with the last ids in that order are the ones dropped.
    hadiah.erase(std::prev(hadiah.end()));
    ++hadiah_dibuang;
  }
  eng::Dictionary out{{"dari", *dari},
                      {"teks", *teks},
                      {"hari", m->get_string("hari")},
                      {"dibaca", m->get_bool("dibaca")},
                      {"hadiah", simpanan::dict_angka(hadiah)}};
  if (const eng::Array* isi = simpanan::array_di(*m, "isi")) {
    size_t sisa = SmsInbox::MAKS_NILAI;
    out.set("isi", rapikan_isi(*isi, 1, sisa));
  }
  for (const auto& [k, jenis] : OPSIONAL) {
    const eng::Variant* x = m->find(k);
    if (!x) continue;
    // A value of the wrong type is left out rather than converted, so readers get the default of
    // their getter.
    if (jenis == Jenis::TEKS ? x->is_string() : x->is_bool()) out.set(k, *x);
  }
  return out;
}

}  // namespace

std::string SmsInbox::teks_tampil(const eng::Dictionary& m) {
  return PlayerProfile::format(tampil(m.get_string("teks"), m.find("isi"), 1),
                               NpcData::id_dari_nama(m.get_string("dari")));
}

eng::Dictionary SmsInbox::teks_isi(std::string teks, eng::Array isi) {
  return eng::Dictionary{{"teks", std::move(teks)}, {"isi", std::move(isi)}};
}

eng::Variant SmsInbox::daftar(const std::vector<eng::Variant>& butir, std::string_view pisah) {
  std::string antara;
  // The separator becomes part of a template that eng::format reads later, so its percent signs
  // are doubled to come out as one.
  for (char c : pisah) antara += c == '%' ? std::string("%%") : std::string(1, c);
  // Up to 8 items get a place each. With 10 items n is 7, and the eighth place holds a nested list
  // of the other 3. Placed directly in a message's isi, a list shows up to 36 items in full: four
  // levels of 7 and a last one of 8 before MAKS_TINGKAT ends it.
  const size_t n = butir.size() <= MAKS_ISI ? butir.size() : MAKS_ISI - 1;
  std::string teks;
  eng::Array isi;
  for (size_t i = 0; i < n; ++i) {
    teks += (i ? antara : std::string()) + "%s";
    isi.push_back(butir[i]);
  }
  if (n < butir.size()) {
    teks += antara + "%s";
    isi.push_back(daftar(std::vector<eng::Variant>(butir.begin() + long(n), butir.end()), pisah));
  }
  return teks_isi(std::move(teks), std::move(isi));
}

std::string SmsInbox::hari_tampil(const eng::Dictionary& m) { return GameCalendar::tampil_tanggal(m.get_string("hari")); }

// Stores the record first and only then tells listeners and the toast, so a handler of received
// already finds the message in pesan. Gifts are added here and nowhere else; loading a stored
// message does not hand them out again.
void SmsInbox::send(const std::string& dari, const std::string& teks, const eng::Dictionary& hadiah,
                    const eng::Dictionary& ekstra, const eng::Array& isi) {
  GameCalendar* cal = GameCalendar::instance.get();
  eng::Dictionary sms{{"dari", dari},
                      {"teks", teks},
                      {"hari", cal ? cal->get_date_text_id() : std::string()},
                      {"dibaca", false},
                      {"hadiah", hadiah}};
  if (!isi.empty()) sms.set("isi", isi);
  // The base keys and a non-empty isi are set by now, so ekstra can add keys but not change these.
  for (const auto& [k, v] : ekstra) {
    if (!sms.has(k)) sms.set(k, v);
  }
  for (const auto& [id, n] : hadiah) {
    if (!id.is_string()) continue;
    // A count that is unreadable, zero or negative adds nothing to the bag, though the record
    // keeps hadiah as it was passed.
    const std::optional<int64_t> jumlah = simpanan::angka(n, simpanan::Jenis::JUMLAH);
    if (jumlah && *jumlah > 0) Inventory::add(id.as_string(), *jumlah);
  }
  pesan.insert(0, sms);
  // The oldest message gives way, so the inbox never outgrows what a save can hold.
  if (pesan.size() > simpanan::PESAN_MAKS) pesan.resize(simpanan::PESAN_MAKS);
  received.emit(sms);
  // Moved only after the emit, which still needs the record.
  _antrian.push_back(std::move(sms));
  // If a toast is already up, this one waits; _process moves on to it when the current one has run
  // its time.
  if (!_tampil) _toast_berikut();
}

void SmsInbox::check() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  const int hari_ini = cal->get_total_day();
  const std::vector<SmsKonten::Jadwal>& daftar = SmsKonten::jadwal();
  for (size_t i = 0; i < daftar.size(); ++i) {
    const SmsKonten::Jadwal& row = daftar[i];
    const auto idx = static_cast<int64_t>(i);
    // Rows are due from their day onward, not just on it: a row for day 3 still unsent on day 5
    // goes out then, in schedule order with the others.
    if (_terkirim.count(idx) || row.hari > hari_ini) continue;
    _terkirim[idx] = true;  // before sending, so a send that re-enters cannot repeat it
    eng::Dictionary hadiah;
    for (const auto& [id, n] : row.hadiah) hadiah.set(id, n);
    send(row.dari, row.teks, hadiah);
  }
  // Runs after the schedule, so on a shared day the romantic chats end up newer in the list and
  // later in the toast queue.
  SmsRomantis::harian(hari_ini);
}

int64_t SmsInbox::unread() {
  int64_t n = 0;
  for (const eng::Variant& m : pesan) {
    const eng::Dictionary* d = m.dictionary_ptr();
    if (d && !d->get_bool("dibaca")) ++n;
  }
  return n;
}

void SmsInbox::mark_all_read() {
  for (eng::Variant& m : pesan) {
    if (eng::Dictionary* d = m.dictionary_ptr()) d->set("dibaca", true);
  }
}

eng::Dictionary SmsInbox::to_dict() {
  eng::Dictionary sent;
  for (const auto& [row, on] : _terkirim) sent.set(row, on);
  return eng::Dictionary{{"pesan", pesan}, {"terkirim", std::move(sent)}};
}

void SmsInbox::from_dict(const eng::Dictionary& d) {
  // Clearing first means a slot without this data loads as an empty inbox instead of keeping the
  // previous one's messages.
  reset();
  if (const eng::Array* a = simpanan::array_di(d, "pesan")) {
    // Newest first: past the most an inbox holds, the oldest messages are the ones dropped.
    size_t hadiah_dibuang = 0;
    for (const eng::Variant& m : *a) {
      eng::Variant bersih = rapikan(m, hadiah_dibuang);
      if (bersih.is_nil()) continue;
      // Tested after cleaning, so unusable records neither take a place nor cause the report; it
      // needs one more good message than the limit.
      if (pesan.size() == simpanan::PESAN_MAKS) {
        simpanan::lapor_dibuang("pesan di kotak masuk", a->size(), pesan.size());
        break;
      }
      pesan.push_back(std::move(bersih));
    }
    if (hadiah_dibuang > 0) {
      eng::log::warn("SaveGame", eng::formatv("slot memuat pesan dengan lebih dari %d jenis hadiah: %d jenis dibuang",
                                              int64_t(simpanan::HADIAH_PESAN_MAKS), int64_t(hadiah_dibuang)));
    }
  }
  if (const eng::Dictionary* sent = simpanan::dict_di(d, "terkirim")) {
    const auto baris = static_cast<int64_t>(SmsKonten::jadwal().size());
    for (const auto& [k, v] : *sent) {
      // Sent rows are known by their index: with 10 rows in the schedule, only the integer keys 0
      // to 9 are taken over.
      if (k.is_int() && k.as_int() >= 0 && k.as_int() < baris && v.truthy()) _terkirim[k.as_int()] = true;
    }
  }
}

// --- Toast ---------------------------------------------------------------------------------------

void SmsInbox::_ready() {
  set_process(true);
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    cal->day_changed.connect(*this, [this](int) { check(); });
  }
  // The node may be gone by the time the deferred call runs, so it holds a NodeRef and checks it
  // instead of capturing this.
  eng::NodeRef<SmsInbox> self(this);
  eng::call_deferred([self] {
    if (SmsInbox* s = self.get()) s->check();
  });
}

// Starts the next queued toast or, with an empty queue, ends the run by hiding the card. The card
// is built on the first toast and reused, and the clock restarts at 0 for each one.
void SmsInbox::_toast_berikut() {
  if (_antrian.empty()) {
    _tampil = false;
    if (eng::PanelContainer* k = _kartu.get()) k->hide();
    return;
  }
  _tampil = true;
  _waktu = 0.0;
  const eng::Dictionary sms = std::move(_antrian.front());
  _antrian.pop_front();
  if (!_kartu) _buat_toast();
  const eng::Dictionary hadiah = sms.get_dictionary("hadiah");
  const std::string teks = trf("✉  SMS baru dari %s%s\nBuka HP untuk membaca", tr(sms.get_string("dari")),
                               hadiah.empty() ? "" : tr(" · ada hadiah!"));
  if (eng::Label* l = _label.get()) l->set_text(teks);
  if (eng::PanelContainer* k = _kartu.get()) {
    k->show();
    // Sized after the new text is set and before _letakkan_toast, which needs the width to centre
    // the card and the height to start it off screen.
    k->set_size(k->get_combined_minimum_size());
  }
  _letakkan_toast();
  Sfx::play(this, "qris_ok", -6.0, 1.3);
}

void SmsInbox::_buat_toast() {
  auto layer = std::make_unique<eng::CanvasLayer>("SmsToast");
  layer->set_layer(LAYER_TOAST);
  auto kartu = std::make_unique<eng::PanelContainer>("Kartu");
  // The card and its label ignore the mouse, so a toast does not take clicks from what lies
  // beneath.
  kartu->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::StyleBoxFlat gaya;
  gaya.bg_color = {0.1f, 0.14f, 0.22f, 0.94f};
  gaya.border_color = {0.37f, 0.78f, 1.0f, 0.9f};
  gaya.set_border_width_all(2.0f);
  gaya.set_corner_radius_all(12.0f);
  gaya.set_content_margin_all(14.0f);
  gaya.shadow_color = {0.0f, 0.0f, 0.0f, 0.4f};
  gaya.shadow_size = 4.0f;
  kartu->add_theme_stylebox_override("panel", gaya);
  auto label = std::make_unique<eng::Label>("Teks");
  // _toast_berikut sets text that is already translated, so the label must not translate it again.
  label->set_auto_translate(false);
  label->set_mouse_filter(eng::MouseFilter::IGNORE);
  label->set_horizontal_alignment(eng::HAlign::CENTER);
  label->add_theme_font_size_override("font_size", 20);
  label->add_theme_color_override("font_color", {0.96f, 0.97f, 1.0f});
  // Each child moves into its parent, which owns it from then on; the members only refer to the
  // nodes.
  _label = kartu->add_child(std::move(label));
  _kartu = layer->add_child(std::move(kartu));
  // At the root, not under the HUD: the stall and the minigames hide the HUD's layer, and a
  // message that arrives meanwhile must still be seen.
  eng::Node* akar = tree() ? tree()->root() : nullptr;
  // Outside a tree there is no root, and the layer becomes a child of this node instead.
  _layer = akar ? akar->add_child(std::move(layer)) : add_child(std::move(layer));
}

void SmsInbox::_exit_tree() {
  // A layer at the root does not go away with this node, so it is freed here; one that is a child
  // leaves with its parent.
  if (eng::CanvasLayer* l = _layer.get(); l && l->parent() != this) l->queue_free();
  _layer.reset();
  _kartu.reset();
  _label.reset();
  // With the references and this flag cleared, a later send builds a new card. Messages still in
  // _antrian stay there and are shown first.
  _tampil = false;
}

float SmsInbox::toast_y() const {
  const eng::PanelContainer* k = _kartu.get();
  // The hidden position lies the card's height plus 10 above the screen edge: a card 60 high
  // starts at -70.
  const float atas = -((k ? k->size().y : 0.0f) + 10.0f);
  if (!_tampil) return atas;
  if (_waktu < TOAST_MASUK) {
    // BACK with OUT overshoots, so the card dips a little below TOAST_Y before it settles there.
    const auto t = static_cast<float>(eng::ease_value(eng::Trans::BACK, eng::Ease::OUT, _waktu / TOAST_MASUK));
    return atas + (TOAST_Y - atas) * t;
  }
  if (_waktu < TOAST_MASUK + TOAST_TAHAN) return TOAST_Y;
  // At _waktu 3.5 the exit is half done: s is 0.5, t is 0.25, and a card 60 high stands at 96 -
  // 166 * 0.25 = 54.5. The min stops it at the hidden position if a frame runs past the end.
  const double s = std::min(1.0, (_waktu - TOAST_MASUK - TOAST_TAHAN) / TOAST_KELUAR);
  const auto t = static_cast<float>(eng::ease_value(eng::Trans::QUAD, eng::Ease::IN, s));
  return TOAST_Y + (atas - TOAST_Y) * t;
}

std::string SmsInbox::teks_toast() const {
  const eng::Label* l = _label.get();
  // The label keeps its last text after the card is hidden, so _tampil decides whether there is
  // one to report.
  return _tampil && l ? l->text() : std::string();
}

void SmsInbox::_letakkan_toast() {
  eng::PanelContainer* k = _kartu.get();
  if (!k || !tree()) return;
  // The screen size is read at each placement, so the card stays centred when the window changes
  // during a toast.
  const eng::Vector2 layar = eng::Gui::of(*tree()).screen_size();
  k->set_position({(layar.x - k->size().x) / 2.0f, toast_y()});
}

void SmsInbox::_process(double delta) {
  if (!_tampil) return;
  _waktu += delta;
  if (_waktu >= TOAST_TOTAL) {
    _toast_berikut();
    // _toast_berikut has already placed the next card or hidden this one.
    return;
  }
  _letakkan_toast();
}

}  // namespace padaro
