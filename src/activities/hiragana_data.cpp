/*
 * Keeps the hiragana lessons in one ordered table and turns a level number into the title shown
 * for it. A lesson's position in the table is its level, so inserting or reordering rows changes
 * what an existing level number means.
 */
#include "activities/hiragana_data.hpp"

#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"

namespace padaro {

const std::vector<Pelajaran>& HiraganaData::PELAJARAN() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const std::vector<Pelajaran> daftar = {
      {"Vokal (A I U E O)", {{"あ", "a"}, {"い", "i"}, {"う", "u"}, {"え", "e"}, {"お", "o"}}},
      {"Baris K (KA KI KU KE KO)", {{"か", "ka"}, {"き", "ki"}, {"く", "ku"}, {"け", "ke"}, {"こ", "ko"}}},
      {"Baris S (SA SHI SU SE SO)", {{"さ", "sa"}, {"し", "shi"}, {"す", "su"}, {"せ", "se"}, {"そ", "so"}}},
      {"Baris T (TA CHI TSU TE TO)", {{"た", "ta"}, {"ち", "chi"}, {"つ", "tsu"}, {"て", "te"}, {"と", "to"}}},
      {"Baris N (NA NI NU NE NO)", {{"な", "na"}, {"に", "ni"}, {"ぬ", "nu"}, {"ね", "ne"}, {"の", "no"}}},
      {"Baris H (HA HI FU HE HO)", {{"は", "ha"}, {"ひ", "hi"}, {"ふ", "fu"}, {"へ", "he"}, {"ほ", "ho"}}},
      {"Baris M (MA MI MU ME MO)", {{"ま", "ma"}, {"み", "mi"}, {"む", "mu"}, {"め", "me"}, {"も", "mo"}}},
      {"Baris Y (YA YU YO)", {{"や", "ya"}, {"ゆ", "yu"}, {"よ", "yo"}}},
      {"Baris R (RA RI RU RE RO)", {{"ら", "ra"}, {"り", "ri"}, {"る", "ru"}, {"れ", "re"}, {"ろ", "ro"}}},
      {"WA, WO, N", {{"わ", "wa"}, {"を", "wo"}, {"ん", "n"}}},
      {"Dakuten (GA GI GU GE GO)", {{"が", "ga"}, {"ぎ", "gi"}, {"ぐ", "gu"}, {"げ", "ge"}, {"ご", "go"}}},
      {"Dakuten (ZA JI ZU ZE ZO)", {{"ざ", "za"}, {"じ", "ji"}, {"ず", "zu"}, {"ぜ", "ze"}, {"ぞ", "zo"}}},
      {"Dakuten (DA DE DO, BA BI)", {{"だ", "da"}, {"で", "de"}, {"ど", "do"}, {"ば", "ba"}, {"び", "bi"}}},
      {"Dakuten & Handakuten (BU BE BO, PA PI)",
       {{"ぶ", "bu"}, {"べ", "be"}, {"ぼ", "bo"}, {"ぱ", "pa"}, {"ぴ", "pi"}}},
      {"Kombinasi kecil (KYA SHA CHA ...)",
       {{"きゃ", "kya"}, {"きゅ", "kyu"}, {"きょ", "kyo"}, {"しゃ", "sha"}, {"しゅ", "shu"}, {"しょ", "sho"},
        {"ちゃ", "cha"}}},
  };
  return daftar;
}

std::string HiraganaData::nama_tingkat(int t) {
    // A negative number, not just -1, stands for the level that tingkat() returns.
    if (t < 0) t = tingkat();
  // Tested before the table is indexed, so a level past the last lesson gets the finished title
  // instead of reading out of range. Levels count from 0 but show from 1: level 0 reads as 1 with
  // the vowel lesson.
  if (t >= jumlah()) return tr("Tamat Hiragana");
  return trf("Hiragana %d/%d · %s", t + 1, jumlah(),
                      tr(PELAJARAN()[size_t(t)].judul));
}

}  // namespace padaro
