#pragma once
// TulisanPeta: the words on a map's signs, boards and furniture captions, drawn over the map's
// picture in the language shown. The picture carries none of them; its generator lists them
// beside it (assets/maps/<name>/tulisan.json: the text, its board's place in the Indonesian
// picture, the kind of board and the type size). Each board is sized to its translated text,
// centred where the generator put it, painted once into a texture and copied every frame;
// painted again only when the language changes.
#include <string>
#include <vector>

#include "engine/node2d.hpp"
#include "engine/rect2.hpp"
#include "widgets/lukisan_tetap.hpp"

namespace padaro {

class TulisanPeta : public eng::Node2D {
 public:
  static constexpr const char* NAMA = "TulisanPeta";
  // A shop's name board over its wall, a signpost's or market stall's board, or a caption on a
  // piece of furniture.
  enum class Gaya { PAPAN, PLANG, PERABOT };

  struct Tulisan {
    std::string teks;     // Indonesian, as written in the layout
    std::string konteks;  // catalogue context, where the word alone means something else
    eng::Vector2 pusat;   // the board's centre, in the map's pixels
    Gaya gaya = Gaya::PLANG;
    int ukuran = 20;  // type size
  };

  // The space around the text inside a board of that kind, on each side.
  static constexpr eng::Vector2 tepi(Gaya g) {
    return g == Gaya::PAPAN ? eng::Vector2{18.0f, 8.0f} : g == Gaya::PLANG ? eng::Vector2{14.0f, 7.0f} : eng::Vector2{10.0f, 5.0f};
  }
  // A board around text of that size, centred on pusat (the generator places the Indonesian
  // boards with it too, so both agree).
  static eng::Rect2 papan_di(eng::Vector2 pusat, eng::Vector2 ukuran_teks, Gaya g) {
    const eng::Vector2 s = ukuran_teks + tepi(g) * 2.0f;
    return {pusat - s / 2.0f, s};
  }

  TulisanPeta();

  // Reads the list beside a map's picture; false (and nothing to draw) when it is missing or
  // unreadable. Entries with no text or a broken place are left out.
  bool muat(const std::string& path);
  const std::vector<Tulisan>& daftar() const { return _daftar; }

  // The board of entry i as it stands in the current language, in this node's coordinates.
  eng::Rect2 papan(size_t i) const;
  // The text entry i shows in the current language.
  std::string teks_tampil(size_t i) const;
  // How many boards were painted into textures so far (each once per language).
  int kali_dilukis() const;

 protected:
  void _enter_tree() override;
  void _draw(eng::Canvas& c) override;

 private:
  void _siapkan();
  void _ukur_tampil(size_t i);
  eng::Rect2 _ukur(const Tulisan& t, const std::string& teks) const;

  std::vector<Tulisan> _daftar;
  // Per entry, for the current language; emptied when the language changes.
  struct Tampil {
    std::string teks;
    eng::Rect2 papan;
    LukisanTetap lukisan;
  };
  std::vector<Tampil> _tampil;
};

}  // namespace padaro
