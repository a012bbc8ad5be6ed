/*
 * Holds the touch control settings, read from the file on first use and written back one key at a
 * time by the setters. A change of side or size is then pushed to the controls in the scene group,
 * while tembus_npc is only stored for its readers.
 */
#include "settings/kontrol_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene_tree.hpp"
#include "settings/berkas_pengaturan.hpp"

namespace padaro {

void KontrolSettings::reset() {
  joystick_kanan = false;
  tembus_npc = false;
  joystick_ukuran = 1.0;
  _siap = false;
}

void KontrolSettings::pastikan() {
  if (_siap) return;
  _siap = true;
  eng::ConfigFile cfg;
  if (!pengaturan::baca(cfg)) return;
  joystick_kanan = pengaturan::benar(cfg, SEKSI, "joystick_kanan", false);
  tembus_npc = pengaturan::benar(cfg, SEKSI, "tembus_npc", false);
  joystick_ukuran =
      pengaturan::angka(cfg, SEKSI, "joystick_ukuran", 1.0, UKURAN_MIN, UKURAN_MAKS);
}

void KontrolSettings::set_kanan(bool on) {
  // Loads first, because a first load after the assignment could replace the new value with the
  // file's.
  pastikan();
  joystick_kanan = on;
  pengaturan::tulis(SEKSI, {{"joystick_kanan", on}});
  _kabari_sisi();
}

void KontrolSettings::set_tembus(bool on) {
  pastikan();
  tembus_npc = on;
  pengaturan::tulis(SEKSI, {{"tembus_npc", on}});
}

void KontrolSettings::set_ukuran(double ukuran) {
  pastikan();
  // Clamping would let NaN through, so non-finite sizes become 1.0 first; 2.0 is held to 1.6.
  joystick_ukuran = std::isfinite(ukuran) ? std::clamp(ukuran, UKURAN_MIN, UKURAN_MAKS) : 1.0;
  pengaturan::tulis(SEKSI, {{"joystick_ukuran", joystick_ukuran}});
  _kabari_sisi();
}

void KontrolSettings::_kabari_sisi() {
  eng::SceneTree* tree = eng::SceneTree::current();
  if (!tree) return;
  for (eng::Node* n : tree->get_nodes_in_group(GRUP)) {
    // Group membership is only a name, so nodes that do not implement KontrolSisi are skipped.
    if (auto* kontrol = dynamic_cast<KontrolSisi*>(n)) kontrol->terapkan_sisi();
  }
}

}  // namespace padaro
