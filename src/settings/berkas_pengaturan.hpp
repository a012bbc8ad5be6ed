#pragma once
// The per-install settings file `pengaturan.cfg`, one section per settings class ("audio",
// "bahasa", "grafik", "kontrol"). Each class reads its own keys and writes back only its own
// section, keeping whatever else the file holds. The file may be edited by hand: values are
// type-checked by their readers.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/config_file.hpp"
#include "engine/variant.hpp"

namespace padaro::pengaturan {

inline constexpr const char* BERKAS = "pengaturan.cfg";

// False (and cfg empty) when the file is missing or unreadable.
bool baca(eng::ConfigFile& cfg);
// Reads the file (a missing or broken one counts as empty), sets the keys of one section and
// writes it back. False when it could not be written; the caller keeps its values for the run.
bool tulis(std::string_view seksi, const std::vector<std::pair<const char*, eng::Variant>>& nilai);

// A number from the file, held to [lo, hi]; def for anything else, NaN included.
double angka(const eng::ConfigFile& cfg, std::string_view seksi, std::string_view kunci,
             double def, double lo, double hi);
bool benar(const eng::ConfigFile& cfg, std::string_view seksi, std::string_view kunci, bool def);

}  // namespace padaro::pengaturan
