// The messages app of the phone: one thread per sender, keyed by the exact sender text, and the
// reply card under a villager's newest message.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "activities/fish_db.hpp"
#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "engine/utf8_text.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_balas.hpp"
#include "phone/sms_inbox.hpp"
#include "widgets/ketuk.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/shop_ui.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

namespace {

using eng::Color;

// Taken by position from the app table at compile time: reordering PhoneUI::APPS would change the
// colour of this whole app.
constexpr Color HIJAU_SMS = PhoneUI::APPS[0].warna;
constexpr Color PUTIH{1.0f, 1.0f, 1.0f};
constexpr Color HIJAU_MUDA{0.86f, 0.96f, 0.86f};
constexpr Color ABU_TEPI{0.82f, 0.84f, 0.87f};
constexpr Color TEKS_GELAP{0.16f, 0.17f, 0.2f};
constexpr Color TEKS_REDUP{0.45f, 0.47f, 0.52f};
constexpr Color GELEMBUNG_KIRI{0.9f, 0.92f, 0.95f};
constexpr Color GELEMBUNG_KANAN{0.78f, 0.93f, 0.8f};
constexpr Color MERAH_BADGE{0.88f, 0.18f, 0.18f};
constexpr Color KARTU_BIRU{0.86f, 0.92f, 1.0f};
constexpr Color KARTU_PINK{1.0f, 0.88f, 0.93f};
constexpr Color TEPI_BIRU{0.35f, 0.55f, 0.85f};
constexpr Color TEPI_PINK{0.9f, 0.45f, 0.65f};
constexpr float LEBAR_GELEMBUNG = 220.0f;
constexpr float TINGGI_BARIS = 64.0f;
constexpr size_t PANJANG_CUPLIKAN = 28;
// Threads up to this many messages draw them all.
constexpr size_t BLOK_TANPA_SEMBUNYI = 40;

// Makes the one-line preview of a thread. Lengths are counted in characters, not bytes: a text of
// 28 stays whole, while one of 30 is cut to 27 plus the ellipsis, which makes 28 again.
std::string cuplikan(std::string teks) {
  std::replace(teks.begin(), teks.end(), '\n', ' ');
  if (eng::utf8_length(teks) <= PANJANG_CUPLIKAN) return teks;
  return eng::utf8_truncate(teks, PANJANG_CUPLIKAN - 1) + "…";
}

// A wrapped bubble, on the left (the sender) or the right (the player).
void gelembung(eng::VBoxContainer& list, const std::string& teks, bool kanan, Color teks_warna = TEKS_GELAP) {
  // The fixed minimum width gives the wrapping label something to wrap against, and the height
  // follows from its lines. The shrink flags below keep the bubble at its own side instead of
  // letting it stretch over the row.
  auto p = ShopUI::panel(kanan ? GELEMBUNG_KANAN : GELEMBUNG_KIRI, kanan ? GELEMBUNG_KANAN.darkened(0.12f) : ABU_TEPI,
                         14, 1, 10);
  p->set_name(kanan ? "GelembungKanan" : "GelembungKiri");
  p->set_custom_minimum_size({LEBAR_GELEMBUNG, 0});
  p->set_size_flags_horizontal(kanan ? eng::Control::SIZE_SHRINK_END : eng::Control::SIZE_SHRINK_BEGIN);
  p->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto l = ShopUI::label(teks, 15, teks_warna);
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  p->add_child(std::move(l));
  list.add_child(std::move(p));
}

eng::Label* label_kecil(eng::VBoxContainer& list, std::string teks, Color warna, eng::HAlign align) {
  auto l = ShopUI::label(std::move(teks), 12, warna, align);
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  return list.add_child(std::move(l));
}

// Our fonts have no emoji: the gift line's leading "🎁" is drawn as a small present instead.
constexpr std::string_view EMOJI_HADIAH = "🎁";

// A small present painted from plain shapes at fixed coordinates, which assume the 16 by 16 box
// reserved in the constructor. A change of that size needs the numbers in _draw changed too.
class GambarHadiah : public eng::Control {
 public:
  explicit GambarHadiah(Color warna) : eng::Control("GambarHadiah"), _warna(warna) {
    set_custom_minimum_size({16, 16});
    set_mouse_filter(eng::MouseFilter::IGNORE);
    // Keeps the picture level with the first line when the text beside it wraps onto several.
    set_size_flags_vertical(eng::Control::SIZE_SHRINK_BEGIN);
  }

 protected:
  void _draw(eng::Canvas& c) override {
    // Later shapes cover earlier ones: the box (y 6 to 15), the lid over its top edge (y 4 to 7),
    // then the ribbon across both (x 7 to 9) and the two loops of the bow.
    c.draw_rect({{2, 6}, {12, 9}}, _warna);
    c.draw_rect({{1, 4}, {14, 3}}, _warna.lightened(0.15f));
    c.draw_rect({{7, 4}, {2, 11}}, ShopUI::KUNING);
    c.draw_circle({5.5f, 3}, 2.2f, ShopUI::KUNING);
    c.draw_circle({10.5f, 3}, 2.2f, ShopUI::KUNING);
  }

 private:
  Color _warna;
};

void tambah_baris_hadiah(eng::VBoxContainer& list, std::string teks, Color warna) {
  auto baris = std::make_unique<eng::HBoxContainer>("Hadiah");
  baris->add_theme_constant_override("separation", 4);
  baris->set_mouse_filter(eng::MouseFilter::IGNORE);
  // Tested on the finished text, since a translation may leave the emoji out; such a line simply
  // gets no picture. The erase counts bytes, which is what the size of a string_view gives.
  if (teks.starts_with(EMOJI_HADIAH)) {
    teks.erase(0, EMOJI_HADIAH.size());
    if (teks.starts_with(' ')) teks.erase(0, 1);
    baris->add_child(std::make_unique<GambarHadiah>(ShopUI::MERAH));
  }
  auto l = ShopUI::label(std::move(teks), 12, warna);
  l->set_auto_translate(false);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  baris->add_child(std::move(l));
  list.add_child(std::move(baris));
}

// Joins the gifts into one line, such as "A ×2, B ×1". An id the fish table doesn't know is shown
// as it is, and an amount that is not an integer shows as 0.
std::string baris_hadiah(const eng::Dictionary& hadiah) {
  std::string isi;
  for (const auto& [kunci, nilai] : hadiah) {
    if (!kunci.is_string()) continue;
    const std::string id = kunci.as_string();
    const FishItem* ikan = FishDB::get_fish(id);
    // Looks at the text built so far rather than at a counter, so a skipped key leaves no stray
    // comma.
    if (!isi.empty()) isi += ", ";
    isi += trf("%s ×%d", ikan ? tr(ikan->nama) : id,
                        nilai.is_int() ? nilai.as_int() : 0);
  }
  return tr("🎁 Hadiah masuk tas: ") + isi;
}

}  // namespace

// Returns one sender's messages oldest first, the order a thread is read in, by walking the
// newest-first inbox backwards. The pointers lead into the inbox's own records, so the caller can
// mark them read, but must not keep them past a change to the inbox.
std::vector<eng::Dictionary*> PhoneUI::_pesan_dari(const std::string& dari) {
  std::vector<eng::Dictionary*> out;
  // The test comes before the decrement takes effect in the body, so the unsigned index ends at 0
  // and an empty inbox gives no pass at all.
  for (size_t i = SmsInbox::pesan.size(); i-- > 0;) {
    eng::Dictionary* m = SmsInbox::pesan[i].dictionary_ptr();
    if (m && m->get_string("dari") == dari) out.push_back(m);
  }
  return out;
}

void PhoneUI::_sms() {
  _app_header("Pesan", HIJAU_SMS);
  eng::VBoxContainer* list = _scroll_list();
  // One pass over the inbox, newest first: each sender's thread once, where its newest is.
  struct Thread {
    std::string dari;
    const eng::Dictionary* terbaru = nullptr;
    int64_t belum = 0;
  };
  std::vector<Thread> pengirim;
  // Maps a sender to an index in pengirim, not to a pointer, because the vector moves its elements
  // as it grows.
  std::unordered_map<std::string, size_t> posisi;
  for (const eng::Variant& v : SmsInbox::pesan) {
    const eng::Dictionary* m = v.dictionary_ptr();
    if (!m) continue;
    std::string dari = m->get_string("dari");
    // The size is the index a new thread is about to take; for a known sender try_emplace leaves
    // the stored one alone. With messages from A, B, A, A gets 0 and B gets 1, and the third
    // message only adds to A's unread count. The name may be moved out afterwards because the map
    // has made its own copy.
    auto [it, baru] = posisi.try_emplace(dari, pengirim.size());
    if (baru) pengirim.push_back({std::move(dari), m, 0});
    if (!m->get_bool("dibaca")) ++pengirim[it->second].belum;
  }
  if (pengirim.empty()) {
    list->add_child(ShopUI::label("Belum ada pesan.", 15, TEKS_REDUP, eng::HAlign::CENTER));
    return;
  }
  for (const Thread& th : pengirim) {
    const std::string& dari = th.dari;
    const int64_t belum = th.belum;
    auto baris = ShopUI::panel(belum > 0 ? HIJAU_MUDA : PUTIH, ABU_TEPI, 12, 1, 8);
    baris->set_name("Thread" + std::to_string(list->child_count() + 1));
    baris->set_custom_minimum_size({0, TINGGI_BARIS});
    auto isi = std::make_unique<eng::HBoxContainer>();
    isi->add_theme_constant_override("separation", 8);
    // The boxes and the badge inside a row ignore the mouse so that a tap anywhere on them reaches
    // the row's panel, which carries the handler.
    isi->set_mouse_filter(eng::MouseFilter::IGNORE);
    isi->add_child(_avatar(dari, HIJAU_SMS));
    auto teks = std::make_unique<eng::VBoxContainer>();
    teks->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
    teks->add_theme_constant_override("separation", 2);
    teks->set_mouse_filter(eng::MouseFilter::IGNORE);
    // Only the shown name is translated. The raw sender text stays the key that opens the thread
    // and finds its messages.
    auto nama = ShopUI::label(tr(dari), 16, TEKS_GELAP);
    nama->set_auto_translate(false);
    nama->set_clip_text(true);
    teks->add_child(std::move(nama));
    auto pratinjau = ShopUI::label(cuplikan(SmsInbox::teks_tampil(*th.terbaru)), 12, TEKS_REDUP);
    pratinjau->set_auto_translate(false);
    pratinjau->set_clip_text(true);
    teks->add_child(std::move(pratinjau));
    isi->add_child(std::move(teks));
    if (belum > 0) {
      auto badge = ShopUI::panel(MERAH_BADGE, PUTIH, 12, 2, 2);
      badge->set_size_flags_vertical(eng::Control::SIZE_SHRINK_CENTER);
      badge->set_custom_minimum_size({26, 24});
      badge->set_mouse_filter(eng::MouseFilter::IGNORE);
      auto n = ShopUI::label(std::to_string(belum), 12, PUTIH, eng::HAlign::CENTER);
      n->set_auto_translate(false);
      badge->add_child(std::move(n));
      isi->add_child(std::move(badge));
    }
    baris->add_child(std::move(isi));
    eng::PanelContainer* b = list->add_child(std::move(baris));
    // Copies the sender's name, since the list of threads it refers to is gone once this function
    // returns.
    saat_diketuk(*b, *this, [this, dari] { _sms_thread(dari); });
  }
}

// Builds the whole thread anew from the inbox. It serves the first opening as well as each change
// while it is open: a reply chosen, an answer arriving, an offer taken or refused. Drawing a
// message also marks it read.
void PhoneUI::_sms_thread(const std::string& dari) {
  Sfx::play(this, "tap", SUARA_TAP_DB);
  _clear();
  _thread_aktif = dari;
  _status_bar();
  auto kepala = std::make_unique<eng::HBoxContainer>("Header");
  kepala->add_theme_constant_override("separation", 8);
  auto kembali = ShopUI::button("‹", HIJAU_SMS, 24, {44, 40});
  kembali->set_auto_translate(false);
  // _sms counts the unread messages afresh, so a thread just read comes back without its badge.
  kembali->pressed.connect(*this, [this] { _sms(); });
  kepala->add_child(std::move(kembali));
  kepala->add_child(_avatar(dari, HIJAU_SMS));
  auto nama = ShopUI::label(tr(dari), 18, TEKS_GELAP);
  nama->set_auto_translate(false);
  nama->set_clip_text(true);
  nama->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  nama->set_size_flags_vertical(eng::Control::SIZE_FILL);
  nama->set_vertical_alignment(eng::VAlign::CENTER);
  kepala->add_child(std::move(nama));
  _screen->add_child(std::move(kepala));

  eng::VBoxContainer* list = _scroll_list();
  const std::vector<eng::Dictionary*> semua = _pesan_dari(dari);
  const size_t jumlah = SmsInbox::pesan.size();
  for (size_t i = 0; i < semua.size(); ++i) {
    eng::Dictionary& m = *semua[i];
    // One block per record, each under its own name: a long thread of same-named rows would
    // make every added row search all of its siblings' names.
    auto kotak = std::make_unique<eng::VBoxContainer>("Pesan" + std::to_string(i + 1));
    kotak->add_theme_constant_override("separation", 8);
    kotak->set_mouse_filter(eng::MouseFilter::IGNORE);
    eng::VBoxContainer* blok = list->add_child(std::move(kotak));
    // Kept in display order for _sembunyikan_jauh, which works on whole blocks.
    _blok_thread.push_back(blok);
    gelembung(*blok, SmsInbox::teks_tampil(m), false);
    const eng::Variant hadiah = m.get("hadiah");
    if (const eng::Dictionary* h = hadiah.dictionary_ptr(); h && !h->empty()) {
      tambah_baris_hadiah(*blok, baris_hadiah(*h), HIJAU_SMS.darkened(0.3f));
    }
    label_kecil(*blok, SmsInbox::hari_tampil(m), TEKS_REDUP, eng::HAlign::RIGHT);
    m.set("dibaca", true);
    const std::string balasan = m.get_string("balasan");
    // An unanswered message ends its block here; the bubbles below belong to the player's reply
    // and the sender's response to it.
    if (balasan.empty()) continue;
    const std::string id = SmsBalas::id_pengirim(m);
    gelembung(*blok, PlayerProfile::format(tr(balasan), id), true);
    const std::string respons = SmsBalas::respons_tampil(m);
    if (respons.empty()) continue;
    // _respons_tunda counts from the inbox's old end, because new messages come in at the front
    // and would shift a plain index. In an inbox of 5 the newest record has the value 4; after one
    // more arrival, 6 - 1 - 4 gives index 1, the same record. The size check comes first so that
    // the unsigned subtraction cannot wrap.
    const bool tunda = _respons_tunda && *_respons_tunda < jumlah &&
                       &m == SmsInbox::pesan[jumlah - 1 - *_respons_tunda].dictionary_ptr();
    if (tunda) {
      gelembung(*blok, tr("sedang mengetik..."), false, TEKS_REDUP);
    } else {
      gelembung(*blok, respons, false);
    }
  }
  // Both cards go in before the scroll is started, so the end it moves to includes them.
  _tawaran_pesanan(*list, dari);
  _balas_sms(*list, dari);
  if (auto* gulir = dynamic_cast<SwipeScroll*>(list->parent())) {
    _gulir_thread = gulir;
    eng::spawn(*this, _gulir_ke_akhir(gulir));
  }
}

// Spares a long thread the drawing of messages far from the view by hiding what is inside their
// blocks. It starts at 40 blocks; a shorter thread, or one whose scroll area is gone, is left
// alone.
void PhoneUI::_sembunyikan_jauh() {
  SwipeScroll* gulir = _gulir_thread.get();
  if (!gulir || _blok_thread.size() < BLOK_TANPA_SEMBUNYI) return;
  // The view grows by its own height on both sides: one at y 100 that is 600 high becomes -500 to
  // 1300. Messages are thus shown again before they scroll into sight.
  eng::Rect2 tampak = gulir->get_global_rect();
  tampak.position.y -= tampak.size.y;
  tampak.size.y *= 3.0f;
  // Every rect first: reading one after a change would lay the whole list out again.
  std::vector<eng::Rect2> rect;
  rect.reserve(_blok_thread.size());
  for (eng::Control* blok : _blok_thread) rect.push_back(blok->get_global_rect());
  for (size_t b = 0; b < _blok_thread.size(); ++b) {
    eng::Control* blok = _blok_thread[b];
    const eng::Rect2& r = rect[b];
    if (r.size.y <= 0.0f) continue;  // not laid out yet
    const bool jauh = !r.intersects(tampak);
    // The first child stands for the whole block, as its children are switched together. A block
    // already in the wanted state is skipped, which avoids needless layout work.
    if (blok->child_count() == 0 || !static_cast<eng::CanvasItem*>(blok->child(0))->is_visible() == jauh) continue;
    // A hidden message keeps its height, so the list and its scroll stay as they were.
    blok->set_custom_minimum_size({0.0f, jauh ? r.size.y : 0.0f});
    // The children are hidden rather than the block, because the block has to stay in the layout
    // to hold the height set above.
    for (size_t i = 0; i < blok->child_count(); ++i) {
      if (auto* anak = dynamic_cast<eng::CanvasItem*>(blok->child(i))) anak->set_visible(!jauh);
    }
  }
}

eng::Task<> PhoneUI::_gulir_ke_akhir(eng::NodeRef<SwipeScroll> gulir) {
  // Wrapped texts take their height only once their width is known, a frame after the first
  // layout: scrolling sooner would leave the thread's last card below the screen.
  co_await eng::next_frame();
  co_await eng::next_frame();
  // The task runs on the phone, not on the scroll area, and the thread may have been rebuilt
  // during the two frames; the reference is then empty and nothing is scrolled.
  if (SwipeScroll* g = gulir.get()) g->set_v_scroll(g->get_v_scroll_max());
}

// Adds the card of possible replies when this sender has a message that can be answered. While a
// response is pending no thread gets one, because _respons_tunda has room for a single message.
void PhoneUI::_balas_sms(eng::VBoxContainer& list, const std::string& dari) {
  eng::Dictionary* m = SmsBalas::pesan_bisa_dibalas(dari);
  if (!m || _respons_tunda) return;
  const std::string id = SmsBalas::id_pengirim(*m);
  const bool romantis = SmsBalas::kategori(*m, id) == "romantis";
  auto kartu = ShopUI::panel(romantis ? KARTU_PINK : KARTU_BIRU, romantis ? TEPI_PINK : TEPI_BIRU, 14, 2, 10);
  kartu->set_name("KartuBalas");
  kartu->set_mouse_filter(eng::MouseFilter::IGNORE);
  auto isi = std::make_unique<eng::VBoxContainer>();
  isi->add_theme_constant_override("separation", 6);
  isi->add_child(ShopUI::label("Balas pesan?", 15, (romantis ? TEPI_PINK : TEPI_BIRU).darkened(0.3f)));
  // Handed to _pilih_balasan, which uses it to tell whether the message being answered is still
  // the one this card was built for.
  const std::string teks_pesan = m->get_string("teks");
  for (const SmsBalas::Pasangan& p : SmsBalas::opsi(*m)) {
    auto tombol = ShopUI::panel(romantis ? TEPI_PINK : TEPI_BIRU, (romantis ? TEPI_PINK : TEPI_BIRU).darkened(0.25f), 10,
                                2, 8);
    tombol->set_name("OpsiBalas");
    // Translated first and then filled in for this villager, the same way _sms_thread shows the
    // reply once it has been sent.
    auto l = ShopUI::label(PlayerProfile::format(tr(p.o), id), 14, PUTIH);
    l->set_auto_translate(false);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    tombol->add_child(std::move(l));
    eng::PanelContainer* t = isi->add_child(std::move(tombol));
    saat_diketuk(*t, *this, [this, dari, teks_pesan, p] { _pilih_balasan(dari, teks_pesan, p); });
  }
  kartu->add_child(std::move(isi));
  list.add_child(std::move(kartu));
}

// Records the reply, shows the typing bubble in place of the response and starts the wait that
// reveals it. When the check on the message fails, the thread is only redrawn and nothing is
// answered.
void PhoneUI::_pilih_balasan(const std::string& dari, const std::string& teks_pesan, const SmsBalas::Pasangan& p) {
  // A message that came in since the card was built is answered by its own card.
  eng::Dictionary* m = SmsBalas::pesan_bisa_dibalas(dari);
  if (!m || _respons_tunda || m->get_string("teks") != teks_pesan) return _sms_thread(dari);
  SmsBalas::balas(m, p);
  Sfx::play(this, "tap", SUARA_TAP_DB);
  const size_t jumlah = SmsInbox::pesan.size();
  for (size_t i = 0; i < jumlah; ++i) {
    // Stored as the distance from the oldest record: index 0 of 12 messages gives 11. It must be
    // set before the redraw below, which reads it to draw the typing bubble and to withhold the
    // next reply card.
    if (SmsInbox::pesan[i].dictionary_ptr() == m) _respons_tunda = jumlah - 1 - i;
  }
  _sms_thread(dari);
  eng::spawn(*this, _tunggu_respons(dari));
}

// Takes the name by value, as the coroutine goes on after the caller's string may be gone.
eng::Task<> PhoneUI::_tunggu_respons(std::string dari) {
  co_await eng::wait_seconds(JEDA_MENGETIK);
  // Cleared before the redraw, or the typing bubble would be drawn again. It is cleared even if
  // the player has gone to another thread, so replies work again; the response then shows at the
  // next opening, without sound.
  _respons_tunda.reset();
  if (_thread_aktif != dari) co_return;
  Sfx::play(this, "qris_ok", -8.0, 1.3);
  _sms_thread(dari);
}

}  // namespace padaro
