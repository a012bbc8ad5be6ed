#pragma once
// PhoneUI: the in-game phone, a modal overlay on layer 15 with the phone body at the right of
// the screen and a home screen of ten apps. Only the HUD's PhoneButton opens it; it freezes the
// player while open and frees itself when it closes. Nothing of it is saved: it always opens
// on its home screen in portrait, and every screen is rebuilt from the game state each time it
// is shown.
//
// Every screen of every app is built into one column (`_screen`) and cleared before the next.
// The apps are methods of this class, one source file each (phone_ui_sms.cpp, …). Turns and a
// reply's typing pause are tasks owned by the phone: when it closes they end with it.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"
#include "engine/vector2.hpp"
#include "phone/sms_balas.hpp"
#include "shops/jendela.hpp"

namespace eng {
class HBoxContainer;
class Label;
class Panel;
class VBoxContainer;
}  // namespace eng

namespace padaro {

class LencanaBulat;
class PetaKanvas;
class SpecialScene;
class SwipeScroll;

class PhoneUI : public Jendela<PhoneUI, eng::Control> {
 public:
  static constexpr eng::Vector2 SIZE{330.0f, 600.0f};
  static constexpr eng::Vector2 LANDSCAPE{840.0f, 470.0f};
  static constexpr float TEPI_KANAN = 40.0f;  // the portrait body from the screen's right edge
  static constexpr float TEPI_MIN = 10.0f;    // kept from the top and bottom edges
  static constexpr float GESER_MASUK = 60.0f;
  static constexpr float REDUP = 0.35f;
  static constexpr float JARAK_BARIS = 10.0f;
  static constexpr float KOTAK_APP = 62.0f;
  static constexpr int KOLOM_APP = 4;
  static constexpr float TINGGI_KAPSUL = 22.0f;
  static constexpr float LEBAR_KAPSUL_MIN = 24.0f;
  static constexpr int64_t BATAS_KAPSUL = 100;  // from here the capsule reads "99+"

  static constexpr double WAKTU_MASUK = 0.2;
  static constexpr double WAKTU_MUNCUL = 0.15;
  static constexpr double WAKTU_PUDAR_KE_LANDSCAPE = 0.12;
  static constexpr double WAKTU_PUTAR = 0.32;
  static constexpr double WAKTU_TUMBUH = 0.28;
  static constexpr double WAKTU_PUDAR_KE_PORTRAIT = 0.1;
  static constexpr double WAKTU_SUSUT = 0.25;
  static constexpr double WAKTU_MUNCUL_LAYAR = 0.2;
  static constexpr double JEDA_MENGETIK = 1.4;
  static constexpr double SUARA_TAP_DB = -6.0;

  struct App {
    const char* id;
    const char* label;
    eng::Color warna;
  };
  static constexpr std::array<App, 10> APPS = {{
      {"sms", "Pesan", {0.2f, 0.7f, 0.35f}},
      {"bank", "Bank", {0.13f, 0.4f, 0.75f}},
      {"kontak", "Kontak", {0.95f, 0.55f, 0.2f}},
      {"peta", "Peta", {0.2f, 0.65f, 0.6f}},
      {"kalender", "Kalender", {0.9f, 0.3f, 0.3f}},
      {"review", "Review", {0.95f, 0.72f, 0.1f}},
      {"ojek", "Ojek", {0.1f, 0.6f, 0.25f}},
      {"order", "Order", {0.6f, 0.4f, 0.25f}},
      {"wiki", "Wiki", {0.25f, 0.45f, 0.85f}},
      {"resep", "Resep", {0.95f, 0.45f, 0.15f}},
  }};
  static const App* app(std::string_view id);

  // Opens the phone and returns when it has closed; at once when it is already open.
  [[nodiscard]] static eng::Task<> open_phone(eng::SceneTree& tree);

  // Where the portrait body's corner goes on a screen of that size.
  static eng::Vector2 posisi_portrait(eng::Vector2 layar);
  // The "sms" icon's capsule text: "" for none, the count, or "99+".
  static std::string teks_kapsul(int64_t unread);

  PhoneUI();
  PhoneUI(const PhoneUI&) = delete;
  PhoneUI& operator=(const PhoneUI&) = delete;
  ~PhoneUI() override;

  // Emitted by every way of closing; the opener waits for it.
  eng::Signal<> closed;
  void tutup();

  bool is_landscape() const { return _landscape; }
  bool is_sibuk() const { return _sibuk; }
  const std::string& thread_aktif() const { return _thread_aktif; }
  bool ada_respons_tunda() const { return _respons_tunda.has_value(); }
  eng::Control* body() const { return _phone; }

  // --- Shell, used by every app ---------------------------------------------------------------
  void _home();
  void _open_app(std::string_view id);
  void _app_header(const std::string& judul, eng::Color warna);
  void _status_bar();
  eng::VBoxContainer* _scroll_list();
  void _clear();
  std::unique_ptr<LencanaBulat> _avatar(std::string_view nama, eng::Color warna, bool kosong = false);
  [[nodiscard]] eng::Task<> _ke_landscape();
  [[nodiscard]] eng::Task<> _ke_portrait();
  void _muncul_layar();
  void _tutup_kontak();

  // --- Messages (phone_ui_sms.cpp) ----------------------------------------------------------
  void _sms();
  // The sender's records in the inbox, oldest first.
  static std::vector<eng::Dictionary*> _pesan_dari(const std::string& dari);
  void _sms_thread(const std::string& dari);
  void _balas_sms(eng::VBoxContainer& list, const std::string& dari);
  // The order-offer card under a villager's thread; its own issue fills it.
  void _tawaran_pesanan(eng::VBoxContainer& list, const std::string& dari);

  // --- Contacts (phone_ui_kontak.cpp) ------------------------------------------------------
  // The pink of everything about special scenes: a card's asterisk and scene line, a ready
  // story step and hint.
  static constexpr eng::Color WARNA_SPESIAL{0.93f, 0.25f, 0.58f};
  // Ten symbols, the first `level` filled: hearts for a courtable villager, else stars.
  static std::string garis_level(int level, bool romantis);
  // Revealed tastes first (in reverse table order), then the hidden ones in table order.
  static std::vector<std::string> urutan_selera(std::string_view npc_id, const std::vector<std::string>& daftar);
  void _kontak();
  void _kontak_detail(const std::string& id);
  static const SpecialScene* _scene_spesial(std::string_view npc_id);
  // A tap (not a swipe) on the card runs aksi at the end of the frame.
  void _buat_bisa_diketuk(eng::Control& kartu, std::function<void()> aksi);
  std::unique_ptr<eng::Control> _blok_cerita(const std::string& id);
  std::unique_ptr<eng::Label> _baris_info(const std::string& kunci, const std::string& nilai);
  std::unique_ptr<eng::Control> _blok_jadwal(const std::string& id);
  static std::string _nama_selera(const std::string& item_id);
  std::unique_ptr<eng::Control> _blok_selera(const std::string& id, const std::string& jenis, const std::string& judul,
                                             eng::Color warna);

  // --- Bank (phone_ui_bank.cpp) ----------------------------------------------------------
  void _bank();

  // --- Village map (phone_ui_peta.cpp) ------------------------------------------------------
  static constexpr double WAKTU_FOKUS = 0.35;
  void _peta();
  // Scrolls the map so the player's card sits in the middle of the view (never past the top or
  // left edge); nothing when the map knows no place of the player.
  void _fokus_peta(bool animasi);

  // --- Ride (phone_ui_ojek.cpp) -------------------------------------------------------------
  void _ojek();
  void _ojek_konfirmasi(const std::string& id);
  void _ojek_jalan(const std::string& id, const std::string& metode);

  // --- Online order (phone_ui_order.cpp) ----------------------------------------------------
  void _order();
  void _order_buka(const std::string& id);

  // --- Reviews, wiki and recipes (phone_ui_info.cpp) ----------------------------------------
  // "★★★☆☆": bintang filled stars of five.
  static std::string garis_bintang(int64_t bintang);
  void _review();
  void _wiki(const std::string& tab = "cara");
  void _resep(int gulir = 0);

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  enum class Layar { KONTAK, PETA, WIKI, RESEP };
  [[nodiscard]] eng::Task<> _buka_landscape(Layar layar);
  // The map's canvas, built off screen once the screen has faded for the turn.
  [[nodiscard]] eng::Task<> _siapkan_peta();
  [[nodiscard]] eng::Task<> _tutup_landscape();
  [[nodiscard]] eng::Task<> _masuk();
  void _pilih_balasan(const std::string& dari, const std::string& teks_pesan, const SmsBalas::Pasangan& p);
  [[nodiscard]] eng::Task<> _tunggu_respons(std::string dari);
  [[nodiscard]] static eng::Task<> _gulir_ke_akhir(eng::NodeRef<SwipeScroll> gulir);
  // The body laid out for its current shape: the screen's bezel follows its long side.
  void _set_body(eng::Vector2 ukuran, eng::Vector2 posisi);
  eng::Vector2 _ukuran_layar() const;
  void _buang_baris();
  // The landscape top row: a back button (by default turning the phone back) and the title.
  eng::HBoxContainer* _landscape_atas(const std::string& judul, eng::Color warna,
                                      std::function<void()> kembali = {});
  // A long thread draws only the messages near its visible part (phone_ui_sms.cpp).
  void _sembunyikan_jauh();

  eng::Control* _phone = nullptr;
  eng::Panel* _layar = nullptr;
  eng::VBoxContainer* _screen = nullptr;
  bool _landscape = false;
  bool _sibuk = false;
  bool _ditutup = false;
  std::string _thread_aktif;
  // The map screen's scroll area and its canvas (a child of the phone's own while it is painted
  // ahead during the turn).
  eng::NodeRef<SwipeScroll> _gulir_peta;
  eng::NodeRef<PetaKanvas> _kanvas_peta;
  // The pending answer's record, counted from the inbox's oldest end: arrivals go on the
  // newest end, so this stays the same record through the pause.
  std::optional<size_t> _respons_tunda;
  // The thread on screen: its scroll area and one block per message.
  eng::NodeRef<SwipeScroll> _gulir_thread;
  std::vector<eng::Control*> _blok_thread;
  // Rows cleared from the screen, freed at the next frame: the button that rebuilt the screen
  // is still inside its own press when the rows go.
  std::vector<std::unique_ptr<eng::Node>> _dibuang;
};

}  // namespace padaro
