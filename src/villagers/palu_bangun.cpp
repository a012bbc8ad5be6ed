/*
 * Runs a countdown that strikes whenever it reaches zero, then draws a new random wait. Each blow
 * restarts one dust emitter built in _ready() and plays a sound whose volume depends on the
 * player's distance. The countdown stands still while the hammer may not work.
 */
#include "villagers/palu_bangun.hpp"

#include <algorithm>
#include <memory>

#include "core/sfx.hpp"
#include "engine/cpu_particles2d.hpp"
#include "engine/curve.hpp"
#include "engine/gradient.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "stall/padaro_shop.hpp"
#include "villagers/npc.hpp"
#include "world/player.hpp"

namespace padaro {

PaluBangun::PaluBangun(std::string name) : eng::Node2D(std::move(name)) {}

void PaluBangun::_ready() {
  auto debu = std::make_unique<eng::CpuParticles2D>("Debu");
  debu->set_one_shot(true);
  // Stays off until pukul() restarts it; being one-shot, it gives a single puff per blow.
  debu->set_emitting(false);
  debu->set_amount(std::max(1, butir_debu));
  debu->set_lifetime(1.0);
  debu->set_explosiveness(0.95f);
  // Particles stay where they were thrown in the world instead of moving with this node.
  debu->set_local_coords(false);
  debu->set_direction({-0.15f, -1.0f});
  debu->set_spread(70.0f);
  debu->set_gravity({0.0f, -14.0f});
  debu->set_initial_velocity(22.0f, 62.0f);
  debu->set_damping(18.0f, 34.0f);
  debu->set_scale_amount(2.2f, 6.5f);
  debu->set_scale_curve(eng::Curve{{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 1.6f}});
  eng::Color separuh = warna_debu;
  separuh.a *= 0.55f;
  eng::Color habis = warna_debu;
  habis.a = 0.0f;
  debu->set_color_ramp(eng::Gradient{{0.0f, warna_debu}, {0.5f, separuh}, {1.0f, habis}});
  eng::Gradient titik{{0.0f, eng::Color(1, 1, 1, 1)}, {0.6f, eng::Color(1, 1, 1, 0.5f)}, {1.0f, eng::Color(1, 1, 1, 0)}};
  debu->set_texture_image(eng::ProceduralTexture::radial_gradient(24, titik));
  _debu = static_cast<eng::Node2D*>(add_child(std::move(debu)));
  _tunggu = eng::randf_range(0.6, 1.8);
}

bool PaluBangun::aktif() const {
  if (PadaroShop::instance.get()) return false;
  const auto* npc = dynamic_cast<const NPC*>(parent());
  // Under a parent that is not an NPC there is no presence or talk to check, so the hammer works.
  if (!npc) return true;
  return npc->is_visible() && npc->present && npc->state != NPC::State::TALK;
}

double PaluBangun::volume_untuk(double jarak) const {
  if (jarak < 0.0) return volume_dekat;
  // Linear between the two volumes: at 700 of the default 1400, t is 0.5 and the result is -11.5
  // dB. Beyond the range t stays 1, and a range of zero or less gives the far volume.
  const double t = jarak_dengar > 0.0 ? std::clamp(jarak / jarak_dengar, 0.0, 1.0) : 1.0;
  return volume_dekat + (volume_jauh - volume_dekat) * t;
}

void PaluBangun::pukul() {
  ++_pukulan;
  if (eng::Node2D* d = _debu.get()) static_cast<eng::CpuParticles2D*>(d)->restart();
  double jarak = -1.0;
  if (tree()) {
    if (auto* p = dynamic_cast<eng::Node2D*>(tree()->get_first_node_in_group(Player::GROUP))) {
      jarak = (p->global_position() - global_position()).length();
    }
  }
  Sfx::play(this, "palu", volume_untuk(jarak), eng::randf_range(0.94, 1.08));
}

void PaluBangun::_process(double delta) {
  if (!aktif()) {
    // Raises a short remaining wait and keeps a longer one: 0.2 becomes 0.8, 3.0 stays 3.0.
    _tunggu = std::max(_tunggu, JEDA_SETELAH_DIAM);
    return;
  }
  _tunggu -= delta;
  if (_tunggu > 0.0) return;
  _tunggu = eng::randf_range(jeda_min, jeda_maks);
  pukul();
}

}  // namespace padaro
