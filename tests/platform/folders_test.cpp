/*
 * Checks how the documents folder is looked up, how the process moves into a folder, and how a
 * file is found whatever the case of its name. The lookup is run over a table of user-dirs.dirs
 * contents, each written to a fresh temporary folder. The other tests share the process's working
 * directory: their relative paths resolve inside the ScopedTempDir, so it must be constructed
 * first, and each step starts where the last one ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/folders.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct DirsCase {
    const char* name;
    std::string userDirs;  // user-dirs.dirs; "-" for no file at all
    std::string expected;  // with "H" standing for the home folder
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name.
void PrintTo(const DirsCase& c, std::ostream* os) { *os << c.name; }

class DocumentsFolderTest : public testing::TestWithParam<DirsCase> {};

// As xdg-user-dir reads it: the file is sourced by a shell, so the last assignment
// counts and "$HOME" is expanded; without an entry the home folder itself.
TEST_P(DocumentsFolderTest, ReadsUserDirs) {
    const DirsCase& c = GetParam();
    ScopedTempDir dir;
    // Only the config folder is created; the expected path must come back even though home does
    // not exist.
    const std::string home = (dir.path() / "home").string();
    const std::string config = (dir.path() / "config").string();
    fs::create_directories(config);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    if (c.userDirs != "-") std::ofstream(config + "/user-dirs.dirs") << c.userDirs;
    std::string expected = c.expected;
    // A prefix test: "H/Dokumenty" becomes home + "/Dokumenty", while "/data/docs" stays as it is.
    if (expected.rfind("H", 0) == 0) expected = home + expected.substr(1);
    EXPECT_EQ(userDocumentsFolder(home, config), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DocumentsFolderTest,
    testing::Values(
        DirsCase{"NoFile", "-", "H"}, DirsCase{"NoEntry", "XDG_MUSIC_DIR=\"$HOME/Hudba\"\n", "H"},
        DirsCase{"Home", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n", "H/Dokumenty"},
        DirsCase{"Absolute", "XDG_DOCUMENTS_DIR=\"/data/docs\"\n", "/data/docs"},
        DirsCase{"LastWins", "XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"\n", "/b"},
        DirsCase{"Escaped", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "H/My \"Docs\""},
        DirsCase{"Relative", "XDG_DOCUMENTS_DIR=\"Docs\"\n", "H"},
        DirsCase{"Unclosed", "XDG_DOCUMENTS_DIR=\"/a\n", "H"},
        DirsCase{"OtherKeyWithSamePrefix", "XDG_DOCUMENTS_DIRX=\"/a\"\n", "H"}));

TEST(DocumentsFolder, ConfigHomeDefaultsToDotConfig) {
    ScopedTempDir dir;
    const std::string home = dir.path().string();
    fs::create_directories(home + "/.config");
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/D\"\n";
    EXPECT_EQ(userDocumentsFolder(home, ""), home + "/D");
}

TEST(EnterFolderOf, EntersTheFolderAndGivesTheName) {
    ScopedTempDir dir;
    fs::create_directories("a/b");
    EXPECT_EQ(enterFolderOf("a/b/c.tov"), "c.tov");
    // current_path gives a resolved path, so the expected one is made canonical in case the
    // temporary folder lies behind a symlink.
    EXPECT_EQ(fs::current_path(), fs::canonical(dir.path() / "a" / "b"));
    EXPECT_EQ(enterFolderOf("c.tov"), "c.tov");  // no folder: stays
    EXPECT_EQ(fs::current_path(), fs::canonical(dir.path() / "a" / "b"));
    EXPECT_EQ(enterFolderOf("/x.tov"), "x.tov");
    EXPECT_EQ(fs::current_path(), fs::path("/"));
    for (const char* path : {"", "a/", "/nowhere-at-all/c.tov"})
        EXPECT_EQ(enterFolderOf(path), std::nullopt) << path;
    EXPECT_EQ(fs::current_path(), fs::path("/"));
}

TEST(EnterMadeFolder, MakesTheWholePath) {
    ScopedTempDir dir;
    const std::string folder = (dir.path() / "d" / "tovra").string();
    // Fatal on failure, because the relative write below would otherwise land in another folder.
    ASSERT_TRUE(enterMadeFolder(folder));
    EXPECT_EQ(fs::current_path(), fs::canonical(folder));
    std::ofstream("soubor") << "x";
    // "soubor" is a regular file, so no folder can be made beneath it, and the working directory
    // must stay put.
    EXPECT_FALSE(enterMadeFolder((dir.path() / "d" / "tovra" / "soubor" / "x").string()));
    EXPECT_EQ(fs::current_path(), fs::canonical(folder));
}

TEST(OnlyFileNamedIgnoringCase, OneMatchingFileOnly) {
    ScopedTempDir dir;
    std::ofstream("KRIVKY.TOV") << "x";
    std::ofstream("dva.tov") << "x";
    // Needs a case-sensitive file system, where this is a second file beside dva.tov and makes the
    // match ambiguous.
    std::ofstream("DVA.TOV") << "x";
    fs::create_directory("SLOZKA.TOV");
    EXPECT_EQ(onlyFileNamedIgnoringCase("krivky.tov"), "KRIVKY.TOV");
    EXPECT_EQ(onlyFileNamedIgnoringCase("Dva.tov"), std::nullopt);
    EXPECT_EQ(onlyFileNamedIgnoringCase("slozka.tov"), std::nullopt);  // a folder
    EXPECT_EQ(onlyFileNamedIgnoringCase("krivky.to"), std::nullopt);
}

}  // namespace
