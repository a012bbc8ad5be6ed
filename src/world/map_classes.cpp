#include "world/map_classes.hpp"

#include "activities/bantu_tirto_spot.hpp"
#include "activities/bug_spot.hpp"
#include "activities/fishing_spot.hpp"
#include "activities/kelas_spot.hpp"
#include "activities/kerja_spot.hpp"
#include "activities/kuli_spot.hpp"
#include "engine/node_registry.hpp"
#include "items/lemari_spot.hpp"
#include "items/penyimpanan_spot.hpp"
#include "phone/atm_spot.hpp"
#include "quests/quest_board.hpp"
#include "shops/bangunan_kasir.hpp"
#include "shops/butik_kasir.hpp"
#include "shops/hadiah_kasir.hpp"
#include "shops/kafe_kasir.hpp"
#include "stall/shop_entrance.hpp"
#include "story/cutscene_marker.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_waypoint.hpp"
#include "world/bed_spot.hpp"
#include "world/game_map.hpp"
#include "world/map_door.hpp"
#include "world/phase_sprite.hpp"
#include "world/shop_door.hpp"
#include "world/spawn_point.hpp"

namespace padaro {

void register_map_classes() {
  using eng::NodeRegistry;
  NodeRegistry::register_type<GameMap>("GameMap", GameMap::apply_settings);
  NodeRegistry::register_type<SpawnPoint>("SpawnPoint", SpawnPoint::apply_settings);
  NodeRegistry::register_type<PhaseSprite>("PhaseSprite", PhaseSprite::apply_settings);
  NodeRegistry::register_type<MapDoor>("MapDoor", MapDoor::apply_settings);
  NodeRegistry::register_type<ShopDoor>("ShopDoor", ShopDoor::apply_settings);
  NodeRegistry::register_type<BedSpot>("BedSpot", BedSpot::apply_settings);
  // The stall's door on padaro and its level-2 copy.
  NodeRegistry::register_type<ShopEntrance>("ShopEntrance", ShopEntrance::apply_settings);
  NodeRegistry::register_type<AtmSpot>("AtmSpot", KasirSpot::apply_settings);
  NodeRegistry::register_type<BangunanKasir>("BangunanKasir", KasirSpot::apply_settings);
  NodeRegistry::register_type<ButikKasir>("ButikKasir", KasirSpot::apply_settings);
  NodeRegistry::register_type<HadiahKasir>("HadiahKasir", KasirSpot::apply_settings);
  NodeRegistry::register_type<KafeKasir>("KafeKasir", KasirSpot::apply_settings);
  NodeRegistry::register_type<LemariSpot>("LemariSpot", KasirSpot::apply_settings);
  NodeRegistry::register_type<PenyimpananSpot>("PenyimpananSpot", KasirSpot::apply_settings);
  NodeRegistry::register_type<QuestBoard>("QuestBoard", KasirSpot::apply_settings);
  // The points scenes walk characters to, under TitikAdegan (an event field's TitikAcara).
  NodeRegistry::register_type<CutsceneMarker>("CutsceneMarker", CutsceneMarker::apply_settings);
  // Villagers under the map's "NPC" layer and the points of their routes.
  NodeRegistry::register_type<NPC>("NPC", NPC::apply_settings);
  NodeRegistry::register_type<NPCWaypoint>("NPCWaypoint", npc_waypoint_settings);
  // The jetty's fishing spot and the mountain top's insect meadow.
  NodeRegistry::register_type<FishingSpot>("FishingSpot", SpotAktivitas::apply_settings);
  NodeRegistry::register_type<BugSpot>("BugSpot", SpotAktivitas::apply_settings);
  // Jobs and lessons: the doctor's papers at the health post, the hiragana class at the school,
  // mowing in the park and sweeping the field (job_id), labouring on Jalan Serba Ada.
  NodeRegistry::register_type<BantuTirtoSpot>("BantuTirtoSpot", MapDoor::apply_settings);
  NodeRegistry::register_type<KelasSpot>("KelasSpot", MapDoor::apply_settings);
  NodeRegistry::register_type<KerjaSpot>("KerjaSpot", KerjaSpot::apply_settings);
  NodeRegistry::register_type<KuliSpot>("KuliSpot", MapDoor::apply_settings);
}

}  // namespace padaro
