// Drinks at the level-2 stall: who adds a drink to the order, the "Minuman" button, the drink
// panel opened over the stall for that one order, and the ingredients of a glass that is never
// served.
#include <algorithm>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/shop_customer.hpp"
#include "villagers/npc_data.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

constexpr eng::Color TEAL{0.12f, 0.58f, 0.6f};
constexpr eng::Color HIJAU_MINUM{0.22f, 0.62f, 0.28f};
constexpr eng::Color MERAH_MINUM{0.84f, 0.26f, 0.22f};

}  // namespace

// A scripted drink index is clamped to the menu, so a script asking for one past the end gets the
// last drink. The tutorial, a script without a drink and a game without the drink stall give no
// drink before the random generator is touched.
std::optional<int> PadaroShop::_pilih_minuman(const std::optional<SkripPelanggan>& skrip) {
  if (skrip && skrip->minuman) return std::clamp(*skrip->minuman, 0, MinumanData::JUMLAH - 1);
  if (tutorial || skrip || !BahanMinuman::punya_stall()) return std::nullopt;
  if (rng.randf() >= peluang_minuman) return std::nullopt;
  const bool panas = rng.randf() < MinumanData::peluang_panas();
  std::vector<int> calon = MinumanData::tersedia(panas ? "panas" : "es");
  // The temperature drawn first is only a preference. If nothing of that kind can be made, the
  // other kind is tried, so the customer goes without only when both lists are empty.
  if (calon.empty()) calon = MinumanData::tersedia(panas ? "es" : "panas");
  if (calon.empty()) return std::nullopt;
  return calon[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(calon.size()) - 1))];
}

// Resets all drink state of one order. It runs both when a customer leaves and just before the
// next order is chosen. After a sale there is nothing to give back, since serve() has already
// emptied _minuman_isi.
void PadaroShop::_lupakan_minuman() {
  // A glass still kept here was never served: its ingredients go back.
  _kembalikan_minuman_tertunda();
  order_minuman.reset();
  _minuman_dibuat = false;
  _minuman_dilewati = false;
}

// "dipakai" maps ingredient ids to the amounts used; entries of another type are skipped. Clearing
// the glass afterwards keeps a second call from returning the same ingredients twice.
void PadaroShop::_kembalikan_minuman_tertunda() {
  for (const auto& [k, v] : _minuman_isi.get_dictionary("dipakai")) {
    const std::string* id = k.string_ptr();
    if (id && v.is_int()) BahanMinuman::kembalikan(*id, v.as_int());
  }
  _minuman_isi.clear();
  _hasil_minum.clear();
}

// Counts the ingredients sitting in an unserved glass. They come either from the open panel or
// from the kept copy, never from both, because _layani_minuman moves the copy into the panel.
std::map<std::string, int64_t> PadaroShop::_minuman_tertahan() const {
  std::map<std::string, int64_t> out;
  if (_minuman_sedang) {
    // The open panel holds the glass; the kept copy went into it.
    const EsTehMinigame* m = EsTehMinigame::instance.get();
    if (m && m->mode_pesanan()) {
      for (const auto& [id, n] : m->gelas().dipakai()) {
        if (n > 0) out[id] += n;
      }
    }
    return out;
  }
  for (const auto& [k, v] : _minuman_isi.get_dictionary("dipakai")) {
    const std::string* id = k.string_ptr();
    if (id && BahanMinuman::adalah(*id) && v.is_int() && v.as_int() > 0) out[*id] += v.as_int();
  }
  return out;
}

// A missing "wadah_benar" counts as the right container, so only an explicit false spoils the
// glass.
bool PadaroShop::_minuman_benar(const eng::Dictionary& r) {
  return r.get_bool("sajian") && r.get_int("bintang") >= 2 && r.get_bool("wadah_benar", true) && !r.get_bool("kubus_salah");
}

// Stricter than the opposite of _minuman_benar: a served glass with 1 star is neither right nor
// ruined, so it draws a complaint but is still billed by tagihan_minuman.
bool PadaroShop::_minuman_parah(const eng::Dictionary& r) { return r.get_bool("sajian") && r.get_int("bintang") <= 0; }

PadaroShop::Komentar PadaroShop::_komentar_minuman() {
  using Mood = ShopCustomer::Mood;
  const bool panas = order_minuman && MinumanData::panas(*order_minuman);
  auto salah_satu = [this](const char* a, const char* b) { return std::string(rng.randf() < 0.5 ? a : b); };
  // The first fault found decides the remark: container, then spill, then ice, then a general
  // line. Only the wrong container makes the customer angry.
  if (!_hasil_minum.get_bool("wadah_benar", true)) {
    return {panas ? salah_satu("Loh kok dingin? Saya minta panas!", "Lho, ini kan dingin, saya pesan yang panas!")
                  : salah_satu("Lho kok panas? Saya minta es!", "Hah, ini panas? Saya pesan yang dingin!"),
            static_cast<int>(Mood::MARAH)};
  }
  if (_hasil_minum.get_bool("tumpah")) return {"Minumannya tumpah-tumpah nih…", static_cast<int>(Mood::NORMAL)};
  if (_hasil_minum.get_bool("kubus_salah")) {
    return {panas ? "Kok ada esnya di minuman panas? Aneh deh." : "Kok esnya kurang pas? Kurang dingin nih.",
            static_cast<int>(Mood::NORMAL)};
  }
  return {"Hmm, minumannya kurang pas rasanya.", static_cast<int>(Mood::NORMAL)};
}

void PadaroShop::_atur_ukuran_aksi(bool rapat) {
  auto* box = dynamic_cast<eng::VBoxContainer*>(_aksi.get());
  if (!box) return;
  box->add_theme_constant_override("separation", rapat ? 4 : 8);
  if (eng::Button* b = _btn_selesaikan.get()) b->set_custom_minimum_size({186, rapat ? 44.0f : 52.0f});
  if (eng::Button* b = _btn_minuman.get()) b->set_custom_minimum_size({186, 40});
  if (auto* baris = dynamic_cast<eng::HBoxContainer*>(box->find_child("Baris"))) {
    baris->add_theme_constant_override("separation", rapat ? 4 : 6);
    for (const char* n : {"Clear", "Undo", "Selesai"}) {
      if (auto* b = dynamic_cast<eng::Button*>(baris->find_child(n))) b->set_custom_minimum_size({56, rapat ? 36.0f : 44.0f});
    }
  }
}

void PadaroShop::_atur_tombol_minuman() {
  eng::Button* b = _btn_minuman.get();
  if (!b) return;
  const bool tampak = fase == Fase::BUKA && cust == Cust::PESAN && order_minuman.has_value();
  // Sizes and layout are redone only when the visibility flips, so repeated calls just refresh the
  // label and colour.
  if (b->is_visible() != tampak) {
    b->set_visible(tampak);
    _atur_ukuran_aksi(tampak);
    _sesuaikan();
  }
  if (!tampak) return;
  b->set_disabled(false);
  if (_minuman_dibuat && _hasil_minum.get_bool("sajian")) {
    const bool benar = _minuman_benar(_hasil_minum);
    b->set_text(benar ? "Minuman ✓" : "Minuman ✗");
    ShopUI::warnai(*b, benar ? HIJAU_MINUM : MERAH_MINUM);
  } else {
    b->set_text("Minuman");
    ShopUI::warnai(*b, TEAL);
  }
}

void PadaroShop::buka_minuman() {
  if (fase != Fase::BUKA || !_interactive() || cust != Cust::PESAN || !order_minuman || _minuman_sedang) return;
  eng::spawn(*this, _minuman_jalan());
}

// Once the panel closes, members are reached only through s, because the stall may have been
// removed from the scene during the wait.
eng::Task<> PadaroShop::_minuman_jalan() {
  eng::NodeRef<PadaroShop> self(this);
  _minuman_sedang = true;
  eng::Dictionary hasil = co_await _layani_minuman();
  PadaroShop* s = self.get();
  if (!s) co_return;
  s->_minuman_sedang = false;
  if (s->fase != Fase::BUKA) {
    // The result is dropped, but not the ingredients the glass took.
    s->_minuman_isi = hasil.get_dictionary("isi");
    s->_kembalikan_minuman_tertunda();
    co_return;
  }
  // Patience ran out inside the panel: the glass is given back first, then the customer walks out
  // as if the time had passed at the counter.
  if (hasil.get_bool("habis_waktu")) {
    s->_minuman_isi = hasil.get_dictionary("isi");
    s->_kembalikan_minuman_tertunda();
    s->_atur_tombol_minuman();
    co_await s->_customer_kabur();
    co_return;
  }
  const bool habis = hasil.get_bool("bahan_habis");
  // The out-of-ingredients result made by _layani_minuman carries no "isi", so the kept glass is
  // left alone in that case.
  if (!habis) s->_minuman_isi = hasil.get_dictionary("isi");
  const bool sajian = hasil.get_bool("sajian");
  if (sajian) {
    s->_hasil_minum = std::move(hasil);
  } else {
    s->_hasil_minum.clear();
  }
  s->_minuman_dibuat = sajian;
  // Set even when no glass came out. This is what lets serve() go on without the drink after the
  // panel was closed or the ingredients were missing.
  s->_minuman_dilewati = true;
  if (habis) s->toast("Bahan minuman ini habis.", 2.0);
  s->_atur_tombol_minuman();
}

eng::Task<eng::Dictionary> PadaroShop::_layani_minuman() {
  const int idx = order_minuman.value_or(0);
  // The stock check applies only to a new glass; a kept one has already taken its ingredients.
  if (_minuman_isi.empty() && !BahanMinuman::cukup(MinumanData::MENU()[static_cast<size_t>(idx)])) {
    co_return eng::Dictionary{{"sajian", false}, {"idx", idx}, {"bahan_habis", true}};
  }
  eng::SceneTree* t = tree();
  if (!t) co_return eng::Dictionary{{"sajian", false}, {"idx", idx}};
  std::string gambar = cust_warga_kota ? NpcData::bustup_untuk_nama(cust_nama) : std::string();
  if (gambar.empty()) {
    if (const ShopCustomer* c = _pelanggan.get()) gambar = c->gambar;
  }
  eng::NodeRef<PadaroShop> self(this);
  _set_paused(true);
  // The kept glass goes into the panel, which holds its stock until it closes.
  eng::Dictionary isi = std::move(_minuman_isi);
  _minuman_isi.clear();
  const eng::Dictionary dititip = isi;
  // The panel gets the patience that is left, but at least 1: with patience 40 and 25 waited it
  // gets 15.
  const double sabar = std::max(1.0, patience - waited);
  eng::Dictionary hasil = co_await EsTehMinigame::layani(*t, idx, cust_nama, gambar, true, sabar, std::move(isi));
  // Refused at once (another drink screen was up): the kept glass never left.
  if (!hasil.has("isi")) hasil.set("isi", dititip);
  PadaroShop* s = self.get();
  if (!s) co_return hasil;
  // Time spent in the panel is charged to the same patience: 25 waited plus 6 in the panel makes
  // 31.
  s->waited += std::max(0.0, hasil.get_float("waktu_pakai"));
  s->_set_paused(false);
  co_return hasil;
}

}  // namespace padaro
