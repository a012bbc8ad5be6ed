#pragma once
// PadaroShop: the food-stall scene. `instance` is the stall while it is open and on screen;
// `sedang_jeda` the stall closed for a while and kept hidden until it is resumed in the same
// phase. While it runs as the tutorial nothing may be saved.
//
// The scene (scenes/minigame/padaro_shop) is an overlay layer under the windows and cards: the
// counter built from its layout record, the set-up panel, the shift with its clock, and the
// report. The entrance (ShopEntrance) opens it and waits for `closed` or `dijeda`.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/layar_penuh.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/variant.hpp"
#include "engine/vector2.hpp"
#include "stall/aturan_pelanggan.hpp"
#include "stall/shop_customer.hpp"

namespace eng {
class Button;
class Control;
class Label;
class Node2D;
class SceneTree;
class Tween;
}

namespace padaro {

class AntrianHud;
class ChangePanel;
class EtalaseSlot;
class QrisPanel;
class HudIcon;
class PadaroMenu;
class PadaroTutorial;
struct MenuItem;
class RakMatang;
class StockBowl;
class ShiftReport;
class ShopCustomer;
class ShopObject;
class Tatakan;
class TatakanSource;
class Wajan;

class PadaroShop : public eng::CanvasLayer {
 public:
  static constexpr const char* SCENE = "scenes/minigame/padaro_shop";
  // Over the world and the HUD, under the windows (15) and the cards (28).
  static constexpr int LAYER = 12;
  static constexpr double DETIK_PER_FASE = 300.0;
  static constexpr double JEDA_MIN_SISA = 60.0;
  static constexpr int PER_HALAMAN = 8;
  static constexpr double JEDA_PELANGGAN_PERTAMA = 3.0;
  static constexpr const char* FLAG_STIKER_MATI = "stiker_qris_mati";
  static constexpr eng::Vector2 BASE_SIZE{1280.0f, 720.0f};

  PadaroShop();
  ~PadaroShop() override;

  // Registers the stall scene under SCENE: a stall that builds its counter when it is ready.
  static void register_scene();

  static inline eng::NodeRef<PadaroShop> instance;
  static inline eng::NodeRef<PadaroShop> sedang_jeda;

  // Set-up screen, open shift, closing, report, making wrapped rice.
  enum class Fase { SETUP, BUKA, TUTUP, LAPORAN, BUNGKUS };
  // The customer at the counter: none, walking in, ordering, reacting to the tray, paying, leaving.
  enum class Cust { KOSONG, DATANG, PESAN, REAKSI, BAYAR, PERGI };
  Cust cust = Cust::KOSONG;
  // Seconds until the next customer is due; the first comes 3 s after opening.
  double spawn_timer = 0.0;
  // The food effect taken for this shift, "" if none.
  std::string _buff_warung;
  double peluang_qris = 0.35;
  double peluang_qris_stiker = 0.7;
  // When a closing shift sends the queue home.
  eng::Signal<> antrian_kosongkan;

  bool tutorial = false;
  bool tutorial_minuman = false;
  // Built in tutorial mode from a menu or counter that lacks what the lesson needs: no lesson
  // is laid over it, and whoever opened it closes it again with a word to the player.
  bool tutorial_gagal = false;
  // Builds the counter, the panels and the HUD when ready; the counter demo builds its own.
  bool penuh = false;
  Fase fase = Fase::SETUP;
  double detik_per_fase = DETIK_PER_FASE;
  double time_left = 0.0;
  // The shift's counters, made when the stall is set up; one shift may span midday and night.
  std::map<std::string, int64_t> stats;

  eng::Signal<> closed;
  eng::Signal<> dijeda;

  // A shift may open now: always in the tutorial; else not without a calendar, in the
  // morning, or once this phase's shift has ended.
  bool boleh_buka() const;
  // One owned tray holds rice and one another dish.
  bool etalase_siap() const;
  // The player's first tutorial: no way back out of it.
  static bool tutorial_wajib();
  void start_shift();
  // "Kelola": the management window, one at a time.
  void buka_kelola();
  // Wrapped rice for the bag, outside a shift and outside the tutorial.
  bool bisa_bungkus_sendiri() const;
  void _mulai_bungkus();
  void _simpan_bungkus();
  void _selesai_bungkus();
  // The packs open orders still need, shown while packing.
  void _segarkan_pesanan_hud();
  eng::Control* panel_pesanan() const { return _panel_pesanan.get(); }
  eng::Control* panel_toast() const { return _panel_toast.get(); }
  // The QR sticker is owned and not switched off.
  bool stiker_qris_aktif() const;
  void _tukar_stiker();
  // Nothing left to make an order from: the card, then the shift closes. Once at a time.
  void stok_habis();
  ShopCustomer* pelanggan() const { return _pelanggan.get(); }
  void end_shift(bool timeout);
  // Freezes or thaws the shift: the stage stops, so pans neither cook nor burn, and the clock
  // stands still.
  void _set_paused(bool v);
  bool paused() const { return _paused; }
  // "⏸ Pause" and the pause card's "▶ Lanjutkan".
  void pause_manual();
  void lanjut_manual();
  // "Kembali" on the set-up panel: the display is kept and the stall closes without a shift.
  void kembali();
  // "Tutup Sementara": asks the entrance to put the stall aside.
  void jeda();
  // The entrance's halves of a break, while the screen is black.
  void terapkan_jeda();
  void terapkan_lanjut();
  // Writes the trays' dishes into PadaroState::etalase, one entry per tray.
  void simpan_etalase();
  // The stall's short notice; the last one given shows.
  void toast(const std::string& teks, double detik);
  const std::string& teks_toast() const { return _toast; }
  eng::Node2D* panggung() const { return _panggung.get(); }
  eng::Button* btn_buka() const { return _btn_buka.get(); }
  eng::Button* btn_kelola() const { return _btn_kelola.get(); }
  // "Selesaikan": serves the plate in a shift.
  eng::Button* btn_selesaikan() const { return _btn_selesaikan.get(); }
  eng::Button* btn_tutup() const { return _btn_tutup.get(); }
  // The set-up panel with "Kelola" and "Buka Warung!".
  eng::Control* panel_setup() const { return _panel.get(); }
  ShiftReport* laporan() const { return _laporan.get(); }
  // The dishes' names for the counter's badges; none outside a running stall.
  const PadaroMenu* menu = nullptr;
  // The display case's page, from 0.
  int halaman = 0;
  // Most customers in the queue: sizes the queue column.
  int maks_antrian = 5;
  float geser_pelanggan_upgrade = 5.0f;
  // Where the serving tray rests on the counter.
  eng::Vector2 posisi_tatakan_asal;
  ChangePanel* panel_kembalian() const;
  QrisPanel* panel_qris() const;
  // The tutorial's overlay, over the stall's screen.
  eng::NodeRef<PadaroTutorial> tutor;
  eng::Color warna_malam{0.55f, 0.58f, 0.85f};
  // The customer's speech bubble, from the customer's feet: it keeps left of x 456 on the stage.
  static constexpr eng::Vector2 POSISI_BALON{-214.0f, -404.0f};
  static constexpr float LEBAR_BALON = 420.0f;
  eng::Color warna_pinggir{0.2f, 0.12f, 0.07f};
  eng::Color warna_isian_pinggir{0.8f, 0.75f, 0.7f};
  AntrianHud* antrian_hud() const { return _antrian.get(); }
  // What the HUD's clock reads.
  std::string teks_jam() const;
  bool toast_tampak() const;
  // The day or the night look: the background's tint and the lamps, at once or over 2 s.
  void _apply_night(bool instant = false);

  // 2 with the extra display, else one page per 8 trays owned, at least 1.
  int jumlah_halaman() const;
  // Clamps to the pages and turns to that page.
  virtual void ganti_halaman(int h);

  // What a tap on each counter object asks of the stall.
  virtual void tap_etalase(EtalaseSlot& slot);
  virtual void tap_bowl(StockBowl& bowl);
  virtual void tap_rak(RakMatang& rak);
  virtual void tap_tatakan_source(TatakanSource& src);
  virtual void tap_tatakan();
  virtual void tap_wajan(Wajan& pan);

  // --- Customers: the queue, the order, the plate, the payment ---
  // A scripted customer of the tutorials: the generic row `warga` (modulo the rows), its name
  // or `nama`, the order, take-away, how it pays ("pas", "qris" or cash with change) and the
  // notes it hands over.
  struct SkripPelanggan {
    std::vector<std::string> items;
    std::optional<bool> bungkus;
    std::string bayar;
    std::vector<int64_t> lembar;
    std::optional<int> minuman;
    int warga = 7;
    std::string nama;
  };
  struct Antri {
    std::string nama = "Pelanggan";
    std::string gambar;
    float tinggi = 0.0f;
    std::string npc_id;
    std::string warga_id;
    float wajah_kiri = 0.12f;
    float wajah_sisi = 0.76f;
    double sabar = 0.0;
    double tunggu = 0.0;
    std::optional<SkripPelanggan> skrip;
  };
  struct Penilaian {
    int stars = 5;
    int err = 0;
    std::string text;
    int mood = 0;  // ShopCustomer::Mood
  };
  AturanPelanggan aturan;
  float tinggi_bustup = 275.0f;
  float tinggi_bustup_warga = 250.0f;
  std::vector<Antri> antrian;
  std::vector<std::string> order_items;
  bool order_bungkus = false;
  // --- Drinks at the level-2 stall ---
  // The chance a customer adds a drink while the drinks corner stands.
  double peluang_minuman = 0.75;
  // The drink ordered by the customer at the counter (a drink menu index); none for no drink.
  std::optional<int> order_minuman;
  // The drink panel's last result once it closed with a filled glass; empty until then.
  eng::Dictionary _hasil_minum;
  // The panel closed with a filled glass: the drink counts as made.
  bool _minuman_dibuat = false;
  // The panel was closed, made or not: the meal may be served.
  bool _minuman_dilewati = false;
  bool _minuman_sedang = false;
  // The glass kept between openings, with the stock it took under "dipakai".
  eng::Dictionary _minuman_isi;
  // The drink for a new customer: the script's, else none in the tutorial, for other scripts or
  // without the drinks corner, else one of the temperature drawn that the stock can make.
  std::optional<int> _pilih_minuman(const std::optional<SkripPelanggan>& skrip);
  // Shows, labels and colours "Minuman" for the counter and the drink as they stand.
  void _atur_tombol_minuman();
  eng::Button* btn_minuman() const { return _btn_minuman.get(); }
  // "Minuman": the drink panel for the customer at the counter, once at a time.
  void buka_minuman();
  [[nodiscard]] eng::Task<eng::Dictionary> _layani_minuman();
  // Served with 2 stars or more in the right container with the right ice.
  static bool _minuman_benar(const eng::Dictionary& r);
  // Served with no star: not paid for.
  static bool _minuman_parah(const eng::Dictionary& r);
  struct Komentar {
    std::string teks;
    int mood = 0;  // ShopCustomer::Mood
  };
  // The customer's word on a served drink with one error.
  Komentar _komentar_minuman();
  // The kept glass's ingredients back to stock; the glass and the result are forgotten.
  void _kembalikan_minuman_tertunda();
  double patience = 0.0;
  double waited = 0.0;
  double _rasio = 1.0;
  std::string cust_npc_id_sekarang;
  bool cust_warga_kota = false;
  std::string cust_warga_id;
  std::string cust_nama;
  std::string paksa_bayar;
  std::vector<int64_t> paksa_lembar;
  std::set<std::string> _npc_sudah_datang;
  std::set<std::string> _warga_datang;
  // The stall's own generator, seeded when the scene starts.
  eng::RandomNumberGenerator rng;

  int kapasitas_antrian() const { return aturan.kapasitas_antrian(PadaroState_reputasi()); }
  double jeda_datang() { return aturan.jeda_datang(rng, PadaroState_reputasi()); }
  void _tambah_antrian();
  std::vector<std::string> _kandidat_npc() const;
  void _spawn_customer();
  std::vector<std::string> make_order();
  bool _available(const MenuItem& it) const;
  std::string _order_text();
  std::vector<ShopCustomer::Pesanan> _isi_pesanan_visual() const;
  std::string _sapa() const;
  std::string _sapa_b() const;
  int64_t harga_wajar(const std::string& id) const;
  double rasio_harga(const std::vector<std::string>& ids) const;
  void _add_rep(int64_t n);
  void tutorial_pelanggan(SkripPelanggan skrip);
  // "Selesaikan" in the open shift: the plate goes to the customer at the counter.
  void serve();
  Penilaian evaluate(const std::vector<std::string>& served, bool bungkus);
  int64_t tagihan(const std::vector<std::string>& served) const;
  // The drink's price when it was made and is no disaster, else 0.
  int64_t tagihan_minuman() const;
  std::vector<int64_t> make_payment(int64_t total);
  double peluang_qris_efektif() const;
  // What a save writes of the stall's state: while a customer pays (from "Selesaikan" until
  // the reaction) the state as it stood when the plate went out, so a slot never holds the
  // customer's notes in the drawer without the sale booked and the change given.
  static eng::Dictionary padaro_untuk_simpan();

  // --- The hands: presses on the counter, in stage coordinates ---
  // Dragging starts once the pointer is this far from the press.
  static constexpr float JARAK_SERET = 18.0f;
  // The counter takes presses: set-up, shift or packing, nothing frozen, no window over it.
  bool _interactive() const;
  // A screen position in stage coordinates.
  eng::Vector2 stage_point(eng::Vector2 screen) const;
  // The object on top at a stage point; the page indicator never.
  ShopObject* object_at(eng::Vector2 p) const;
  void tekan(eng::Vector2 p);
  void geser(eng::Vector2 p);
  void lepas(eng::Vector2 p);
  // Lets go of whatever is held.
  void _cancel_hold();
  bool memegang() const { return static_cast<bool>(_held_sprite.get()); }
  const std::string& held() const { return _held; }
  EtalaseSlot* held_slot() const { return _held_slot.get(); }
  bool dragging() const { return _dragging; }
  // "Undo" and "Clear" of the serving tray: dishes go back to stock, fried pieces to their rack.
  void undo_tatakan();
  void clear_tatakan();
  // The tray picker of set-up: which dish a display tray shows.
  void open_nampan_picker(EtalaseSlot& slot);
  void set_nampan(EtalaseSlot& slot, const std::string& id);
  void tutup_picker();
  bool picker_terbuka() const { return static_cast<bool>(_picker.get()); }
  eng::Control* picker() const { return _picker.get(); }
  // Owned tools onto the counter, pictures from stock, everything redrawn.
  void _refresh_objects();
  void _apply_peralatan();
  // The first rack of that dish, shown or not.
  RakMatang* _rak_for(const std::string& id) const;
  Tatakan* tatakan() const { return _tatakan.get(); }
  // The display trays in tray order.
  std::vector<EtalaseSlot*> _slots() const;
  const std::vector<ShopObject*>& objects() const { return _objects; }
  // A raw piece of id let go over a pan.
  void taruh_di_wajan(Wajan& pan, const std::string& id);
  // The phase key the stall was put aside in (PadaroState::kunci_fase).
  std::string kunci_jeda;

  // A stall put aside in this phase is waiting to be resumed. One from an earlier phase is
  // freed here, so an old shift never comes back on a later visit.
  static bool ada_jeda();
  // The card that sends the player back to the stall first; returns when it is closed.
  [[nodiscard]] static eng::Task<> beritahu_jeda(eng::SceneTree& tree);

  // Frees a stall kept closed for a while, so that its shift never resumes in another game.
  // A slot loaded or a new game scene owns the stall state now: the stall stores nothing.
  static void buang_jeda() {
    if (PadaroShop* s = sedang_jeda.get()) {
      s->_tanpa_simpan = true;
      s->queue_free();
    }
    sedang_jeda.reset();
  }
  // The food left out when a shift ends: the serving tray gives its dishes back as "Clear"
  // does; a frying or done piece goes onto its rack if there is room, else one portion back to
  // stock; a burnt one is thrown away.
  void selamatkan_makanan();

  // Stores the cooked pieces on the racks into PadaroState before a save, with the food out
  // on the counter put back as the end of the shift would: a save never loses it.
  virtual void _simpan_rak();

 protected:
  // On screen, the stall holds the world at normal speed and hides the HUD's left column.
  void _enter_tree() override;
  void _exit_tree() override;
  void _ready() override;
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  // A dish that leaves the serving tray: a fried piece onto its rack while it has room, else
  // one portion back to stock.
  void _kembalikan(const std::string& id);
  // Shared test before anything goes onto the serving tray.
  bool _boleh_taruh(const std::string& id);
  void _pegang(const std::string& gambar, float alpha, float skala, eng::Vector2 at);
  void _jatuhkan(ShopObject* o);
  // A copy of the picture flies from one stage point to another in 0.3 s.
  void _fly(const std::string& gambar, eng::Vector2 dari, eng::Vector2 ke);
  std::string _nama(const std::string& id) const;
  void _kosongkan_tatakan();
  std::map<std::string, int64_t> _rak_untuk_simpan(std::map<std::string, int64_t>& ke_stok) const;
  void _tutup_setup();
  void _aksi_utama();
  void _perbarui_stiker();
  // A customer is being served or a payment or picker window is up: no pause, no break.
  bool _melayani() const;
  eng::Task<> _toast_nanti(std::string teks, double setelah, double lama);
  eng::Task<> _stok_habis();
  eng::Task<> _kelola_jalan();
  // The change or the QR panel is up (the customer's payment).
  bool _jendela_bayar() const;
  void _bangun();
  // Fits the stage to the screen and places the panels on it.
  void _sesuaikan();
  void _pasang_etalase();
  void _pulihkan_rak();
  void _masuk_setup();
  void _perbarui_hud();
  void _bangun_hud(eng::Control& ui);
  void _bangun_toast(eng::Control& ui);
  void _bangun_pinggir();
  void _jalankan_toast(double delta);
  void _sesuaikan_hud();
  eng::Task<> _tutup_jalan(bool timeout);
  eng::Task<> _tanya_malam();
  void _tampilkan_laporan();
  void _siapkan_sandbox();
  void _pulihkan_sandbox();
  static int64_t PadaroState_reputasi();
  void _jalankan_pelanggan(double delta);
  void _perbarui_antrian_hud();
  eng::Task<> _datang(Antri e);
  eng::Task<> _batal_kemahalan();
  eng::Task<> _customer_kabur();
  eng::Task<> _customer_leave();
  eng::Task<> _serve_jalan();
  eng::Task<int> _bayar(int64_t total, bool& qris);
  eng::Task<> _bayar_qris(int64_t total);
  eng::Task<int> _saranin_qris(int64_t total);
  void _show_cash_received(const std::vector<int64_t>& lembar);
  void _perbarui_ceklis();
  std::optional<eng::Dictionary> _simpanan_bayar;

  LayarPenuh::Tiket _layar;
  bool _musik = false;
  bool _tutup_di_siang = false;
  bool _paused = false;
  bool _tanpa_simpan = false;
  bool _pause_manual = false;
  bool _tanya_malam_jalan = false;
  std::string _toast;
  double _toast_sisa = 0.0;
  double _toast_pudar = 0.0;
  eng::WeakRef<eng::Tween> _tween_malam;
  int64_t _catat_keluar = 0;
  int64_t _catat_masuk = 0;
  int64_t jeda_keluar = 0;
  int64_t jeda_masuk = 0;
  // The tutorial's copy of the real stall and date, put back when the stall goes.
  struct Sandbox;
  std::unique_ptr<Sandbox> _sandbox;
  eng::NodeRef<eng::Node2D> _panggung;
  eng::NodeRef<eng::Control> _ui;
  eng::NodeRef<eng::Control> _panel;
  eng::NodeRef<eng::Label> _judul;
  eng::NodeRef<eng::Label> _teks;
  eng::NodeRef<eng::Button> _btn_buka;
  eng::NodeRef<eng::Control> _hud;
  eng::NodeRef<eng::Label> _jam;
  eng::NodeRef<eng::Label> _lbl_toast;
  eng::NodeRef<eng::Control> _panel_toast;
  eng::NodeRef<eng::Control> _pil_jam;
  eng::NodeRef<eng::Control> _kolom_kanan;
  eng::NodeRef<eng::Label> _lbl_fase;
  eng::NodeRef<eng::Label> _lbl_uang;
  eng::NodeRef<HudIcon> _ikon_fase;
  eng::NodeRef<eng::Node2D> _pinggir[4];
  eng::NodeRef<eng::Control> _letterbox;
  eng::NodeRef<AntrianHud> _antrian;
  eng::NodeRef<eng::Button> _btn_tutup;
  eng::NodeRef<eng::Button> _btn_jeda;
  eng::NodeRef<ShiftReport> _laporan;
  eng::NodeRef<eng::Control> _kartu_pause;
  eng::NodeRef<eng::Button> _btn_pause;
  eng::NodeRef<eng::Control> _aksi;
  eng::NodeRef<eng::Button> _btn_selesaikan;
  eng::NodeRef<eng::Button> _btn_selesai;
  eng::NodeRef<eng::Button> _btn_kelola;
  eng::NodeRef<eng::Button> _btn_minuman;
  eng::Task<> _minuman_jalan();
  // A new customer or one gone: no drink, nothing kept.
  void _lupakan_minuman();
  // The drink stock a glass holds now: the kept one, or the one in the open panel.
  std::map<std::string, int64_t> _minuman_tertahan() const;
  // Smaller buttons while "Minuman" shows, so the box fits.
  void _atur_ukuran_aksi(bool rapat);
  eng::NodeRef<eng::Control> _panel_pesanan;
  eng::NodeRef<eng::Button> _btn_stiker;
  eng::NodeRef<eng::Label> _lbl_stiker;
  eng::NodeRef<ShopCustomer> _pelanggan;
  bool _stok_habis_jalan = false;
  eng::NodeRef<eng::Control> _panel_kembalian;
  eng::NodeRef<eng::Control> _panel_qris;

  std::vector<ShopObject*> _objects;
  eng::NodeRef<Tatakan> _tatakan;
  std::string _held;
  eng::NodeRef<EtalaseSlot> _held_slot;
  eng::NodeRef<eng::Node2D> _held_sprite;
  eng::Vector2 _press_pos;
  bool _dragging = false;
  eng::NodeRef<eng::Control> _picker;
};

}  // namespace padaro
