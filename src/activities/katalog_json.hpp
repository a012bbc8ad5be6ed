#pragma once
// Fields of the activity catalogues' records that the shared record reader has no reader for:
// colours and enums by name. Bad values keep the default and warn, like the reader's own.
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "story/pembaca_rekaman.hpp"

namespace padaro::katalog {

// [r, g, b] or [r, g, b, a], each 0 to 1.
void warna(PembacaRekaman& r, const char* key, eng::Color& out);

// An enum by its name or its index.
int urutan(PembacaRekaman& r, const char* key, const std::vector<std::string_view>& nama, int def);

// The records of the list at key; anything not an object is skipped with a warning.
std::vector<const nlohmann::json*> daftar_objek(PembacaRekaman& r, const char* key);

// Loads the JSON object at path for a catalogue; logs its warnings under the name. Empty
// object when missing or not an object.
nlohmann::json muat(const char* path);
void laporkan(std::string_view nama, const std::vector<std::string>& warnings);

}  // namespace padaro::katalog
