// The stall's customers: who joins the queue, the order at the counter, patience, the three ways
// out, then the plate judged, billed and paid for.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "widgets/shop_ui.hpp"
#include "stall/antrian_hud.hpp"
#include "stall/change_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/pelanggan_npc.hpp"
#include "stall/qris_panel.hpp"
#include "stall/rak_matang.hpp"
#include "stall/reaksi.hpp"
#include "stall/review_warung.hpp"
#include "stall/shop_customer.hpp"
#include "stall/stock_bowl.hpp"
#include "stall/tatakan.hpp"
#include "stall/uang_lembar.hpp"
#include "villagers/npc_data.hpp"
#include "drinks/minuman_data.hpp"

namespace padaro {

namespace {

// The list must not be empty, since an empty one would give the range 0 to -1; callers check first
// or pass fixed lists. The result refers into v, so v has to outlive it.
template <class T>
const T& acak(const std::vector<T>& v, eng::RandomNumberGenerator& rng) {
  return v[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(v.size()) - 1))];
}

// Weekday and phase number from the calendar; Monday midday without one.
std::pair<int, int> hari_fase() {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return {0, 1};
  return {cal->get_weekday(), static_cast<int>(cal->phase)};
}

// Only a plain a to z is raised. An empty string, or one starting with a tag bracket or an
// accented letter, comes back unchanged.
std::string huruf_besar_awal(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// Both points lie left of x = 0, so customers come in from and go out to the same side.
constexpr float X_MASUK = -260.0f;
constexpr float X_PERGI = -300.0f;

}  // namespace

int64_t PadaroShop::PadaroState_reputasi() { return PadaroState::reputasi; }

// The lasting reputation and the stall's own statistics must move together, so every change in
// this part of the stall goes through here.
void PadaroShop::_add_rep(int64_t n) {
  PadaroState::reputasi += n;
  stats["reputasi"] += n;
}

// --- The queue --------------------------------------------------------------------------------

std::vector<std::string> PadaroShop::_kandidat_npc() const {
  if (!GameCalendar::instance.get()) return {};
  auto [hari, fase_] = hari_fase();
  std::vector<std::string> out;
  const ShopCustomer* c = _pelanggan.get();
  const std::string sekarang = c && c->is_visible() ? c->nama : std::string();
  for (const std::string& id : PelangganNpc::kandidat(hari, fase_)) {
    if (_npc_sudah_datang.contains(id)) continue;
    // The customer at the counter has left the queue, so the queue check below cannot catch them;
    // they are recognised by the name on the visible figure.
    if (!sekarang.empty() && NpcData::get_npc(id).get_string("nama") == sekarang) continue;
    if (std::any_of(antrian.begin(), antrian.end(), [&](const Antri& a) { return a.npc_id == id; })) continue;
    out.push_back(id);
  }
  return out;
}

// Tries a villager first, by chance, and falls back to a townsperson when the draw fails, nobody
// is free or the villager has no picture.
void PadaroShop::_tambah_antrian() {
  Antri e;
  e.sabar = aturan.sabar_antri(rng);
  auto [hari, fase_] = hari_fase();
  bool npc = false;
  if (rng.randf() < aturan.peluang_pelanggan_npc) {
    std::vector<std::string> calon = _kandidat_npc();
    if (!calon.empty()) {
      const std::string& id = acak(calon, rng);
      const std::string nama = NpcData::get_npc(id).get_string("nama");
      const std::string gambar = NpcData::bustup_untuk_nama(nama);
      // A villager without a picture is not marked as having come, because the insert happens only
      // once the entry is certain to be used.
      if (!gambar.empty()) {
        _npc_sudah_datang.insert(id);
        e.nama = nama;
        e.gambar = gambar;
        e.tinggi = tinggi_bustup;
        e.npc_id = id;
        e.wajah_kiri = 0.24f;
        e.wajah_sisi = 0.52f;
        npc = true;
      }
    }
  }
  if (!npc) {
    std::vector<const WargaBustup::Warga*> semua = WargaBustup::kandidat(hari, fase_);
    // Present means waiting in the queue or standing visibly at the counter; either one rules the
    // person out, so nobody appears twice at the same time.
    auto hadir = [this](const std::string& id) {
      if (std::any_of(antrian.begin(), antrian.end(), [&](const Antri& a) { return a.warga_id == id; })) return true;
      const ShopCustomer* c = _pelanggan.get();
      return c && c->is_visible() && cust_warga_id == id;
    };
    // baru holds those who have not come yet, tidak_hadir everyone not present now. Returning
    // faces are drawn only once baru is empty, which spreads the visits over all the townspeople.
    std::vector<const WargaBustup::Warga*> baru, tidak_hadir;
    for (const WargaBustup::Warga* w : semua) {
      if (hadir(w->id)) continue;
      tidak_hadir.push_back(w);
      if (!_warga_datang.contains(w->id)) baru.push_back(w);
    }
    const std::vector<const WargaBustup::Warga*>& pool = baru.empty() ? tidak_hadir : baru;
    if (!pool.empty()) {
      const WargaBustup::Warga* w = acak(pool, rng);
      _warga_datang.insert(w->id);
      e.nama = w->nama;
      e.gambar = WargaBustup::gambar(w->id);
      e.tinggi = tinggi_bustup_warga;
      e.warga_id = w->id;
    }
  }
  antrian.push_back(std::move(e));
  _perbarui_antrian_hud();
}

void PadaroShop::tutorial_pelanggan(SkripPelanggan skrip) {
  const auto& rows = WargaBustup::daftar();
  const int n = static_cast<int>(rows.size());
  // The double remainder also wraps negative numbers, because % keeps the sign in C++: with 10
  // rows, -1 becomes 9 and 12 becomes 2.
  const WargaBustup::Warga& w = rows[static_cast<size_t>(((skrip.warga % n) + n) % n)];
  Antri e;
  e.nama = skrip.nama.empty() ? std::string(w.nama) : skrip.nama;
  e.gambar = WargaBustup::gambar(w.id);
  e.tinggi = tinggi_bustup_warga;
  e.warga_id = w.id;
  e.sabar = 9999.0;
  // The script is moved last, since its name and warga fields are read above.
  e.skrip = std::move(skrip);
  antrian.push_back(std::move(e));
  _perbarui_antrian_hud();
}

void PadaroShop::_perbarui_antrian_hud() {
  AntrianHud* a = _antrian.get();
  if (!a) return;
  std::vector<AntrianHud::Entri> v;
  for (const Antri& e : antrian) {
    AntrianHud::Entri x;
    x.gambar = e.gambar;
    x.kiri = e.wajah_kiri;
    x.sisi = e.wajah_sisi;
    // The bar shows the share of patience left: 15 waited out of 60 gives 0.75. An entry with no
    // positive patience shows a full bar, which also avoids dividing by zero.
    x.sabar = e.sabar > 0.0 ? static_cast<float>(std::clamp(1.0 - e.tunggu / e.sabar, 0.0, 1.0)) : 1.0f;
    v.push_back(std::move(x));
  }
  a->set_antrian(v, kapasitas_antrian());
  a->set_visible(fase == Fase::BUKA && !v.empty());
}

void PadaroShop::_jalankan_pelanggan(double delta) {
  // In the tutorial nobody arrives by timer and nobody in the queue loses patience; customers come
  // only through tutorial_pelanggan. The counter logic further down still runs.
  if (!tutorial) {
    spawn_timer -= delta;
    if (spawn_timer <= 0.0) {
      if (static_cast<int>(antrian.size()) < kapasitas_antrian()) _tambah_antrian();
      // The timer restarts even when the queue was full, so that arrival is skipped rather than
      // held until a place opens.
      spawn_timer = jeda_datang();
    }
    bool berubah = false;
    // Walking backwards keeps the indexes still to be visited valid when an entry is erased.
    for (size_t i = antrian.size(); i-- > 0;) {
      Antri& e = antrian[i];
      // A larger multiplier makes people wait longer: at 2, one second adds only half a second of
      // waiting. The floor of 0.01 prevents division by zero.
      e.tunggu += delta / std::max(0.01, aturan.kali_sabar_antri);
      berubah = true;
      if (e.tunggu < e.sabar) continue;
      // The name is copied because erase invalidates e, and the message needs it afterwards.
      const std::string nama = e.nama;
      antrian.erase(antrian.begin() + static_cast<std::ptrdiff_t>(i));
      ++stats["kabur"];
      ++stats["kabur_antri"];
      _add_rep(-1);
      toast(trf("%s kabur dari antrian, kelamaan!", nama), 2.0);
    }
    if (berubah) _perbarui_antrian_hud();
  }
  if (cust == Cust::KOSONG && !antrian.empty()) _spawn_customer();
  if (cust == Cust::PESAN) {
    waited += delta;
    if (ShopCustomer* c = _pelanggan.get(); c && patience > 0.0) c->set_patience(1.0 - waited / patience);
    // _customer_kabur checks for PESAN itself and leaves that state before its first wait, so a
    // repeated start does nothing.
    if (waited >= patience) eng::spawn(*this, _customer_kabur());
  }
}

// --- The order ----------------------------------------------------------------------------------

bool PadaroShop::_available(const MenuItem& it) const {
  // Looks the item up with find, so asking about an unknown one reads as 0 and adds no entry to
  // the stock map.
  auto stok = [&] {
    auto s = PadaroState::stok.find(it.id);
    return s != PadaroState::stok.end() ? s->second : 0;
  };
  const bool di_etalase = std::find(PadaroState::etalase.begin(), PadaroState::etalase.end(), it.id) != PadaroState::etalase.end();
  switch (it.jenis) {
    // These items do not depend on the display case. They can be ordered only while a bowl holding
    // them is visible in the stall and stock remains.
    case MenuItem::Jenis::PELENGKAP:
      for (ShopObject* o : _objects) {
        if (auto* b = dynamic_cast<StockBowl*>(o); b && b->item_id == it.id && b->is_visible_in_tree()) return stok() > 0;
      }
      return false;
    case MenuItem::Jenis::GORENG: {
      if (!PadaroState::punya("wajan") || !di_etalase) return false;
      const RakMatang* r = _rak_for(it.id);
      // Pieces already cooked can be sold even with no raw stock or oil left. Without them both
      // are needed, since the order would have to be fried first.
      return (r && r->jumlah > 0) || (stok() > 0 && PadaroState::minyak > 0);
    }
    case MenuItem::Jenis::ETALASE:
      break;
  }
  return di_etalase && stok() > 0;
}

std::vector<std::string> PadaroShop::make_order() {
  // An empty result is also what _spawn_customer takes as nothing left to sell.
  if (!menu) return {};
  return aturan.make_order(*menu, [this](const MenuItem& it) { return _available(it); }, rng);
}

int64_t PadaroShop::harga_wajar(const std::string& id) const { return menu ? AturanPelanggan::harga_wajar(*menu, id) : 0; }

double PadaroShop::rasio_harga(const std::vector<std::string>& ids) const {
  // Without a menu the ratio is a neutral 1.0. With a drink, its current and normal prices are
  // passed along so the drink counts in the judgement too.
  if (!menu) return 1.0;
  if (!order_minuman) return AturanPelanggan::rasio_harga(*menu, ids);
  return AturanPelanggan::rasio_harga(*menu, ids, MinumanData::harga(*order_minuman), MinumanData::harga_normal(*order_minuman));
}

std::string PadaroShop::_sapa() const { return PlayerProfile::panggilan_untuk(cust_npc_id_sekarang); }

// Brings its own comma, so the same sentence works with or without a form of address: "Makasih%s!"
// becomes "Makasih, Mas!" or plain "Makasih!".
std::string PadaroShop::_sapa_b() const {
  const std::string s = _sapa();
  return s.empty() ? std::string() : ", " + s;
}

std::string PadaroShop::_order_text() {
  std::vector<std::string> nama;
  for (const std::string& id : order_items) nama.push_back("[b]" + (menu ? menu->sebutan(id) : id) + "[/b]");
  if (order_minuman) nama.push_back("[b]" + tr(MinumanData::nama(*order_minuman)) + "[/b]");
  std::string daftar;
  for (size_t i = 0; i < nama.size(); ++i) {
    // Commas between items and " sama " before the last: three items read "a, b sama c", two read
    // "a sama b", and a single one gets no joiner.
    if (i > 0) daftar += i + 1 == nama.size() ? tr(" sama ") : ", ";
    daftar += nama[i];
  }
  static const std::vector<std::string> bungkus = {"[b]Dibungkus[/b] ya.", "[b]Bungkus[/b] aja, dibawa pulang."};
  static const std::vector<std::string> sini = {"[b]Makan sini.[/b]", "[b]Makan di sini[/b] ya."};
  static const std::vector<std::string> kalimat = {"saya pesan %s ya! %s", "minta %s. %s", "mau %s. %s"};
  const std::string cara = tr(acak(order_bungkus ? bungkus : sini, rng));
  // The sentence is translated before it is filled in, so a translation must keep both %s in this
  // order: the list of items, then eat here or take away.
  const std::string isi = eng::formatv(tr(acak(kalimat, rng)), daftar, cara);
  const std::string sapa = _sapa();
  // The capital is needed only when the sentence opens the bubble; after a form of address it
  // carries on in lower case.
  return sapa.empty() ? huruf_besar_awal(isi) : sapa + ", " + isi;
}

std::vector<ShopCustomer::Pesanan> PadaroShop::_isi_pesanan_visual() const {
  std::vector<ShopCustomer::Pesanan> out;
  for (const std::string& id : order_items) {
    // Repeats are merged into one row with a count, in order of first appearance: an order of a,
    // b, a gives a with 2 and b with 1.
    auto it = std::find_if(out.begin(), out.end(), [&](const ShopCustomer::Pesanan& p) { return p.id == id; });
    if (it != out.end()) {
      ++it->jumlah;
    } else {
      out.push_back({id, menu ? menu->sebutan(id) : id, 1});
    }
  }
  if (order_minuman) {
    // The id tells only hot from iced, while the label carries the name of the actual drink.
    out.push_back({MinumanData::panas(*order_minuman) ? "minuman_panas" : "minuman_es", tr(MinumanData::nama(*order_minuman)), 1});
  }
  return out;
}

void PadaroShop::_perbarui_ceklis() {
  ShopCustomer* c = _pelanggan.get();
  Tatakan* t = _tatakan.get();
  // DATANG is allowed as well because _datang fills in the checklist just before it switches to
  // PESAN.
  if (c && t && (cust == Cust::PESAN || cust == Cust::DATANG)) c->perbarui_ceklis(t->isi());
}

void PadaroShop::_spawn_customer() {
  if (cust != Cust::KOSONG || antrian.empty()) return;
  const Antri& depan = antrian.front();
  // The order is settled while the customer is still in the queue, since an empty one changes what
  // happens next. A script with items skips the availability check in make_order.
  std::vector<std::string> order = depan.skrip && !depan.skrip->items.empty() ? depan.skrip->items : make_order();
  if (order.empty()) {
    // With nothing to sell the whole queue is sent off at once, without counting as walkouts or
    // costing reputation.
    antrian.clear();
    _perbarui_antrian_hud();
    if (tutorial) {
      toast("Stok habis semua, tidak ada yang bisa dijual!", 2.0);
    } else {
      stok_habis();
    }
    return;
  }
  Antri e = std::move(antrian.front());
  antrian.erase(antrian.begin());
  _perbarui_antrian_hud();
  order_items = std::move(order);
  // Must come before the new choice: it resets order_minuman, and would otherwise wipe the drink
  // just picked.
  _lupakan_minuman();
  order_minuman = _pilih_minuman(e.skrip);
  // A script that leaves packaging open gets the same random draw as an ordinary customer.
  order_bungkus = e.skrip && e.skrip->bungkus ? *e.skrip->bungkus : rng.randf() < aturan.peluang_bungkus;
  paksa_bayar = e.skrip ? e.skrip->bayar : std::string();
  paksa_lembar = e.skrip ? e.skrip->lembar : std::vector<int64_t>{};
  // Set before the coroutine starts, so the counter no longer counts as empty and the next update
  // cannot call a second customer.
  cust = Cust::DATANG;
  eng::spawn(*this, _datang(std::move(e)));
}

// The entry is taken by value because it has to live in the coroutine across the walk-in; the
// queue slot it came from is already gone.
eng::Task<> PadaroShop::_datang(Antri e) {
  eng::NodeRef<PadaroShop> self(this);
  ShopCustomer* c = _pelanggan.get();
  if (!c) {
    cust = Cust::KOSONG;
    co_return;
  }
  c->nama = e.nama;
  c->gambar = e.gambar;
  c->tinggi_gambar = e.tinggi;
  c->set_mood(ShopCustomer::Mood::NORMAL);
  c->hide_bubble();
  c->show();
  cust_nama = e.nama;
  cust_npc_id_sekarang = e.npc_id;
  // True only for villagers taken from the calendar; the drink panel uses it to choose which
  // portrait to look up.
  cust_warga_kota = !e.npc_id.empty();
  cust_warga_id = e.warga_id;
  // The figure's current place is taken as its spot at the counter, so it must be resting there
  // when this starts. _customer_leave puts it back for that reason.
  const eng::Vector2 tempat = c->position();
  c->set_position({X_MASUK, tempat.y});
  eng::NodeRef<ShopCustomer> cref(c);
  if (eng::SceneTree* t = tree()) {
    eng::Tween* tw = t->create_tween(c);
    tw->tween_property(static_cast<eng::Node2D*>(c), &eng::Node2D::position, &eng::Node2D::set_position, tempat, 0.7)
        .set_trans(eng::Trans::QUAD)
        .set_ease(eng::Ease::OUT);
    co_await tw->wait();
  }
  // Stall and figure may each have been freed during the walk, so both are fetched again before
  // use.
  PadaroShop* s = self.get();
  c = cref.get();
  if (!s || !c) co_return;
  c->set_position(tempat);
  const bool skrip = e.skrip.has_value();
  if (skrip) {
    // A scripted customer practically never runs out of patience, and the neutral ratio keeps
    // price remarks away.
    s->patience = 99999.0;
    s->_rasio = 1.0;
  } else {
    s->patience = s->menu ? s->aturan.kesabaran(*s->menu, s->order_items, s->_buff_warung == "kafe_mie_goreng", s->order_minuman.has_value())
                          : s->aturan.kesabaran_dasar;
    s->_rasio = s->rasio_harga(s->order_items);
  }
  s->waited = 0.0;
  // The random draw comes last and happens only for an overpriced order. Villagers with an active
  // ReaksiGoda stay whatever the price.
  if (!skrip && s->_rasio > s->aturan.rasio_kemahalan && !ReaksiGoda::aktif(s->cust_npc_id_sekarang) &&
      s->rng.randf() < s->aturan.peluang_batal(s->_rasio)) {
    co_await s->_batal_kemahalan();
    co_return;
  }
  // The picture order needs the order board; scripted and tutorial customers always speak in
  // words.
  if (PadaroState::punya("papan_pesanan") && !skrip && !s->tutorial) {
    c->say_pesanan(s->_sapa(), s->_isi_pesanan_visual(), s->order_bungkus);
    s->_perbarui_ceklis();
  } else {
    c->say(s->_order_text(), true);
  }
  c->set_patience(1.0);
  // Opens the counter: patience, serving and the drink button all wait for PESAN, so it is set
  // after the order is shown. The button is refreshed afterwards because it reads this state.
  s->cust = Cust::PESAN;
  s->_atur_tombol_minuman();
}

// --- The ways out -----------------------------------------------------------------------------

eng::Task<> PadaroShop::_batal_kemahalan() {
  eng::NodeRef<PadaroShop> self(this);
  int64_t total = 0;
  if (menu) {
    for (const std::string& id : order_items) total += menu->harga(id);
  }
  // The customer goes from DATANG straight to PERGI without passing PESAN, so patience never runs
  // and the order cannot be served.
  cust = Cust::PERGI;
  if (ShopCustomer* c = _pelanggan.get()) {
    c->set_mood(ShopCustomer::Mood::MARAH);
    c->say(eng::formatv(tr(ReaksiHarga::batal(cust_npc_id_sekarang, rng)), PadaroState::rupiah(total)));
  }
  ++stats["kabur"];
  ++stats["kabur_mahal"];
  _add_rep(-2);
  co_await eng::wait_seconds(1.8);
  if (PadaroShop* s = self.get()) co_await s->_customer_leave();
}

eng::Task<> PadaroShop::_customer_kabur() {
  // Both the patience timer and the drink panel can start this. The check keeps a customer who is
  // already paying or leaving from being counted as lost.
  if (cust != Cust::PESAN) co_return;
  eng::NodeRef<PadaroShop> self(this);
  cust = Cust::PERGI;
  if (ShopCustomer* c = _pelanggan.get()) {
    c->set_mood(ShopCustomer::Mood::MARAH);
    c->say("Lama banget! Gak jadi deh!");
  }
  ++stats["kabur"];
  // Leaving after ordering costs 3 reputation, against 1 for leaving the queue and 2 for turning
  // away over the price.
  _add_rep(-3);
  if (!tutorial) ReviewWarung::dari_pelanggan(1, "kabur", 0.7, &rng);
  co_await eng::wait_seconds(1.6);
  if (PadaroShop* s = self.get()) co_await s->_customer_leave();
}

// Shared end of every visit. It frees the counter, so callers leave the state at PERGI until it
// has finished.
eng::Task<> PadaroShop::_customer_leave() {
  eng::NodeRef<PadaroShop> self(this);
  ShopCustomer* c = _pelanggan.get();
  if (c && tree()) {
    c->hide_bubble();
    const eng::Vector2 tempat = c->position();
    eng::NodeRef<ShopCustomer> cref(c);
    eng::Tween* tw = tree()->create_tween(c);
    tw->tween_property(static_cast<eng::Node2D*>(c), &eng::Node2D::position, &eng::Node2D::set_position, eng::Vector2{X_PERGI, tempat.y}, 0.6)
        .set_trans(eng::Trans::QUAD)
        .set_ease(eng::Ease::IN);
    co_await tw->wait();
    if (ShopCustomer* d = cref.get()) {
      d->hide();
      // Hidden first, then moved back to the counter spot, because _datang reads this position as
      // the place for the next customer to stand.
      d->set_position(tempat);
    }
  }
  PadaroShop* s = self.get();
  if (!s) co_return;
  // The drink is cleared before KOSONG lets in someone new, so an unserved glass returns its
  // ingredients and the next order starts with none.
  s->_lupakan_minuman();
  s->cust = Cust::KOSONG;
  s->_atur_tombol_minuman();
}

// --- The plate, the bill and the payment ------------------------------------------------------

PadaroShop::Penilaian PadaroShop::evaluate(const std::vector<std::string>& served, bool bungkus) {
  using Mood = ShopCustomer::Mood;
  const AturanPelanggan::Selisih s = AturanPelanggan::bandingkan(order_items, order_bungkus, served, bungkus);
  const bool minuman = order_minuman.has_value();
  const bool disajikan = _minuman_dibuat && _hasil_minum.get_bool("sajian");
  const int err_minuman = AturanPelanggan::error_minuman(minuman, disajikan, static_cast<int>(_hasil_minum.get_int("bintang")));
  Penilaian n;
  // Each missing item, each extra item and the wrong packaging count as one error, plus the
  // drink's own. One missing, one extra and the wrong packaging make 3.
  n.err = static_cast<int>(s.kurang.size() + s.lebih.size()) + (s.salah_cara ? 1 : 0) + err_minuman;
  n.stars = aturan.bintang(n.err, waited, patience, _rasio);
  const bool goda = ReaksiGoda::aktif(cust_npc_id_sekarang);
  auto nama = [this](const std::string& id) { return menu ? menu->sebutan(id) : id; };
  auto goda_baris = [&](const char* jenis) { return tr(ReaksiGoda::baris(cust_npc_id_sekarang, jenis, rng)); };
  Mood mood = Mood::SENANG;
  // Only the first matching branch speaks: food errors, then the drink, then slowness, then price.
  // Stars count all the errors even though the remark names just one.
  if (!s.kurang.empty()) {
    n.text = eng::formatv(goda ? goda_baris("kurang") : tr("Lho, %s saya mana?! Saya bayar yang ada aja ya!"), nama(s.kurang.front()));
    // For food errors, a villager with an active ReaksiGoda gets their own lines and stays NORMAL
    // where others turn angry. The drink branches below make no such exception.
    mood = goda ? Mood::NORMAL : Mood::MARAH;
  } else if (!s.lebih.empty()) {
    n.text = eng::formatv(goda ? goda_baris("lebih") : tr("Lho, saya gak pesen %s! Gimana sih?"), nama(s.lebih.front()));
    mood = goda ? Mood::NORMAL : Mood::MARAH;
  } else if (s.salah_cara) {
    n.text = goda ? goda_baris("mode") : tr(order_bungkus ? "Kan saya minta dibungkus!" : "Lho, kan makan sini, kok dibungkus?");
    mood = goda ? Mood::NORMAL : Mood::MARAH;
  } else if (minuman && !disajikan) {
    n.text = trf("Lho, %s saya mana?! Saya bayar makanannya aja ya!", tr(MinumanData::nama(*order_minuman)));
    mood = Mood::MARAH;
  } else if (minuman && _minuman_parah(_hasil_minum)) {
    n.text = tr("Ini minuman apa sih? Yang ini nggak saya bayar ya, makanannya aja!");
    mood = Mood::MARAH;
  } else if (minuman && err_minuman > 0) {
    const Komentar k = _komentar_minuman();
    n.text = tr(k.teks);
    mood = static_cast<Mood>(k.mood);
  } else if (patience > 0.0 && waited / patience > 0.5) {
    n.text = tr("Makasih… tapi lama juga ya.");
    mood = Mood::NORMAL;
  } else if (_rasio > aturan.rasio_mahal) {
    if (goda) {
      n.text = eng::formatv(goda_baris(_rasio > aturan.rasio_kemahalan ? "kemahalan" : "mahal"), _sapa_b());
      mood = Mood::SENANG;
    } else {
      n.text = eng::formatv(tr(ReaksiHarga::mahal(cust_npc_id_sekarang, rng)), _sapa_b());
      mood = Mood::NORMAL;
    }
  } else if (_rasio < aturan.rasio_murah) {
    n.text = rng.randf() < 0.5 ? tr("Murah banget! Besok ke sini lagi ah!") : trf("Wih, murah meriah! Makasih%s!", _sapa_b());
  } else {
    switch (rng.randi_range(0, 2)) {
      case 0: n.text = trf("Makasih%s! Cepet banget!", _sapa_b()); break;
      case 1: n.text = trf("Wah, makasih ya%s!", _sapa_b()); break;
      default: n.text = tr("Sip, makasih! Kelihatannya enak nih."); break;
    }
  }
  n.mood = static_cast<int>(mood);
  return n;
}

int64_t PadaroShop::tagihan(const std::vector<std::string>& served) const {
  return menu ? AturanPelanggan::tagihan(*menu, order_items, served) : 0;
}

int64_t PadaroShop::tagihan_minuman() const {
  // No charge for a drink that was never served or was ruined. A glass with 1 star is still
  // charged at its full price.
  if (!order_minuman || !_minuman_dibuat || !_hasil_minum.get_bool("sajian") || _minuman_parah(_hasil_minum)) return 0;
  return MinumanData::harga(*order_minuman);
}

std::vector<int64_t> PadaroShop::make_payment(int64_t total) {
  return AturanPelanggan::make_payment(total, rng, paksa_bayar == "pas");
}

double PadaroShop::peluang_qris_efektif() const {
  // Taking the larger value means the sticker can raise the chance but never lower it: 0.3 against
  // a sticker value of 0.2 stays 0.3.
  return stiker_qris_aktif() ? std::max(peluang_qris, peluang_qris_stiker) : peluang_qris;
}

void PadaroShop::serve() {
  if (fase != Fase::BUKA || !_interactive()) return;
  if (cust != Cust::PESAN) {
    toast("Belum ada pelanggan yang pesan", 1.6);
    return;
  }
  Tatakan* t = _tatakan.get();
  if (!t || t->isi().empty()) {
    toast("Tatakan masih kosong", 1.6);
    return;
  }
  if (_minuman_sedang) return;
  // An ordered drink has to be made, or its panel opened and closed at least once, before the meal
  // may go out without it.
  if (order_minuman && !_minuman_dibuat && !_minuman_dilewati) {
    toast("Buat minumannya dulu (tombol Minuman), atau tutup panel dengan X.", 2.4);
    return;
  }
  // Leaving PESAN at once stops the patience count, hides the drink button and makes a second
  // press of serve fall into the check above.
  cust = Cust::BAYAR;
  // The drink goes out with the meal: its ingredients stay used.
  _minuman_isi.clear();
  _atur_tombol_minuman();
  _simpan_rak();
  // Snapshot from before any money moves. padaro_untuk_simpan hands it out until the sale is
  // booked, so a save made during payment does not hold half a sale.
  _simpanan_bayar = PadaroState::to_dict();
  eng::spawn(*this, _serve_jalan());
}

eng::Dictionary PadaroShop::padaro_untuk_simpan() {
  // The active stall is asked first, then the paused one. With no sale in progress the live state
  // is saved.
  if (const PadaroShop* s = instance.get(); s && s->_simpanan_bayar) return *s->_simpanan_bayar;
  if (const PadaroShop* s = sedang_jeda.get(); s && s->_simpanan_bayar) return *s->_simpanan_bayar;
  return PadaroState::to_dict();
}

eng::Task<> PadaroShop::_serve_jalan() {
  eng::NodeRef<PadaroShop> self(this);
  Tatakan* t = _tatakan.get();
  // Plate, packaging, verdict and bill are all taken before the first wait, because the tray is
  // emptied during the animation.
  const std::vector<std::string> served = t ? t->isi() : std::vector<std::string>{};
  const bool bungkus = t && t->mode() == Tatakan::Mode::BUNGKUS;
  Penilaian nilai = evaluate(served, bungkus);
  const int64_t total = tagihan(served) + tagihan_minuman();
  if (t && tree()) {
    // The tray goes off to the customer, then comes back empty.
    eng::NodeRef<Tatakan> tref(t);
    eng::Tween* tw = tree()->create_tween(t);
    tw->set_parallel(true);
    tw->tween_property(static_cast<eng::Node2D*>(t), &eng::Node2D::position, &eng::Node2D::set_position, posisi_tatakan_asal + eng::Vector2{-120.0f, -90.0f}, 0.4);
    tw->tween_property(static_cast<eng::CanvasItem*>(t), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate,
                       eng::Color{1, 1, 1, 0}, 0.4);
    co_await tw->wait();
    if (Tatakan* u = tref.get()) {
      // The portions were sold: nothing goes back to stock.
      u->kosongkan();
      u->set_mode(Tatakan::Mode::KOSONG);
      // If the stall is gone there is no home position to read, so the tray stays where it is.
      u->set_position(self.get() ? self->posisi_tatakan_asal : u->position());
      u->set_modulate(eng::Color{1, 1, 1, 1});
    }
  }
  PadaroShop* s = self.get();
  if (!s) co_return;
  s->_refresh_objects();
  int penalti = 0;
  bool qris = false;
  // Nothing billable was served, so payment is skipped, but the reaction, review and reputation
  // below still follow.
  if (total <= 0) {
    if (ShopCustomer* c = s->_pelanggan.get()) c->say("Lho, pesanan saya gak ada yang bener! Gak jadi bayar ya.");
    co_await eng::wait_seconds(1.2);
  } else {
    // qris is filled in through a reference to this coroutine's own local, which stays alive
    // because the payment is awaited here.
    penalti = co_await s->_bayar(total, qris);
  }
  s = self.get();
  if (!s) co_return;
  s->stats["pendapatan"] += total;
  PadaroState::total_pendapatan += total;
  if (total > 0) {
    if (!s->tutorial) DailyReport::catat_masuk("padaro", total);
    s->toast(trf("+%s %s", PadaroState::rupiah(total), tr(qris ? "ke bank" : "cash")), 1.2);
  }
  s->cust = Cust::REAKSI;
  // Dropped only after the income is added, so from here on a save contains the finished sale.
  s->_simpanan_bayar.reset();
  using Mood = ShopCustomer::Mood;
  if (penalti > 0) {
    // The penalty is taken off the stars with a floor of 1: 5 stars less 2 leaves 3, while 2 less
    // 2 still gives 1.
    nilai.stars = std::max(1, nilai.stars - penalti);
    // The angry complaint replaces the remark in any case. The milder one appears only if the
    // order had no errors, so it does not hide what went wrong.
    if (penalti >= 2) {
      static const std::vector<std::string> komplen = {"Warung jaman sekarang gak terima cash, ya?", "Ribet amat, mau bayar cash aja susah!",
                                                       "Masa padaro gak ada kembalian sih..."};
      nilai.text = tr(acak(komplen, s->rng));
      nilai.mood = static_cast<int>(Mood::MARAH);
    } else if (nilai.err == 0) {
      nilai.text = tr("Yaudah deh, makasih. Lain kali siapin kembalian ya.");
      nilai.mood = static_cast<int>(Mood::NORMAL);
    }
  }
  if (ShopCustomer* c = s->_pelanggan.get()) {
    c->set_mood(static_cast<Mood>(nilai.mood));
    std::string bintang;
    // Always five signs: 3 stars read ★★★☆☆.
    for (int i = 0; i < 5; ++i) bintang += i < nilai.stars ? "★" : "☆";
    c->say(nilai.text + "\r\n[color=#e8a317]" + bintang + "[/color]");
  }
  ++s->stats["dilayani"];
  if (!s->tutorial) GameFlags::set_flag("tutor_layani");
  s->stats["bintang"] += nilai.stars;
  if (!s->tutorial) {
    std::string konteks;
    // The first matching reason wins, so a wrong order that was also slow is reviewed as wrong.
    if (nilai.err > 0) {
      konteks = "salah";
    } else if (penalti > 0) {
      konteks = "qris";
    } else if (s->patience > 0.0 && s->waited / s->patience > 0.5) {
      konteks = "lambat";
    } else if (s->_rasio > s->aturan.rasio_mahal) {
      konteks = "mahal";
    } else if (s->_rasio < s->aturan.rasio_murah) {
      konteks = "murah";
    }
    // A reason is kept only for 3 stars or fewer, or for a low price: 4 stars with "lambat" goes
    // out without a reason.
    if (!(nilai.stars <= 3 || konteks == "murah")) konteks.clear();
    ReviewWarung::dari_pelanggan(nilai.stars, konteks, 0.45, &s->rng);
  }
  ++s->stats[nilai.err == 0 ? "sempurna" : "salah"];
  s->_add_rep(AturanPelanggan::reputasi_bintang(nilai.stars));
  co_await eng::wait_seconds(2.0);
  s = self.get();
  if (!s) co_return;
  s->cust = Cust::PERGI;
  co_await s->_customer_leave();
}

// Returns how many stars the way of paying costs: 0 for a normal payment, 1 or 2 when a cash
// customer was steered to QRIS.
eng::Task<int> PadaroShop::_bayar(int64_t total, bool& qris) {
  eng::NodeRef<PadaroShop> self(this);
  // Must run before paksa_bayar is cleared below, because make_payment reads it to tell whether
  // the exact sum is wanted.
  std::vector<int64_t> lembar = make_payment(total);
  if (!paksa_lembar.empty()) {
    // Scripted notes replace the drawn ones and are used up here, as is the scripted way of
    // paying.
    lembar = paksa_lembar;
    paksa_lembar.clear();
  }
  const std::string cara = paksa_bayar;
  paksa_bayar.clear();
  bool lewat_qris = false;
  if (cara == "qris") {
    // "qris" forces it and "pas" rules it out. With no script it is left to chance, except in the
    // tutorial, where an unscripted customer pays cash.
    lewat_qris = true;
  } else if (cara == "pas" ? false : (cara.empty() && !tutorial)) {
    lewat_qris = rng.randf() < peluang_qris_efektif();
  }
  ShopCustomer* c = _pelanggan.get();
  if (lewat_qris) {
    qris = true;
    if (c) c->say(trf("Berapa%s? Bayar pakai QRIS ya!", _sapa_b()));
    co_await eng::wait_seconds(0.8);
    if (PadaroShop* s = self.get()) co_await s->_bayar_qris(total);
    co_return 0;
  }
  // Exact money needs no change panel. Each note is counted into the drawer on its own, so two
  // notes of 5000 raise that slot by 2.
  if (AturanPelanggan::jumlah(lembar) == total) {
    for (int64_t v : lembar) ++PadaroState::kas[v];
    _show_cash_received(lembar);
    Sfx::play(this, "uang_cash", -3.0);
    if (c) c->say(trf("Berapa%s? %s ya, ini uangnya pas.", _sapa_b(), PadaroState::rupiah(total)));
    co_await eng::wait_seconds(1.3);
    co_return 0;
  }
  if (c) c->say(trf("Berapa%s?", _sapa_b()));
  co_await eng::wait_seconds(0.6);
  PadaroShop* s = self.get();
  ChangePanel* panel = s ? s->panel_kembalian() : nullptr;
  if (!panel) co_return 0;
  static const std::vector<std::string> ucapan = {"Ini uangnya, kembaliannya ya!", "Pakai ini ya, ada kembalian kan?",
                                                  "Maaf uangnya gede, ada kembalian?"};
  // The stall stays paused while the player works out the change, and is released right after the
  // panel reports that it is done.
  s->_set_paused(true);
  eng::NodeRef<ChangePanel> pref(panel);
  panel->open(s->cust_nama, lembar, total, acak(ucapan, s->rng));
  co_await panel->selesai.wait();
  s = self.get();
  if (!s) co_return 0;
  s->_set_paused(false);
  ChangePanel* p = pref.get();
  // The player chose QRIS instead of giving change, so the cash offered is not used and the total
  // goes to the bank.
  if (p && p->hasil == "qris") {
    qris = true;
    co_return co_await s->_saranin_qris(total);
  }
  Sfx::play(s, "uang_cash", -3.0);
  co_return 0;
}

eng::Task<> PadaroShop::_bayar_qris(int64_t total) {
  eng::NodeRef<PadaroShop> self(this);
  // Only the tutorial opens the QRIS panel; in normal play a short line and a one-second wait
  // stand in for it. Both paths meet below, where the bank is credited once.
  if (tutorial) {
    if (QrisPanel* q = panel_qris()) {
      _set_paused(true);
      q->open(cust_nama, total);
      co_await q->selesai.wait();
      if (PadaroShop* s = self.get()) s->_set_paused(false);
    }
  } else {
    Sfx::play(this, "uang_cash", -6.0);
    if (ShopCustomer* c = _pelanggan.get()) c->say("Sudah masuk ya, lewat QRIS!");
    co_await eng::wait_seconds(1.0);
  }
  PadaroShop* s = self.get();
  if (!s) co_return;
  PadaroState::bank_masuk(total, "QRIS dari %s", {s->cust_nama});
  s->stats["qris"] += total;
}

eng::Task<int> PadaroShop::_saranin_qris(int64_t total) {
  eng::NodeRef<PadaroShop> self(this);
  // Drawn once and used for the mood, the line and the return value, so the three agree. About
  // three customers in ten complain and cost 2 stars; the others cost 1.
  const bool komplen = rng.randf() < 0.3;
  if (ShopCustomer* c = _pelanggan.get()) {
    c->set_mood(komplen ? ShopCustomer::Mood::MARAH : ShopCustomer::Mood::NORMAL);
    c->say(komplen ? "Duh, saya kan mau bayar cash! Ya udah, QRIS..." : "Hah, QRIS? Yaudah deh...");
  }
  co_await eng::wait_seconds(1.2);
  PadaroShop* s = self.get();
  if (!s) co_return 0;
  co_await s->_bayar_qris(total);
  if (PadaroShop* u = self.get()) ++u->stats["saran_qris"];
  co_return komplen ? 2 : 1;
}

void PadaroShop::_show_cash_received(const std::vector<int64_t>& lembar) {
  // One picture per denomination beside the tray's place, popping in one after another, then
  // gone: the notes went into the drawer.
  eng::Node2D* panggung = _panggung.get();
  eng::SceneTree* t = tree();
  if (!panggung || !t || lembar.empty()) return;
  // Groups equal notes with the highest value first: 2000, 5000, 2000 becomes one 5000 and one
  // 2000 with a badge of 2.
  std::map<int64_t, int64_t, std::greater<>> jumlah;
  for (int64_t v : lembar) ++jumlah[v];
  auto box = std::make_unique<eng::Control>("UangMasuk");
  // The box and its children ignore the mouse, so they cannot swallow clicks meant for the stall
  // while they are on screen.
  box->set_mouse_filter(eng::MouseFilter::IGNORE);
  box->set_position(posisi_tatakan_asal + eng::Vector2{110.0f, -150.0f});
  auto judul = ShopUI::label_tetap(trf("+%s cash masuk laci", PadaroState::rupiah(AturanPelanggan::jumlah(lembar))), 20);
  judul->set_mouse_filter(eng::MouseFilter::IGNORE);
  judul->set_position({0.0f, -34.0f});
  box->add_child(std::move(judul));
  eng::Control* b = panggung->add_child(std::move(box));
  eng::Tween* tw = t->create_tween(b);
  tw->set_parallel(true);
  int i = 0;
  for (const auto& [nilai, n] : jumlah) {
    auto u = std::make_unique<UangLembar>(nilai);
    u->set_mouse_filter(eng::MouseFilter::IGNORE);
    u->set_badge(n > 1 ? n : -1);
    u->set_size(UangLembar::UKURAN_MIN);
    // With the pivot in the middle, each note grows from its centre instead of from a corner.
    u->set_pivot_offset(UangLembar::UKURAN_MIN * 0.5f);
    // A loose row: each a little higher or lower than the one before.
    u->set_position({static_cast<float>(i) * 120.0f, (i % 2) * 14.0f});
    u->set_scale({0.0f, 0.0f});
    UangLembar* x = b->add_child(std::move(u));
    // The notes share one parallel tween, so the delay creates the sequence: the third starts
    // after 0.16 seconds.
    tw->tween_property(static_cast<eng::Control*>(x), &eng::Control::scale, &eng::Control::set_scale, eng::Vector2{1.0f, 1.0f}, 0.18)
        .set_delay(0.08 * i)
        .set_trans(eng::Trans::BACK)
        .set_ease(eng::Ease::OUT);
    ++i;
  }
  // In a parallel tween chain() makes the next step wait for the earlier ones: all notes appear,
  // then the pause, the fade and the removal follow in turn.
  tw->chain();
  tw->tween_interval(2.0);
  tw->chain();
  tw->tween_property(static_cast<eng::CanvasItem*>(b), &eng::CanvasItem::modulate, &eng::CanvasItem::set_modulate,
                     eng::Color{1, 1, 1, 0}, 0.4);
  tw->chain();
  // The callback runs seconds later, when the box may already have been freed along with its
  // parent, so it holds a checked reference instead of a raw pointer.
  eng::NodeRef<eng::Control> ref(b);
  tw->tween_callback([ref] {
    if (eng::Control* c = ref.get()) c->queue_free();
  });
}

}  // namespace padaro
