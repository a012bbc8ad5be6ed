#include "phone/ojek_online.hpp"

#include <deque>
#include <map>
#include <utility>

#include "engine/scene_tree.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "world/game_map.hpp"
#include "world/peta_desa.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

std::string OjekOnline::peta_sekarang() {
  const SceneRouter* router = SceneRouter::instance.get();
  const GameMap* map = router ? router->current_map() : nullptr;
  if (!map) return {};
  // The router reports the stall's level-2 map under the stall's own path, so it counts as padaro.
  std::string id = PetaDesa::luar_dari(PetaDesa::id_peta(map->scene_path()));
  return PetaDesa::simpul(id) ? id : std::string();
}

int OjekOnline::jarak(std::string_view dari, std::string_view ke) {
  if (dari == ke) return 0;
  if (!PetaDesa::simpul(dari)) return -1;
  std::map<std::string, int, std::less<>> jauh{{std::string(dari), 0}};
  std::deque<std::string> antre{std::string(dari)};
  while (!antre.empty()) {
    const std::string map = std::move(antre.front());
    antre.pop_front();
    const PetaDesa::Simpul* s = PetaDesa::simpul(map);
    if (!s) continue;
    for (const std::string& t : s->tetangga) {
      if (jauh.count(t)) continue;
      const int d = jauh[map] + 1;
      if (t == ke) return d;
      jauh[t] = d;
      antre.push_back(t);
    }
  }
  return -1;
}

int64_t OjekOnline::tarif(std::string_view /*ke*/) { return 0; }

std::string OjekOnline::alasan_tidak_bisa() {
  const SceneRouter* router = SceneRouter::instance.get();
  const GameMap* map = router ? router->current_map() : nullptr;
  if (!router || !router->player() || !map) return "Belum bisa dipakai sekarang.";
  const SceneDirector* director = SceneDirector::instance.get();
  if (router->busy || (director && director->playing)) return "Tunggu sebentar, sedang ada kejadian.";
  if (EventKampung::berlangsung() || EventKampung::aktif() || EventKampung::wajib_tidur() || !map->event_id.empty()) {
    return "Ojek tidak tersedia saat acara warga.";
  }
  if (peta_sekarang().empty()) return "Ojek tidak bisa dipesan dari sini (mis. di Gunung). Turun dulu lewat angkot.";
  return {};
}

bool OjekOnline::bayar(std::string_view ke, std::string_view /*metode*/) {
  return alasan_tidak_bisa().empty() && PetaDesa::tujuan(ke) && ke != peta_sekarang();
}

eng::Task<> OjekOnline::berangkat(std::string ke, Cara cara) {
  SceneRouter* router = SceneRouter::instance.get();
  const PetaDesa::Tujuan* tujuan = PetaDesa::tujuan(ke);
  if (!router || !tujuan || router->busy) co_return;
  if (cara == Cara::PINDAH_SENYAP) {
    co_await router->transfer(tujuan->path, tujuan->spawn, {}, true);
    co_return;
  }
  const double lama = OjekPerjalanan::lama_untuk(jarak(peta_sekarang(), ke));
  // Locked before the first suspension, so a second order in the same frame is refused too.
  router->busy = true;
  if (Player* p = router->player()) p->can_control = false;
  eng::spawn(*router, _jalan(router, tujuan->path, tujuan->spawn, tujuan->nama, lama));
  if (!router->busy) co_return;
  co_await router->transfer_finished.wait();
}

eng::Task<> OjekOnline::_jalan(SceneRouter* router, std::string path, std::string spawn, std::string nama,
                               double lama) {
  if (eng::SceneTree* tree = router->tree()) {
    // The destination's picture decodes on a worker during the ride, not in the frame that
    // shows the new map.
    router->prefetch_map_picture(path);
    auto saat_gelap = [router, path, spawn] { return _muat_tujuan(router, path, spawn); };
    co_await OjekPerjalanan::main(*tree, std::move(nama), lama, std::move(saat_gelap));
  }
  // The router owns this task, so it is still there. A map that failed to load leaves the
  // player where the ride began, and the ride ends all the same.
  if (Player* p = router->player()) p->can_control = true;
  router->busy = false;
  router->transfer_finished.emit(router->current_map());
}

eng::Task<> OjekOnline::_muat_tujuan(SceneRouter* router, std::string path, std::string spawn) {
  // The ride's dark hides the world as a door's black does: the destination waits undrawn until
  // its pictures are made, so that the ride does not stall on its first drawing.
  const eng::NodeRef<SceneRouter> r(router);
  router->set_fade_now(true);
  router->load_map(path, spawn);
  while (r && r->holding()) co_await eng::next_frame();
  if (r) r->set_fade_now(false);
  co_await eng::next_frame();
}

}  // namespace padaro
