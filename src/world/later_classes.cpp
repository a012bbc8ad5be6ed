#include "world/later_classes.hpp"

#include "engine/node_registry.hpp"

namespace padaro {

void register_later_classes() {
  using eng::NodeRegistry;
  // Jobs and lessons: mowing in the park and sweeping the field (job_id), labouring on Jalan
  // Serba Ada, the hiragana class at the school.
  NodeRegistry::register_placeholder("KerjaSpot");
  NodeRegistry::register_placeholder("KuliSpot");
  NodeRegistry::register_placeholder("KelasSpot");
  // Filing papers for the doctor at the health post.
  NodeRegistry::register_placeholder("BantuTirtoSpot");
}

}  // namespace padaro
