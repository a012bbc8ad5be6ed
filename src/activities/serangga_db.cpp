#include "activities/serangga_db.hpp"

#include <map>
#include <memory>

#include "activities/katalog_json.hpp"
#include "engine/canvas.hpp"
#include "engine/engine.hpp"

namespace padaro {

namespace {

std::unique_ptr<SeranggaList> muat_daftar() {
  auto list = std::make_unique<SeranggaList>();
  const nlohmann::json j = katalog::muat(SeranggaDB::PATH);
  std::vector<std::string> warnings;
  PembacaRekaman daftar(j, SeranggaDB::PATH, warnings);
  for (const nlohmann::json* e : katalog::daftar_objek(daftar, "serangga")) {
    SeranggaItem s;
    PembacaRekaman r(*e, SeranggaDB::PATH, warnings);
    r.teks("id", s.id);
    r.teks("nama", s.nama);
    r.teks("deskripsi", s.deskripsi);
    r.bilangan("harga_jual", s.harga_jual, 0, 1'000'000'000);
    katalog::warna(r, "warna", s.warna);
    katalog::warna(r, "warna_aksen", s.warna_aksen);
    list->serangga.push_back(std::move(s));
  }
  katalog::laporkan("SeranggaDB", warnings);
  return list;
}

}  // namespace

void SeranggaItem::gambar(eng::Canvas& ci, eng::Vector2 pusat, float px, float hadap, float kepak,
                          float nyala, float alfa) const {
  (void)nyala;
  // A plain bug on a 36-unit grid: wings, body, head toward the facing.
  const float s = px / 36.0f;
  const float h = hadap < 0 ? -1.0f : 1.0f;
  auto a = [alfa](eng::Color c) { return eng::Color(c.r, c.g, c.b, c.a * alfa); };
  const float buka = 4.0f + 6.0f * kepak;
  ci.draw_circle(pusat + eng::Vector2{-2.0f * h, -buka} * s, 7.0f * s, a(eng::Color(1, 1, 1, 0.55f)));
  ci.draw_circle(pusat + eng::Vector2{-2.0f * h, buka} * s, 7.0f * s, a(eng::Color(1, 1, 1, 0.55f)));
  for (int i = -1; i <= 1; ++i) {
    ci.draw_line(pusat + eng::Vector2{i * 5.0f, 0} * s, pusat + eng::Vector2{i * 6.0f - 2, 13.0f} * s,
                 a(warna_aksen.darkened(0.3f)), std::max(1.0f, 1.5f * s));
  }
  ci.draw_circle(pusat, 10.0f * s, a(warna));
  ci.draw_circle(pusat + eng::Vector2{-4.0f * h, 2.0f} * s, 5.0f * s, a(warna_aksen));
  ci.draw_circle(pusat + eng::Vector2{11.0f * h, -1.0f} * s, 5.5f * s, a(warna_aksen.darkened(0.2f)));
  ci.draw_circle(pusat + eng::Vector2{13.0f * h, -2.5f} * s, 1.5f * s, a(eng::Color(0.05f, 0.05f, 0.08f)));
}

const SeranggaList& SeranggaDB::data() {
  static std::map<std::string, std::unique_ptr<SeranggaList>> kept;
  std::unique_ptr<SeranggaList>& list = kept[eng::Engine::data_root()];
  if (!list) list = muat_daftar();
  return *list;
}

const SeranggaItem* SeranggaDB::get_item(std::string_view id) {
  if (!id.starts_with(AWALAN)) return nullptr;
  for (const SeranggaItem& s : data().serangga) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

}  // namespace padaro
