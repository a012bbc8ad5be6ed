/*
 * Exercises UserData, a static interface to files in one user folder, against the real file
 * system. Most tests open with a TempUserDir, whose path is then the root that names resolve
 * against, while the environment test saves and restores the root itself. Writes report failure
 * through their return value, and fail_next_write() arms one failure at a chosen step so that a
 * test can look at what is left on disk. The root and an armed failure carry over from call to
 * call without any object to hold them, so a test must restore the one and use up the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/user_data.hpp"
#include "support/temp_user_dir.hpp"

using eng::UserData;
using test_support::TempUserDir;

namespace {

// Returns a view, not a copy: the characters behind it must stay alive for as long as the span is
// used.
std::span<const uint8_t> as_bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // A null value clears the variable. The old value is copied before the change, because the
  // pointer from getenv() may not survive a later setenv().
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // Scopes on the same variable may nest. They unwind in reverse order, so the inner one puts back
  // the outer one's value before the outer one puts back what was there first.
  ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

 private:
  // Not copied, so it must outlive the scope; the tests pass string literals.
  const char* _name;
  // Empty means the variable was not set, which differs from being set to an empty string: the
  // first is undone with unsetenv(), the second with setenv().
  std::optional<std::string> _old;
};

}  // namespace

// Sends each name through validation, path building, writing and reading, which must all give the
// same verdict.
TEST(UserData, ConfinesNamesToTheFolder) {
  TempUserDir dir;
  const struct {
    // A std::string rather than a char pointer, so that the row with a zero byte in the middle
    // keeps all 3 of its bytes.
    std::string name;
    bool ok;
  } cases[] = {
      {"simpan_1.dat", true},
      {"pengaturan.toml", true},
      {"nama dengan spasi", true},
      {"ünïcödé ✓.txt", true},
      {"a.b.c", true},
      {std::string(UserData::MAX_NAME_BYTES, 'x'), true},
      {"", false},
      {".", false},
      {"..", false},
      {".tersembunyi", false},
      {"../keluar", false},
      {"a/../../b", false},
      {"sub/file", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {"..\\win", false},
      {"x..y", false},
      {std::string("a\0b", 3), false},
      {std::string(UserData::MAX_NAME_BYTES + 1, 'x'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserData::is_valid_name(c.name), c.ok);
    std::optional<std::filesystem::path> p = UserData::path(c.name);
    // An assertion that stops the test: a bad name that got a path is never handed to the write
    // below.
    ASSERT_EQ(p.has_value(), c.ok);
    if (p) {
      EXPECT_EQ(p->parent_path(), dir.path());
    }
    EXPECT_EQ(UserData::write_bytes_atomic(c.name, as_bytes("x")), c.ok);
    // Valid names read back because the line above has just written them; a refused name must have
    // left nothing to read.
    EXPECT_EQ(UserData::read_bytes(c.name).has_value(), c.ok);
  }
  // Nothing escaped into the parent folder or a sub folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "keluar"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "sub"));
}

TEST(UserData, RootComesFromTheEnvironmentInOrder) {
  // The root outlives this test, so it is kept here and put back on the last line.
  const std::filesystem::path saved = UserData::root();
  // An empty root removes the override; otherwise it would win over all the variables set below.
  UserData::set_root({});
  {
    ScopedEnv data("PADARO_DATA_DIR", "/tmp/padaro_a");
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    ScopedEnv home("HOME", "/home/sari");
    EXPECT_EQ(UserData::root(), "/tmp/padaro_a");
    // Hides the outer scope's value to uncover the next source. The root is worked out anew at
    // each call, so the change shows at once.
    ScopedEnv no_data("PADARO_DATA_DIR", nullptr);
    // The application's folder name is added below XDG_DATA_HOME, while PADARO_DATA_DIR above was
    // taken exactly as given.
    EXPECT_EQ(UserData::root(), "/tmp/xdg/padaro");
    ScopedEnv relative_xdg("XDG_DATA_HOME", "relative");  // not absolute: ignored
    EXPECT_EQ(UserData::root(), "/home/sari/.local/share/padaro");
    UserData::set_root("/tmp/override");
    EXPECT_EQ(UserData::root(), "/tmp/override");
  }
  UserData::set_root(saved);
}

TEST(UserData, FileOperations) {
  TempUserDir dir;
  UserData::set_root(dir.path() / "belum" / "ada");  // created by the first write
  // A root that does not exist yet counts as an empty folder: lookups give nothing instead of
  // throwing.
  EXPECT_TRUE(UserData::list().empty());
  EXPECT_FALSE(UserData::exists("a.dat"));
  EXPECT_FALSE(UserData::read_text("a.dat"));
  EXPECT_FALSE(UserData::modified_time("a.dat"));
  EXPECT_FALSE(UserData::remove("a.dat"));

  // The length is explicit because the text starts with a zero byte, where a plain literal would
  // end. The bytes catch any text-mode translation or early stop.
  const std::string binary("\0\xFF\n\r data", 9);
  ASSERT_TRUE(UserData::write_bytes_atomic("a.dat", as_bytes(binary))) << UserData::last_error();
  ASSERT_TRUE(UserData::write_bytes_direct("b.txt", as_bytes("teks"))) << UserData::last_error();
  EXPECT_EQ(UserData::read_text("a.dat"), binary);
  EXPECT_EQ(UserData::read_bytes("b.txt"), (std::vector<uint8_t>{'t', 'e', 'k', 's'}));
  // Goes from 9 bytes to 6, so a write that failed to shorten the file would leave a tail of the
  // old data.
  ASSERT_TRUE(UserData::write_bytes_atomic("a.dat", as_bytes("pendek")));
  EXPECT_EQ(UserData::read_text("a.dat"), "pendek");
  ASSERT_TRUE(UserData::write_bytes_atomic("kosong", {}));
  // An empty file reads as an empty string, not as the missing value that an absent file gives.
  EXPECT_EQ(UserData::read_text("kosong"), "");

  std::optional<int64_t> mtime = UserData::modified_time("a.dat");
  ASSERT_TRUE(mtime);
  // Times are seconds on the same scale as std::time(). The ten minutes of slack allow for a file
  // system clock that differs from the system's.
  EXPECT_LE(std::llabs(*mtime - static_cast<int64_t>(std::time(nullptr))), 600);

  ASSERT_TRUE(UserData::copy("a.dat", "a.bak"));
  EXPECT_EQ(UserData::read_text("a.bak"), "pendek");
  // A copy from a missing source must not create the target either.
  EXPECT_FALSE(UserData::copy("hilang", "c"));
  EXPECT_FALSE(UserData::exists("c"));

  std::filesystem::create_directory(UserData::root() / "folder");
  // The comparison depends on order, so list() has to return sorted names, and it leaves out the
  // folder made above.
  EXPECT_EQ(UserData::list(), (std::vector<std::string>{"a.bak", "a.dat", "b.txt", "kosong"}));
  EXPECT_FALSE(UserData::exists("folder"));
  EXPECT_FALSE(UserData::read_bytes("folder"));
  EXPECT_FALSE(UserData::remove("folder"));

  EXPECT_TRUE(UserData::remove("a.bak"));
  EXPECT_FALSE(UserData::exists("a.bak"));
  // The limit is inclusive: "pendek" has 6 bytes, so 5 refuses it and 6 lets it through.
  EXPECT_FALSE(UserData::read_bytes("a.dat", 5)) << "over the size limit";
  EXPECT_TRUE(UserData::read_bytes("a.dat", 6));
}

TEST(UserData, SafeReplaceKeepsTheOldFileWhenAnyStepFails) {
  TempUserDir dir;
  const std::string old_text = "uang = 125000\n";
  const std::string new_text(100000, 'n');  // large enough that a half write is real
  for (auto step : {UserData::FailStep::OPEN, UserData::FailStep::WRITE,
                    UserData::FailStep::SYNC, UserData::FailStep::CLOSE,
                    UserData::FailStep::RENAME}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Puts the old text back for each round, and goes through only if the failure of the previous
    // round has been used up.
    ASSERT_TRUE(UserData::write_bytes_atomic("simpan.dat", as_bytes(old_text)));
    UserData::fail_next_write(step);
    EXPECT_FALSE(UserData::write_bytes_atomic("simpan.dat", as_bytes(new_text)));
    EXPECT_FALSE(UserData::last_error().empty());
    EXPECT_EQ(UserData::read_text("simpan.dat"), old_text);
    // The whole folder is listed, so a leftover under any other name would show up too.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"simpan.dat"}) << "temporary file left";
  }
  // The injected failure is one-shot.
  EXPECT_TRUE(UserData::write_bytes_atomic("simpan.dat", as_bytes(new_text)));
  EXPECT_EQ(UserData::read_text("simpan.dat"), new_text);
}

TEST(UserData, RenameStaysInTheFolderAndSyncsIt) {
  TempUserDir dir;
  ASSERT_TRUE(UserData::write_bytes_direct("a.tmp", as_bytes("baru")));
  ASSERT_TRUE(UserData::write_bytes_direct("a.dat", as_bytes("lama")));
  // Each bad name is tried both as the target and as the source, since either could lead out of
  // the folder.
  for (const char* nama : {"../a.dat", ".a", "", "sub/a.dat"}) {
    EXPECT_FALSE(UserData::rename("a.tmp", nama)) << nama;
    EXPECT_FALSE(UserData::rename(nama, "a.dat")) << nama;
  }
  // Fails before anything moves: the target keeps its old text, and a.tmp stays in place for the
  // next attempt.
  UserData::fail_next_write(UserData::FailStep::RENAME);
  EXPECT_FALSE(UserData::rename("a.tmp", "a.dat"));
  EXPECT_EQ(UserData::read_text("a.dat"), "lama");
  // A folder that cannot be synced is a failure, though the file has moved.
  UserData::fail_next_write(UserData::FailStep::FOLDER_SYNC);
  // Here false does not mean that nothing changed. A caller must not assume after it that the
  // source still exists.
  EXPECT_FALSE(UserData::rename("a.tmp", "a.dat"));
  EXPECT_EQ(UserData::read_text("a.dat"), "baru");
  EXPECT_FALSE(UserData::exists("a.tmp"));
  EXPECT_FALSE(UserData::rename("a.tmp", "a.dat")) << "nothing left to move";
  EXPECT_TRUE(UserData::rename("a.dat", "b.dat"));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"b.dat"});
}

// Covers a refusal by the system itself, where the tests above inject one. It relies on the
// temporary name being a dot, the file's name and ".tmp" in the same folder; if that scheme
// changes, the folder below no longer blocks anything.
TEST(UserData, SafeReplaceKeepsTheOldFileWhenTheSystemRefuses) {
  TempUserDir dir;
  ASSERT_TRUE(UserData::write_bytes_atomic("simpan.dat", as_bytes("lama")));
  // A folder where the temporary file must go makes the real open() fail, even for root.
  std::filesystem::create_directory(dir.path() / ".simpan.dat.tmp");
  EXPECT_FALSE(UserData::write_bytes_atomic("simpan.dat", as_bytes("baru")));
  EXPECT_EQ(UserData::read_text("simpan.dat"), "lama");
}

// Checks only that each failure is reported. Unlike the atomic tests, it asserts nothing about
// what log.txt holds afterwards.
TEST(UserData, DirectWriteReportsEveryFailedStep) {
  TempUserDir dir;
  for (auto step : {UserData::FailStep::OPEN, UserData::FailStep::WRITE,
                    UserData::FailStep::SYNC, UserData::FailStep::CLOSE}) {
    SCOPED_TRACE(static_cast<int>(step));
    UserData::fail_next_write(step);
    EXPECT_FALSE(UserData::write_bytes_direct("log.txt", as_bytes("baris")));
  }
  std::filesystem::create_directory(dir.path() / "folder");
  // Must fail without replacing the folder by a file.
  EXPECT_FALSE(UserData::write_bytes_direct("folder", as_bytes("x")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder"));
}

TEST(UserData, OneFolderBelowIsAsDeepAsNamesGo) {
  TempUserDir dir;
  const UserData::Folder awan{"awan"};
  // A named string, because the spans in the file lists below point into it.
  const std::string isi = "isi";
  const UserData::NewFile satu[] = {{"a.dat", as_bytes(isi)}};
  // Nothing has made the folder "awan" before this, so the group write has to create it.
  ASSERT_TRUE(UserData::write_group_atomic(awan, satu)) << UserData::last_error();
  EXPECT_EQ(UserData::read_text(awan, "a.dat"), "isi");
  EXPECT_TRUE(UserData::exists(awan, "a.dat"));
  EXPECT_TRUE(UserData::modified_time(awan, "a.dat"));
  EXPECT_EQ(UserData::path(awan, "a.dat"), dir.path() / "awan" / "a.dat");
  EXPECT_FALSE(UserData::exists("a.dat")) << "the folder's files are not the user folder's";

  // Neither part of the name may climb or go deeper.
  for (const auto& [folder, name] : std::vector<std::pair<std::string, std::string>>{
           {"..", "x"}, {"awan/lagi", "x"}, {"", "x"}, {".awan", "x"}, {"awan", "../x"},
           {"awan", "sub/x"}, {"awan", ".x"}}) {
    SCOPED_TRACE(folder + " + " + name);
    const UserData::NewFile f[] = {{name, as_bytes(isi)}};
    EXPECT_FALSE(UserData::write_group_atomic({folder}, f));
    EXPECT_FALSE(UserData::read_bytes({folder}, name));
    EXPECT_FALSE(UserData::path({folder}, name));
  }
  // A link in the folder's place could lead anywhere.
  std::filesystem::create_directory(dir.path() / "luar");
  // The link's target is a real, writable folder, so a write that followed the link would succeed
  // and leave a.dat in "luar".
  std::filesystem::create_directory_symlink(dir.path() / "luar", dir.path() / "tautan");
  EXPECT_FALSE(UserData::write_group_atomic({"tautan"}, satu));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "luar"));

  EXPECT_TRUE(UserData::remove(awan, "a.dat"));
  EXPECT_FALSE(UserData::exists(awan, "a.dat"));
}

// Runs every step's failure against each file of a pair. Whichever file fails, both must keep
// their old text, since a new a.dat beside an old b.json would be a mixed pair.
TEST(UserData, GroupReplaceKeepsEveryOldFileWhenAnyFileFails) {
  TempUserDir dir;
  const UserData::Folder awan{"awan"};
  const std::string lama_a = "lama a", lama_b = "lama b", baru(100000, 'n');
  const UserData::NewFile lama[] = {{"a.dat", as_bytes(lama_a)}, {"b.json", as_bytes(lama_b)}};
  const UserData::NewFile pasangan[] = {{"a.dat", as_bytes(baru)}, {"b.json", as_bytes(baru)}};
  for (int file : {0, 1}) {
    for (auto step : {UserData::FailStep::OPEN, UserData::FailStep::WRITE,
                      UserData::FailStep::SYNC, UserData::FailStep::CLOSE,
                      UserData::FailStep::RENAME}) {
      SCOPED_TRACE(testing::Message() << "file " << file << " step " << static_cast<int>(step));
      ASSERT_TRUE(UserData::write_group_atomic(awan, lama));
      // The second argument picks the file in the group, counted from 0. RENAME with 1 is the
      // hardest case: b.json fails at the last step, and a.dat must still read "lama a".
      UserData::fail_next_write(step, file);
      EXPECT_FALSE(UserData::write_group_atomic(awan, pasangan));
      EXPECT_EQ(UserData::read_text(awan, "a.dat"), lama_a);
      EXPECT_EQ(UserData::read_text(awan, "b.json"), lama_b);
      std::vector<std::string> tersisa;
      for (const auto& e : std::filesystem::directory_iterator(dir.path() / "awan")) {
        tersisa.push_back(e.path().filename().string());
      }
      // Directory iteration has no fixed order, so the names are sorted before they are compared.
      std::sort(tersisa.begin(), tersisa.end());
      EXPECT_EQ(tersisa, (std::vector<std::string>{"a.dat", "b.json"}));
    }
  }
  // A failed first upload leaves no half pair behind either.
  ASSERT_TRUE(UserData::remove(awan, "a.dat") && UserData::remove(awan, "b.json"));
  // With no old files to return to, undoing the group means that a.dat must be absent, not
  // restored.
  UserData::fail_next_write(UserData::FailStep::RENAME, 1);
  EXPECT_FALSE(UserData::write_group_atomic(awan, pasangan));
  EXPECT_FALSE(UserData::exists(awan, "a.dat"));

  EXPECT_TRUE(UserData::write_group_atomic(awan, pasangan));
  EXPECT_EQ(UserData::read_text(awan, "b.json"), baru);
}
