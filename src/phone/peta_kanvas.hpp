#pragma once
// PetaKanvas: the picture behind the phone's map app, a wide drawing of the village with a card
// per place (what is found there and who is there right now), the roads, footpaths and the
// minibus route between them, and a gold border and pin where the player stands.
//
// It is built anew each time the map app opens and changes no game state. The picture is painted
// once into a texture in column strips: the strips in view at once, the others one a frame
// after, nearest the player's card first, so opening the app costs no long frame. Afterwards a
// frame only copies it. The phone builds it ahead, off screen, while it turns to its side, so
// the app shows the whole picture from its first frame.
// It lets every pointer event through, so a drag anywhere pans the phone's view.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/control.hpp"
#include "engine/rect2.hpp"
#include "world/peta_desa.hpp"

namespace eng {
class RenderContext;
class Texture;
}

namespace padaro {

class PetaKanvas : public eng::Control {
 public:
  static constexpr eng::Vector2 UKURAN{2310.0f, 680.0f};
  static constexpr float LEBAR_KARTU = 210.0f;
  static constexpr float JARAK_KOLOM = 330.0f;
  static constexpr float X0 = 40.0f;
  static constexpr float Y_ATAS = 16.0f;
  static constexpr float Y_TENGAH = 205.0f;
  static constexpr float Y_BAWAH = 480.0f;
  static constexpr int JUMLAH_POHON = 70;
  static constexpr uint64_t BENIH_POHON = 1234;
  static constexpr float JARAK_POHON = 46.0f;  // kept clear around every card
  static constexpr float LEBAR_WARGA_MIN = 56.0f;
  static constexpr int UKURAN_POTRET = 42;
  static constexpr eng::Color EMAS{0.949f, 0.718f, 0.02f};  // #f2b705
  // The picture's column strips, one card column wide.
  static constexpr int JUMLAH_PETAK = 7;
  static constexpr float LEBAR_PETAK = UKURAN.x / float(JUMLAH_PETAK);
  static eng::Rect2 petak(int i) { return {LEBAR_PETAK * float(i), 0.0f, LEBAR_PETAK, UKURAN.y}; }

  // A kind of place: the colour of its head band, border and chips, and its card's background.
  struct Jenis {
    const char* id;
    eng::Color warna;
    eng::Color latar;
  };
  static const std::array<Jenis, 6> JENIS;
  static const Jenis& jenis(std::string_view id);

  // How a connection is drawn.
  struct Gaya {
    const char* id;
    float lebar;
    eng::Color warna;
  };
  static const std::array<Gaya, 3> GAYA;
  static const Gaya& gaya(std::string_view id);

  // A villager on a card, as gathered when the canvas is built.
  struct Warga {
    std::string id;
    std::string nama;    // as in the villager table
    std::string detail;  // the spot inside a building, or empty
    bool kenal = false;
  };
  // A card and what it shows; `rect` is set once the cards are laid out.
  struct Kartu {
    const PetaDesa::Lokasi* lokasi = nullptr;
    std::vector<Warga> warga;
    eng::Rect2 rect;
  };
  // The line a connection is drawn along and its two labels, already translated.
  struct Sambungan {
    eng::Vector2 awal;
    eng::Vector2 akhir;
    bool mendatar = true;
    std::string label_a;  // right of a horizontal line's card ("… ▶") or the lower card ("▼ …")
    std::string label_b;  // the left card ("◀ …") or the upper card ("▲ …")
  };

  // The card of the player's current map: a building counts as its street and an event map as
  // the map the event replaces; "" without a router or map, or where the map has no card.
  static std::string peta_pemain();
  // The card a map id belongs to, by the same rule, without the router.
  static std::string kartu_untuk(std::string_view map_id);
  // "Bu Lala" → "Lala": the titles of address go.
  static std::string nama_pendek(std::string_view nama);
  // "Butik (Ruang Jahit)" → "Ruang Jahit"; "" when the name has no "(".
  static std::string detail_dari(std::string_view nama_tempat);
  // A place's name in connection labels: without " (Dermaga)".
  static std::string nama_label(std::string_view nama);
  static Sambungan sambungan(const eng::Rect2& a, std::string_view nama_a, const eng::Rect2& b,
                             std::string_view nama_b);
  // The trees' centres: the same every time, none within JARAK_POHON of a card.
  static std::vector<eng::Vector2> pohon(const std::vector<eng::Rect2>& kartu);

  PetaKanvas();
  PetaKanvas(const PetaKanvas&) = delete;
  PetaKanvas& operator=(const PetaKanvas&) = delete;
  ~PetaKanvas() override;

  const std::string& posisi_pemain() const { return _posisi_pemain; }
  // The centre of the place's card; the origin for a place without one.
  eng::Vector2 pusat(std::string_view id) const;
  bool is_tersusun() const { return _tersusun; }
  const std::vector<Kartu>& kartu() const { return _kartu; }
  const Kartu* kartu(std::string_view id) const;
  // True once every strip of the picture is painted.
  bool is_terlukis() const { return _petak_terlukis == (1u << JUMLAH_PETAK) - 1; }
  // Ahead of its view: the canvas draws nothing, lays out, makes its picture and paints one
  // strip a frame, each in a frame of its own, until it is put in its view.
  bool is_dilukis_dulu() const { return _dulu; }
  void set_dilukis_dulu(bool on) { _dulu = on; }

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& c) override;

 private:
  void _kumpulkan();
  void _susun();
  // Paints what touches area (the whole canvas when empty); the caller clips to it.
  void _lukis(eng::Canvas& c, const eng::Rect2& area = {}) const;
  void _lukis_petak(eng::Canvas& c);
  void _siapkan_lukisan();
  void _lukis_kartu(eng::Canvas& c, const Kartu& k) const;
  void _lukis_sambungan(eng::Canvas& c, const PetaDesa::Jalan& j, const eng::Rect2& area) const;
  void _lukis_pin(eng::Canvas& c) const;

  std::string _posisi_pemain;
  std::vector<Kartu> _kartu;
  bool _dibangun = false;
  bool _tersusun = false;
  // The picture and the screen it was made for: another screen paints it again.
  std::unique_ptr<eng::Texture> _lukisan;
  eng::RenderContext* _lukisan_untuk = nullptr;
  bool _lukisan_dicoba = false;
  uint32_t _petak_terlukis = 0;  // a bit per strip
  bool _dulu = false;
  bool _baru_disusun = false;  // laid out in this frame: painting ahead waits for the next
};

}  // namespace padaro
