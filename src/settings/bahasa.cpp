#include "settings/bahasa.hpp"

#include "core/kait_pengaturan.hpp"
#include "engine/platform.hpp"
#include "engine/translation_server.hpp"
#include "engine/utf8_text.hpp"
#include "settings/berkas_pengaturan.hpp"

namespace padaro {

namespace {
// Sounds and music in core ask for these settings through their hook.
const bool _terpasang = (KaitPengaturan::bahasa = &Bahasa::pastikan, true);
}  // namespace

std::string Bahasa::_normalkan(std::string_view p) {
  return p == "id" || p == "en" ? std::string(p) : std::string("auto");
}

void Bahasa::reset() {
  pilihan = "auto";
  _siap = false;
}

void Bahasa::pastikan() {
  if (_siap) return;
  _siap = true;
  eng::ConfigFile cfg;
  if (pengaturan::baca(cfg)) pilihan = _normalkan(cfg.get_value(SEKSI, "pilihan").as_string());
  terapkan();
}

std::string Bahasa::kode_aktif() {
  if (pilihan == "id" || pilihan == "en") return pilihan;
  // "en_US.UTF-8", "en-GB", "en": the language is what comes before the region.
  const std::string locale = eng::Platform::locale();
  const std::string bahasa = eng::ascii_to_lower(locale.substr(0, locale.find_first_of("_-.@")));
  return bahasa == "en" ? "en" : "id";
}

void Bahasa::terapkan() { eng::TranslationServer::set_locale(kode_aktif()); }

void Bahasa::set_pilihan(std::string_view pilihan_baru) {
  pilihan = _normalkan(pilihan_baru);
  _siap = true;
  terapkan();
  pengaturan::tulis(SEKSI, {{"pilihan", pilihan}});
}

}  // namespace padaro
