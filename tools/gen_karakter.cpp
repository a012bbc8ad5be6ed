// Writes the figures' sprite sheets: for each player figure of tools/figures/karakter.json and
// each villager of its "npc" section (a headscarf in the hair's place, a cap when "topi" is
// given), assets/characters/<name>/<name>.png (128 × 192 frames, feet at the bottom centre) and the
// frame record <name>_frames.json with idle (2 frames), walk (4) and run (4) in four facings;
// and for the villagers a scene shows from behind (Laras watching her hat blow away), their
// standing figure seen from behind as assets/characters/<id>/idle_up.png, 150 px tall; and the
// passers-by's dark silhouettes of its "siluet" section, sheets like the villagers'. The player's
// outfits (the "karakter_*" rows, their apron, dress, jacket, bag or batik under "busana") also get
// their standing front frame as assets/characters/<name>/idle_down.png for the wardrobe's cards.
// Drawn with the engine's own canvas, headless; the same files on every run. Rerun from the
// repository root after a build (any build folder):
//   g++ -std=c++20 -O2 -Isrc tools/gen_karakter.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus vorbisfile) -o /tmp/gen_karakter
//   /tmp/gen_karakter tools/figures/karakter.json assets/characters
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/transform2d.hpp"

using namespace eng;
using nlohmann::json;

namespace {

constexpr int FW = 128;
constexpr int FH = 192;
constexpr float CX = FW / 2.0f;
constexpr float KAKI = FH - 3.0f;  // the soles' line
// Columns: idle 0–1, walk 2–5, run 6–9. Rows: down, left, right, up.
constexpr int KOLOM = 10;
constexpr const char* ARAH[4] = {"down", "left", "right", "up"};
constexpr float PI = std::numbers::pi_v<float>;

struct Gaya {
  Color kulit, rambut, baju, celana, sepatu;
  bool rambut_panjang = false;
  bool rok = false;
  std::optional<Color> topi;
  // The outfits' pieces: an apron over the front, a dress in the shirt's colour, an open jacket,
  // a shoulder bag, a batik motif on the shirt.
  std::optional<Color> celemek, luaran, tas, motif;
  bool gaun = false;
};

Color warna(const json& j, const char* key, const char* def) {
  return Color::html(j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : def);
}

void bentuk(Canvas& c, std::vector<Vector2> pts, Color fill, Vector2 at) {
  for (Vector2& p : pts) p = p + at;
  c.draw_colored_polygon(pts, fill);
  pts.push_back(pts.front());
  c.draw_polyline(pts, fill.darkened(0.35f), 2.0f, true);
}

void kotak(Canvas& c, float x, float y, float w, float h, Color fill, Vector2 at) {
  bentuk(c, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, at);
}

void bulat(Canvas& c, Vector2 p, float r, Color fill, Vector2 at) {
  c.draw_circle(p + at, r, fill);
  c.draw_circle_outline(p + at, r, fill.darkened(0.35f), 2.0f);
}

// A cap over the crown with its brim toward the facing (s: 0 front or back, ±1 sideways).
void topi(Canvas& c, const Gaya& g, Vector2 at, float s) {
  if (!g.topi) return;
  const Color w = *g.topi;
  bentuk(c, {{CX - 31, 36}, {CX - 26, 20}, {CX - 12, 12}, {CX + 12, 12}, {CX + 26, 20}, {CX + 31, 36}}, w, at);
  if (s == 0) {
    kotak(c, CX - 33, 32, 66, 7, w.darkened(0.15f), at);
  } else {
    kotak(c, s < 0 ? CX - 46 : CX + 6, 32, 40, 7, w.darkened(0.15f), at);
  }
}

// A few diamonds of batik over the shirt's front (w: half the torso's width).
void motif(Canvas& c, const Gaya& g, Vector2 at, float w) {
  if (!g.motif) return;
  for (float y : {94.0f, 110.0f}) {
    for (float x = -w + 8; x <= w - 8; x += 16) {
      const float dx = (int(y) % 32 == 30) ? 8.0f : 0.0f;
      if (x + dx > w - 6) continue;
      const Vector2 m = at + Vector2{CX + x + dx, y};
      const std::vector<Vector2> belah = {m + Vector2{0, -5}, m + Vector2{5, 0}, m + Vector2{0, 5}, m + Vector2{-5, 0}};
      c.draw_colored_polygon(belah, *g.motif);
    }
  }
}

// A pose: leg lift or swing, arm swing, body bob, forward lean (all in px).
struct Pose {
  float kaki = 0, lengan = 0, naik = 0, condong = 0;
};

Pose pose_untuk(int kolom) {
  if (kolom < 2) return {0, 0, kolom == 1 ? 2.0f : 0.0f, 0};
  const bool lari = kolom >= 6;
  const float fase = float((kolom - (lari ? 6 : 2))) * PI / 2.0f;
  const float amp = lari ? 13.0f : 8.0f;
  return {std::sin(fase) * amp, std::sin(fase) * amp * 1.2f, std::fabs(std::cos(fase)) * (lari ? 5.0f : 3.0f),
          lari ? 5.0f : 0.0f};
}

void kepala_depan(Canvas& c, const Gaya& g, Vector2 at, bool belakang) {
  const Vector2 h{CX, 50};
  if (g.rambut_panjang) kotak(c, CX - 33, 46, 66, 46, g.rambut, at);
  bulat(c, h, 31, belakang ? g.rambut : g.kulit, at);
  if (belakang) {
    topi(c, g, at, 0);
    return;
  }
  // Fringe over the forehead, eyes and a small smile.
  bentuk(c, {{CX - 31, 46}, {CX - 26, 26}, {CX - 10, 18}, {CX + 10, 18}, {CX + 26, 26}, {CX + 31, 46}, {CX + 18, 34},
             {CX - 4, 32}, {CX - 20, 36}},
         g.rambut, at);
  c.draw_circle(at + Vector2{CX - 11, 56}, 4, Color::html("#2b1d14"));
  c.draw_circle(at + Vector2{CX + 11, 56}, 4, Color::html("#2b1d14"));
  c.draw_arc(at + Vector2{CX, 62}, 8, 0.5f, 2.64f, 10, g.kulit.darkened(0.45f), 2.5f, true);
  topi(c, g, at, 0);
}

void kepala_samping(Canvas& c, const Gaya& g, Vector2 at, float s) {
  const Vector2 h{CX, 50};
  if (g.rambut_panjang) kotak(c, s < 0 ? CX + 2 : CX - 28, 44, 26, 48, g.rambut, at);
  bulat(c, h, 30, g.kulit, at);
  // Hair over the back of the head, the face toward s.
  bentuk(c, {{CX - s * 31, 52}, {CX - s * 28, 30}, {CX - s * 12, 19}, {CX + s * 8, 19}, {CX + s * 24, 28},
             {CX + s * 28, 38}, {CX + s * 6, 34}, {CX - s * 6, 44}, {CX - s * 14, 58}},
         g.rambut, at);
  c.draw_circle(at + Vector2{CX + s * 16, 56}, 4, Color::html("#2b1d14"));
  c.draw_circle(at + Vector2{CX + s * 30, 60}, 4, g.kulit.darkened(0.1f));
  topi(c, g, at, s);
}

void gambar_frame(Canvas& c, const Gaya& g, int baris, int kolom) {
  const Pose p = pose_untuk(kolom);
  const Vector2 at{float(kolom * FW), float(baris * FH) - p.naik};
  const Vector2 kaki_at{float(kolom * FW), float(baris * FH)};
  const bool samping = baris == 1 || baris == 2;
  const float s = baris == 1 ? -1.0f : 1.0f;  // the side the figure faces
  const Vector2 lean{samping ? s * p.condong : 0.0f, 0.0f};

  if (!samping) {
    // Legs lift in turn; the body bobs over them.
    const float kiri = std::max(0.0f, p.kaki), kanan = std::max(0.0f, -p.kaki);
    kotak(c, CX - 20, 128, 16, KAKI - 128 - kiri, g.celana, kaki_at);
    kotak(c, CX + 4, 128, 16, KAKI - 128 - kanan, g.celana, kaki_at);
    kotak(c, CX - 22, KAKI - kiri - 8, 20, 8, g.sepatu, kaki_at);
    kotak(c, CX + 2, KAKI - kanan - 8, 20, 8, g.sepatu, kaki_at);
    if (g.gaun) {
      bentuk(c, {{CX - 24, 116}, {CX + 24, 116}, {CX + 34, 158}, {CX - 34, 158}}, g.baju, at);
    } else if (g.rok) {
      bentuk(c, {{CX - 24, 120}, {CX + 24, 120}, {CX + 30, 150}, {CX - 30, 150}}, g.celana, at);
    }
    const Color lengan = (g.luaran ? *g.luaran : g.baju).darkened(0.12f);
    // Arms swing against each other, then the torso.
    kotak(c, CX - 34, 88 + p.lengan * 0.4f, 11, 40, lengan, at);
    kotak(c, CX + 23, 88 - p.lengan * 0.4f, 11, 40, lengan, at);
    c.draw_circle(at + Vector2{CX - 28.5f, 131 + p.lengan * 0.4f}, 6, g.kulit);
    c.draw_circle(at + Vector2{CX + 28.5f, 131 - p.lengan * 0.4f}, 6, g.kulit);
    bentuk(c, {{CX - 24, 84}, {CX + 24, 84}, {CX + 26, 126}, {CX - 26, 126}}, g.baju, at);
    const bool depan = baris == 0;
    if (depan) motif(c, g, at, 24);
    if (g.luaran) {
      // Seen from behind the jacket covers the back; from the front it hangs open.
      if (depan) {
        bentuk(c, {{CX - 24, 84}, {CX - 8, 84}, {CX - 10, 126}, {CX - 26, 126}}, *g.luaran, at);
        bentuk(c, {{CX + 8, 84}, {CX + 24, 84}, {CX + 26, 126}, {CX + 10, 126}}, *g.luaran, at);
      } else {
        bentuk(c, {{CX - 24, 84}, {CX + 24, 84}, {CX + 26, 126}, {CX - 26, 126}}, *g.luaran, at);
      }
    }
    if (g.celemek && depan) {
      // The bib, its neck strap and the skirt of the apron with a pocket.
      c.draw_line(at + Vector2{CX - 12, 88}, at + Vector2{CX - 6, 80}, g.celemek->darkened(0.3f), 3.0f, true);
      c.draw_line(at + Vector2{CX + 12, 88}, at + Vector2{CX + 6, 80}, g.celemek->darkened(0.3f), 3.0f, true);
      bentuk(c, {{CX - 14, 88}, {CX + 14, 88}, {CX + 16, 110}, {CX + 22, 110}, {CX + 24, 146}, {CX - 24, 146},
                 {CX - 22, 110}, {CX - 16, 110}},
             *g.celemek, at);
      kotak(c, CX - 10, 120, 20, 12, g.celemek->darkened(0.12f), at);
    } else if (g.celemek) {
      kotak(c, CX - 22, 108, 44, 5, g.celemek->darkened(0.1f), at);  // the tie at the back
    }
    if (g.tas) {
      const Vector2 dari = depan ? Vector2{CX - 20, 84} : Vector2{CX + 20, 84};
      const Vector2 ke = depan ? Vector2{CX + 22, 118} : Vector2{CX - 22, 118};
      c.draw_line(at + dari, at + ke, g.tas->darkened(0.3f), 5.0f, true);
      kotak(c, depan ? CX + 16 : CX - 36, 114, 20, 18, *g.tas, at);
    }
    kotak(c, CX - 7, 78, 14, 8, g.kulit.darkened(0.1f), at);
    kepala_depan(c, g, at, baris == 3);
    return;
  }
  // Side view: legs and arms swing forward and back.
  const Vector2 pinggul = at + lean + Vector2{CX, 126};
  const Vector2 bahu = at + lean + Vector2{CX, 90};
  auto tungkai = [&](float ayun, Color col) {
    const Vector2 telapak = kaki_at + Vector2{CX + ayun * s, KAKI - 6};
    c.draw_line(pinggul, telapak, col.darkened(0.35f), 17.0f, true);
    c.draw_line(pinggul, telapak, col, 13.0f, true);
    kotak(c, telapak.x - kaki_at.x - 8 + s * 4, KAKI - 8, 16, 8, g.sepatu, kaki_at);
  };
  tungkai(-p.kaki, g.celana.darkened(0.15f));
  const Color atas = g.luaran ? *g.luaran : g.baju;
  c.draw_line(bahu, bahu + Vector2{-p.lengan * s * 0.8f, 38}, atas.darkened(0.3f), 11.0f, true);
  tungkai(p.kaki, g.celana);
  if (g.gaun) {
    bentuk(c, {{CX - 18, 116}, {CX + 18, 116}, {CX + 28, 156}, {CX - 28, 156}}, g.baju, at + lean);
  } else if (g.rok) {
    bentuk(c, {{CX - 18, 120}, {CX + 18, 120}, {CX + 24, 148}, {CX - 24, 148}}, g.celana, at + lean);
  }
  bentuk(c, {{CX - 16, 84}, {CX + 16, 84}, {CX + 18, 126}, {CX - 18, 126}}, g.baju, at + lean);
  if (g.luaran) bentuk(c, {{CX - s * 16, 84}, {CX + s * 6, 84}, {CX + s * 8, 126}, {CX - s * 18, 126}}, *g.luaran, at + lean);
  if (g.celemek) {
    bentuk(c, {{CX + s * 10, 90}, {CX + s * 18, 90}, {CX + s * 24, 146}, {CX + s * 12, 146}}, *g.celemek, at + lean);
  }
  if (g.tas) kotak(c, CX - s * 4 - 10, 112, 20, 18, *g.tas, at + lean);
  kotak(c, CX - 6, 78, 12, 8, g.kulit.darkened(0.1f), at + lean);
  const Vector2 tangan = bahu + Vector2{p.lengan * s * 0.8f, 38};
  c.draw_line(bahu, tangan, atas.darkened(0.4f), 13.0f, true);
  c.draw_line(bahu, tangan, atas.darkened(0.1f), 9.0f, true);
  c.draw_circle(tangan, 6, g.kulit);
  kepala_samping(c, g, at + lean, s);
}

json frame_record(const std::string& sheet) {
  json anims = json::object();
  struct Keadaan {
    const char* nama;
    int dari, jumlah, fps;
  };
  for (const Keadaan& k : {Keadaan{"idle", 0, 2, 2}, Keadaan{"walk", 2, 4, 8}, Keadaan{"run", 6, 4, 12}}) {
    for (int b = 0; b < 4; ++b) {
      json frames = json::array();
      for (int i = 0; i < k.jumlah; ++i) {
        frames.push_back({{"texture", sheet}, {"region", {(k.dari + i) * FW, b * FH, FW, FH}}});
      }
      anims[std::string(k.nama) + "_" + ARAH[b]] = {{"fps", k.fps}, {"loop", true}, {"frames", frames}};
    }
  }
  return {{"animations", anims}};
}

Gaya gaya_dari(const json& d) {
  Gaya g{warna(d, "kulit", "#d9a27a"), warna(d, "rambut", "#2b1d14"), warna(d, "baju", "#3f7cac"),
         warna(d, "celana", "#3b4252"), warna(d, "sepatu", "#2e2a28"),
         d.value("rambut_panjang", false), d.value("rok", false), std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, std::nullopt, false};
  // A headscarf falls like long hair in its own colour.
  if (d.contains("jilbab") && d["jilbab"].is_string()) {
    g.rambut = warna(d, "jilbab", "#c0504d");
    g.rambut_panjang = true;
  }
  if (d.contains("topi") && d["topi"].is_object()) g.topi = warna(d["topi"], "warna", "#3a3430");
  // The outfits' pieces sit under "busana", apart from the portraits' own keys.
  static const json kosong = json::object();
  const json& b = d.contains("busana") && d["busana"].is_object() ? d["busana"] : kosong;
  auto pilihan = [&](const char* key) -> std::optional<Color> {
    if (b.contains(key) && b[key].is_string()) return Color::html(b[key].get<std::string>());
    return std::nullopt;
  };
  g.celemek = pilihan("celemek");
  g.luaran = pilihan("luaran");
  g.tas = pilihan("tas");
  g.motif = pilihan("motif");
  g.gaun = b.contains("gaun") && b["gaun"].is_boolean() && b["gaun"].get<bool>();
  return g;
}

// One sheet and its frame record: <folder>/<name>.png and <folder>/<name>_frames.json.
bool tulis_sheet(const Gaya& g, const std::string& out_root, const std::string& folder_name, const std::string& name) {
  auto renderer = SdlRenderer::create_software(FW * KOLOM, FH * 4);
  if (!renderer) {
    std::fprintf(stderr, "gen_karakter: no software renderer\n");
    return false;
  }
  {
    SdlCanvas canvas(*renderer);
    canvas.clear(Color(0, 0, 0, 0));
    for (int b = 0; b < 4; ++b) {
      for (int k = 0; k < KOLOM; ++k) gambar_frame(canvas, g, b, k);
    }
  }
  const std::string folder = out_root + "/" + folder_name;
  std::filesystem::create_directories(folder);
  const std::string sheet = "assets/characters/" + folder_name + "/" + name + ".png";
  if (!renderer->save_screenshot(folder + "/" + name + ".png")) {
    std::fprintf(stderr, "gen_karakter: cannot write the sheet of %s\n", name.c_str());
    return false;
  }
  std::ofstream(folder + "/" + name + "_frames.json") << frame_record(sheet).dump(1) << "\n";
  return true;
}

constexpr const char* DARI_BELAKANG[] = {"laras"};
constexpr float TINGGI_BELAKANG = 150.0f;
constexpr float PUNCAK_KEPALA = 19.0f;  // the top of the head in a frame

// The standing frame seen from behind, scaled so the head's top and the soles span the picture.
bool tulis_belakang(const Gaya& g, const std::string& path) {
  const float k = TINGGI_BELAKANG / (KAKI - PUNCAK_KEPALA);
  auto renderer = SdlRenderer::create_software(int(std::ceil(FW * k)), int(TINGGI_BELAKANG));
  if (!renderer) return false;
  {
    SdlCanvas canvas(*renderer);
    canvas.clear(Color(0, 0, 0, 0));
    // The facing-up idle frame sits in row 3, column 0 of the sheet's layout.
    canvas.push_transform(Transform2D::from({0.0f, -(3 * FH + PUNCAK_KEPALA) * k}, 0.0f, {k, k}));
    gambar_frame(canvas, g, 3, 0);
    canvas.pop_transform();
  }
  return renderer->save_screenshot(path);
}

// The wardrobe's and boutique's picture of an outfit: the standing frame facing the viewer.
bool tulis_preview(const Gaya& g, const std::string& path) {
  auto renderer = SdlRenderer::create_software(FW, FH);
  if (!renderer) return false;
  {
    SdlCanvas canvas(*renderer);
    canvas.clear(Color(0, 0, 0, 0));
    gambar_frame(canvas, g, 0, 0);
  }
  return renderer->save_screenshot(path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string desc_path = argc > 1 ? argv[1] : "tools/figures/karakter.json";
  const std::string out_root = argc > 2 ? argv[2] : "assets/characters";
  std::ifstream in(desc_path);
  json desc = json::parse(in, nullptr, false);
  if (!desc.is_object()) {
    std::fprintf(stderr, "gen_karakter: cannot read %s\n", desc_path.c_str());
    return 1;
  }
  for (auto& [name, d] : desc.items()) {
    if (name == "warga") continue;  // the passers-by draw themselves
    if (name == "siluet") {
      for (auto& [id, v] : d.items()) {
        if (!tulis_sheet(gaya_dari(v), out_root, id, id)) return 1;
      }
      continue;
    }
    if (name != "npc") {
      if (!tulis_sheet(gaya_dari(d), out_root, name, name)) return 1;
      if (name.starts_with("karakter_") && !tulis_preview(gaya_dari(d), out_root + "/" + name + "/idle_down.png")) {
        std::fprintf(stderr, "gen_karakter: cannot write the preview of %s\n", name.c_str());
        return 1;
      }
      continue;
    }
    for (auto& [id, v] : d.items()) {
      if (!tulis_sheet(gaya_dari(v), out_root, id, id)) return 1;
      // The alternative looks: a portrait variant with its own clothes ("dani_polisi"), and the
      // builder's work clothes at the stall.
      if (v.contains("potret") && v["potret"].contains("dani_polisi")) {
        json alt = v;
        alt.merge_patch(v["potret"]["dani_polisi"]);
        if (!tulis_sheet(gaya_dari(alt), out_root, id, "dani_polisi")) return 1;
      }
      if (id == "joko") {
        json kerja = v;
        kerja.merge_patch({{"baju", "#e8792a"}, {"celana", "#3d4a5c"}, {"topi", {{"warna", "#f2c21b"}}}});
        if (!tulis_sheet(gaya_dari(kerja), out_root, id, "joko_kerja")) return 1;
      }
    }
  }
  for (const char* id : DARI_BELAKANG) {
    if (!desc.contains("npc") || !desc["npc"].contains(id) || !desc["npc"][id].is_object()) continue;
    const std::string folder = out_root + "/" + id;
    std::filesystem::create_directories(folder);
    if (!tulis_belakang(gaya_dari(desc["npc"][id]), folder + "/idle_up.png")) {
      std::fprintf(stderr, "gen_karakter: cannot write the back view of %s\n", id);
      return 1;
    }
  }
  return 0;
}
