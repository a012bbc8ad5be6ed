/*
 * Builds the Arabic course's lessons by joining letters from HURUF with combining marks and
 * composing each reading alongside. The small helpers make single cards and runs of cards, bangun
 * puts them in teaching order, and PELAJARAN keeps the one finished list. A lesson's position in
 * that list is its level, so reordering or inserting lessons changes what a stored level points
 * to.
 */
#include "activities/iqro_data.hpp"

#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"

namespace padaro {

namespace {

// Letter k carrying a vowel mark, read as its consonant followed by the vowel.
KartuPelajaran berharakat(int k, const char* tanda, const char* vokal) {
  // k must lie in 0 to 26, as the index is not checked. Letter 3 with KASRAH and "i" gives jeem
  // with its mark, read "ji".
  const auto& [huruf, baca] = IqroData::HURUF[size_t(k)];
  return {std::string(huruf) + tanda, std::string(baca) + vokal};
}

// Both ends are included: deret(23, 26, ...) gives four cards, for noon, waw, heh and yeh.
std::vector<KartuPelajaran> deret(int dari, int sampai, const char* tanda, const char* vokal) {
  std::vector<KartuPelajaran> kartu;
  for (int k = dari; k <= sampai; ++k) kartu.push_back(berharakat(k, tanda, vokal));
  return kartu;
}

// The first letter voweled, the second silent: bat, bit, but.
std::vector<KartuPelajaran> mati(int a, int b) {
  std::vector<KartuPelajaran> kartu;
  const std::pair<const char*, const char*> vokal[] = {
      {IqroData::FATHAH, "a"}, {IqroData::KASRAH, "i"}, {IqroData::DAMMAH, "u"}};
  for (const auto& [tanda, v] : vokal) {
    KartuPelajaran k = berharakat(a, tanda, v);
    // The sukun has to follow letter b, because a combining mark attaches to the character before
    // it. With a = 0 and b = 1 the first card's reading grows from "ba" to "bat".
    k.first += std::string(IqroData::HURUF[size_t(b)].first) + IqroData::SUKUN;
    k.second += IqroData::HURUF[size_t(b)].second;
    kartu.push_back(std::move(k));
  }
  return kartu;
}

std::vector<Pelajaran> bangun() {
  using D = IqroData;
  // Positions in HURUF; they must change together with that table's order.
  constexpr int BEH = 0, TEH = 1, LAM = 21, MEEM = 22, NOON = 23;
  std::vector<Pelajaran> p;
  // Alef is not in HURUF, so its card is written by hand, without a mark; the first three letters
  // bring the lesson to four cards.
  std::vector<KartuPelajaran> satu = {{"\u0627", "a"}};
  for (const KartuPelajaran& k : deret(0, 2, D::FATHAH, "a")) satu.push_back(k);
  p.push_back({"Huruf berfathah (1)", satu, 1});
  p.push_back({"Huruf berfathah (2)", deret(3, 7, D::FATHAH, "a"), 1});
  p.push_back({"Huruf berfathah (3)", deret(8, 12, D::FATHAH, "a"), 1});
  p.push_back({"Huruf berfathah (4)", deret(13, 17, D::FATHAH, "a"), 1});
  p.push_back({"Huruf berfathah (5)", deret(18, 22, D::FATHAH, "a"), 1});
  p.push_back({"Huruf berfathah (6)", deret(23, 26, D::FATHAH, "a"), 1});
  p.push_back({"Berkasrah (i)", deret(0, 4, D::KASRAH, "i"), 2});
  p.push_back({"Berdammah (u)", deret(0, 4, D::DAMMAH, "u"), 2});

  std::vector<KartuPelajaran> tanwin;
  for (int k : {BEH, TEH}) {
    tanwin.push_back(berharakat(k, D::TANWIN_FATH, "an"));
    tanwin.push_back(berharakat(k, D::TANWIN_KASR, "in"));
    tanwin.push_back(berharakat(k, D::TANWIN_DAM, "un"));
  }
  p.push_back({"Tanwin (an, in, un)", tanwin, 3});

  std::vector<KartuPelajaran> sukun = mati(BEH, TEH);
  for (const KartuPelajaran& k : mati(MEEM, NOON)) sukun.push_back(k);
  p.push_back({"Huruf mati (sukun)", sukun, 4});

  std::vector<KartuPelajaran> ganda;
  for (int k : {BEH, TEH, MEEM, NOON, LAM}) {
    const auto& [huruf, baca] = D::HURUF[size_t(k)];
    // The reading repeats the consonant to show the doubling: beh gives "b" + "b" + "a", "bba".
    ganda.push_back({std::string(huruf) + D::SYADDAH + D::FATHAH, std::string(baca) + baca + "a"});
  }
  p.push_back({"Tasydid (huruf ganda)", ganda, 5});

  // The first four words of the basmala and the Fatiha's first, each with every mark.
  p.push_back({"Bacaan kalimat (tamat)",
               {{"\u0628\u0650\u0633\u0652\u0645\u0650", "bismi"},
                {"\u0627\u0644\u0644\u064E\u0651\u0647\u0650", "illahi"},
                {"\u0627\u0644\u0631\u064E\u0651\u062D\u0652\u0645\u064E\u0670\u0646\u0650", "ar-rahmani"},
                {"\u0627\u0644\u0631\u064E\u0651\u062D\u0650\u064A\u0645\u0650", "ar-rahimi"},
                {"\u0627\u0644\u0652\u062D\u064E\u0645\u0652\u062F\u064F", "al-hamdu"}},
               6});
  return p;
}

}  // namespace

const std::vector<Pelajaran>& IqroData::PELAJARAN() {
  // Built on the first call and kept until the program ends, so references into the list stay
  // valid.
  static const std::vector<Pelajaran> daftar = bangun();
  return daftar;
}

std::string IqroData::nama_tingkat(int t) {
    if (t < 0) t = tingkat();
  // A level equal to the lesson count means the course is finished and has no entry, so this test
  // must come before the indexing. Level 8, the ninth lesson, gives volume 3 and the tanwin title.
  if (t >= jumlah()) return tr("Tamat Iqro 6");
  const Pelajaran& p = PELAJARAN()[size_t(t)];
  return trf("Iqro %d · %s", p.jilid, tr(p.judul));
}

}  // namespace padaro
