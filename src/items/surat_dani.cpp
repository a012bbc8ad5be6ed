/*
 * Turns the letter's JSON into a list of pages, where an unusable root gives a warning and an
 * empty list and a bad entry is skipped on its own.
 */
#include "items/surat_dani.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace padaro {

std::vector<SuratDani::Halaman> SuratDani::HALAMAN() {
  std::vector<Halaman> out;
  const std::optional<nlohmann::json> j = eng::Resources::load_json(PATH);
  if (!j || !j->is_object() || !j->contains("halaman") || !(*j)["halaman"].is_array()) {
    eng::log::warn("SuratDani", std::string("no pages in ") + PATH);
    return out;
  }
  for (const nlohmann::json& h : (*j)["halaman"]) {
    if (!h.is_object() || !h.contains("teks") || !h["teks"].is_string()) continue;
    Halaman p;
    p.teks = h["teks"].get<std::string>();
    // Only a boolean true counts; a number or text leaves the page without a photo.
    p.foto = h.contains("foto") && h["foto"].is_boolean() && h["foto"].get<bool>();
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace padaro
