/*
 * Lets the player answer a sender's newest inbox message from a small seeded pick of prepared
 * pairs. pesan_bisa_dibalas finds the record, opsi draws the pairs for it, and balas writes the
 * chosen one back into that same record. From then on layak refuses the message, and
 * respons_tampil translates and fills the stored answer when it is shown.
 */
#include "phone/sms_balas.hpp"

#include <algorithm>
#include <cstddef>

#include "core/player_profile.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "phone/sms_inbox.hpp"
#include "quests/pesanan_npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/relationship.hpp"

namespace padaro {

std::string SmsBalas::id_pengirim(const eng::Dictionary& m) {
  std::string npc = m.get_string("npc");
  // Messages sent without an npc key, such as the scheduled ones, are matched by the sender's
  // name.
  return npc.empty() ? NpcData::id_dari_nama(m.get_string("dari")) : npc;
}

bool SmsBalas::punya_data(const std::string& id) { return SmsKonten::punya(SmsKonten::balasan(), id); }

std::string SmsBalas::kategori(const eng::Dictionary& m, const std::string& id) {
  const std::vector<Pasangan>* romantis = SmsKonten::daftar(SmsKonten::balasan(), id, "romantis");
  if (m.get_bool("romantis") && romantis && !romantis->empty() && NpcData::romantis(id) &&
      Relationship::get_poin(id) >= POIN_ROMANTIS) {
    return "romantis";
  }
  return "umum";
}

bool SmsBalas::layak(const eng::Dictionary& m) {
  if (m.get_bool("sistem") || m.get_bool("pesanan") || !m.get_string("balasan").empty()) return false;
  if (PesananNpc::teks_tawaran(m.get_string("teks"))) return false;
  return punya_data(id_pengirim(m));
}

// The result points into SmsInbox::pesan; fetch it again after a send, which inserts at the front
// of that list.
eng::Dictionary* SmsBalas::pesan_bisa_dibalas(const std::string& dari) {
  for (eng::Variant& v : SmsInbox::pesan) {
    eng::Dictionary* m = v.dictionary_ptr();
    if (!m || m->get_string("dari") != dari) continue;
    return layak(*m) ? m : nullptr;  // only the newest of a sender counts
  }
  return nullptr;
}

std::vector<SmsBalas::Pasangan> SmsBalas::opsi(const eng::Dictionary& m) {
  const std::string id = id_pengirim(m);
  if (!punya_data(id)) return {};
  const std::vector<Pasangan>* pool = SmsKonten::daftar(SmsKonten::balasan(), id, kategori(m, id));
  if (!pool) return {};
  eng::RandomNumberGenerator rng;
  // The stored, untranslated text is in the seed, so changing language keeps the same options.
  rng.seed(eng::stable_hash("sms_balas2|" + id + "|" + m.get_string("teks")));
  std::vector<size_t> sisa;
  for (size_t i = 0; i < pool->size(); ++i) sisa.push_back(i);
  std::vector<Pasangan> out;
  const size_t jumlah = std::min(JUMLAH_OPSI, pool->size());
  while (out.size() < jumlah) {
    // Draws without repeats: a pool of 5 is picked from 5, then 4, then 3 indices. A pool of 2
    // gives 2 options, and sisa is never empty at the modulo.
    const size_t pos = rng.randi() % sisa.size();
    out.push_back((*pool)[sisa[pos]]);
    sisa.erase(sisa.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  return out;
}

void SmsBalas::balas(eng::Dictionary* m, const Pasangan& pilihan) {
  if (!m || m->empty() || pilihan.o.empty()) return;
  m->set("balasan", pilihan.o);
  m->set("respons", pilihan.r);
}

std::string SmsBalas::respons_tampil(const eng::Dictionary& m) {
  const std::string r = m.get_string("respons");
  if (r.empty()) return {};
  return PlayerProfile::format(tr(r), id_pengirim(m));
}

}  // namespace padaro
