#pragma once
// TulisanGambar: a word written on a picture (a shelf's label, a notice on a shutter), drawn over
// the picture in the language shown instead of painted into it. Painted once into a texture and
// copied every frame; painted again only when the language changes its words.
#include <string>

#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/vector2.hpp"
#include "widgets/lukisan_tetap.hpp"

namespace padaro {

class TulisanGambar {
 public:
  // teks: Indonesian, looked up in the catalogue under konteks; its line is centred on tengah_x
  // with its baseline at garis_dasar, in the picture's pixels.
  TulisanGambar(std::string teks, std::string konteks, float tengah_x, float garis_dasar, int ukuran, eng::Color warna);

  void gambar(const eng::CanvasItem& pemilik, eng::Canvas& c);
  // The words as they show in the current language.
  std::string teks_tampil() const;
  float tengah_x() const { return _tengah_x; }
  int kali_dilukis() const { return _lukisan.kali_dilukis(); }

 private:
  std::string _teks, _konteks;
  float _tengah_x, _garis_dasar;
  int _ukuran;
  eng::Color _warna;
  std::string _tampil;  // the words painted now
  LukisanTetap _lukisan;
};

// The same as a node of its own, over a picture drawn by the node before it.
class TulisanGambarNode : public eng::Node2D {
 public:
  TulisanGambarNode(std::string name, TulisanGambar tulisan) : eng::Node2D(std::move(name)), _tulisan(std::move(tulisan)) {}
  const TulisanGambar& tulisan() const { return _tulisan; }

 protected:
  void _draw(eng::Canvas& c) override { _tulisan.gambar(*this, c); }

 private:
  TulisanGambar _tulisan;
};

}  // namespace padaro
