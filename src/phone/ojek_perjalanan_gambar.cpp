// The ride's picture, from back to front.
#include <memory>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/texture.hpp"
#include "engine/translation_server.hpp"
#include "engine/text_format.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Rect2;
using eng::Vector2;

}  // namespace

struct OjekPerjalanan::Lukisan {};

// Here, where the painted layers are a complete type.
OjekPerjalanan::OjekPerjalanan(std::string tujuan_, double detik_)
    : eng::Control("OjekPerjalanan"), tujuan(std::move(tujuan_)), detik(detik_) {}

OjekPerjalanan::~OjekPerjalanan() = default;

void OjekPerjalanan::_gambar_panggung(eng::Canvas& c) {
  MiniGfx::kotak(c, Rect2(0, 0, JENDELA_W, JENDELA_H), Color(0.16f, 0.14f, 0.2f), 14.0f);
  c.push_transform(eng::Transform2D::translation({BINGKAI, BINGKAI}));
  c.push_clip_rect(Rect2(0, 0, PANGGUNG_W, PANGGUNG_H));
  MiniGfx::gradien(c, Rect2(0, 0, PANGGUNG_W, Y_TANAH + 8), Color(0.45f, 0.7f, 0.95f), Color(0.8f, 0.9f, 1.0f));
  c.draw_rect(Rect2(0, Y_JALAN, PANGGUNG_W, PANGGUNG_H - Y_JALAN), Color(0.3f, 0.3f, 0.33f));
  MiniGfx::teks(c, {20, 36}, eng::formatv(eng::TranslationServer::tr("Menuju %s"), eng::TranslationServer::tr(tujuan)),
                400, 20, Color(1, 1, 1), eng::HAlign::LEFT);
  c.pop_clip();
  c.pop_transform();
}

}  // namespace padaro
