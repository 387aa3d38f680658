#include "files/document_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/menu_state.h"
#include "core/program_files.h"
#include "document_listing.h"
#include "files/document_format.h"
#include "files/file_messages.h"
#include "platform/backends/script/script_backend.h"
#include "platform/files/text_file.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"
#include "platform/runtime/halt.h"
#include "support/isolated_run.h"
#include "support/temp_dir.h"

namespace {

std::string fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

// The message line as it should look: the text alone at (30, 70), left-justified and
// vertically centred, in the given colour.
Surface messageAlone(int colour, const std::string& text) {
    cleardevice();
    settextjustify(0, 1);
    setcolor(colour);
    outtextxy(30, 70, text);
    return screenSurface();
}

bool sameRows(const Surface& a, const Surface& b, int firstRow, int lastRow) {
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

bool screenBlank() {
    const Surface& s = screenSurface();
    for (std::uint8_t p : s.pixels)
        if (p != 0) return false;
    return true;
}

std::string directory() { return std::filesystem::current_path().string(); }

// One command on a script back end, entered as a page would enter it (slot 1, Enter).
class DocumentCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        zeroDocument();
        resetDocument();
        menu = MenuState{};
        menu.selected = 1;
        menu.lastKey = 13;
    }
    void TearDown() override {
        closeFile(documentFile);
        ioResult();
        setActiveBackend(nullptr);
        zeroDocument();
        menu = MenuState{};
    }

    // Runs the command with the keys; the exit code if it ended the program.
    template <class Command>
    std::optional<int> run(Command command, const std::string& keys) {
        backend.emplace(keys);
        setActiveBackend(&*backend);
        int driver = DETECT, mode = 0;
        initgraph(driver, mode, "");
        try {
            command();
        } catch (const ProgramHalt& halt) {
            return halt.exitCode;
        } catch (const ScriptEnded&) {
            ADD_FAILURE() << "the command wanted more keys";
        }
        return std::nullopt;
    }

    ScopedTempDir dir;
    std::optional<ScriptBackend> backend;
    const std::string defaultFile = joinedWithLineEnds(defaultDocumentListing());
};

TEST(FileNameKey, LettersDigitsAndBackspaceOnly) {
    const int good[] = {8, '0', '9', 'A', 'Z', 'a', 'z', 'K', 'x'};
    for (int key : good) EXPECT_TRUE(isFileNameKey(static_cast<unsigned char>(key))) << key;
    const int bad[] = {0,   13,  27,  ' ', '.', '/', ':', '@', '[',
                       '`', '{', ';', '-', '_', 127, 200, 219};
    for (int key : bad) EXPECT_FALSE(isFileNameKey(static_cast<unsigned char>(key))) << key;
}

TEST_F(DocumentCommand, SavesTypedNameWithItsMessage) {
    run(saveDocument, "abc\r ");
    EXPECT_EQ(fileBytes("abc.tov"), defaultFile);
    // Keys a, b, c, Enter were read; the fifth wait is the one after the message.
    ASSERT_EQ(backend->snapshots().size(), 5u);
    const Surface shown = backend->snapshots()[4];
    EXPECT_TRUE(screenBlank());  // the command ends with a cleared screen
    const std::string message = "Soubor " + directory() + "/abc.tov byl ulozen!";
    EXPECT_TRUE(sameRows(shown, messageAlone(4, message), 58, 82));
    // The name stands in yellow in the field at (40, 50).
    bool yellow = false, green = false;
    for (int y = 46; y < 54; ++y)
        for (int x = 40; x < 64; ++x) {
            yellow = yellow || shown.at(x, y) == 14;
            green = green || shown.at(x, y) == 2;
        }
    EXPECT_TRUE(yellow);
    EXPECT_FALSE(green);
}

TEST_F(DocumentCommand, NameEditing) {
    struct Case {
        const char* keys;
        const char* file;
    };
    // clang-format off
    const Case cases[] = {
        {"\b\x1b" "abcdefghi\r ", "abcdefgh.tov"},  // backspace and Esc do nothing, 9th letter ignored
        {"abx\bc\r ", "abc.tov"},
        {"Ab9\r ", "Ab9.tov"},                      // the case stays as typed
        {"a.b-c d\r ", "abcd.tov"},
    };
    // clang-format on
    for (const Case& c : cases) {
        run(saveDocument, c.keys);
        EXPECT_EQ(fileBytes(c.file), defaultFile) << c.keys;
        std::filesystem::remove(c.file);
        menu.selected = 1;
        menu.lastKey = 13;
    }
    // A two-part key is two keys: Left gives "K", F1 gives ";", which is dropped.
    run(saveDocument, std::string{'\0', 'K', '\0', ';', '1', '\r', ' '});
    EXPECT_EQ(fileBytes("K1.tov"), defaultFile);
}

TEST_F(DocumentCommand, EmptyNameSavesNothing) {
    run(saveDocument, "\r");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_TRUE(screenBlank());
}

TEST_F(DocumentCommand, NotEnteredOnlyClearsTheScreen) {
    menu.selected = 2;
    run(
        [] {
            putpixel(5, 5, 9);
            saveDocument();
        },
        "");
    EXPECT_TRUE(screenBlank());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(DocumentCommand, OverwriteAskedAndAnsweredWithSmallA) {
    writeBytes("abc.tov", "old\r\n");
    run(saveDocument, "abc\rxa ");
    EXPECT_EQ(fileBytes("abc.tov"), defaultFile);
    // The wait for the answer (and the ignored "x") shows the question.
    const std::string question = "Soubor " + directory() + "/abc.tov jiz existuje! Prepsat (A/N)?";
    EXPECT_TRUE(sameRows(backend->snapshots()[4], messageAlone(12, question), 58, 82));
    EXPECT_TRUE(sameRows(backend->snapshots()[5], messageAlone(12, question), 58, 82));
    // Nothing but the file is left in the folder: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(DocumentCommand, TwoPartKeysNeverAnswerTheQuestion) {
    // F7 reads as 0 and "A"; no second half is an answer, whatever letter it is.
    writeBytes("abc.tov", "old\r\n");
    run(saveDocument, std::string("abc\r") + std::string{'\0', 'A', '\0', 'N', '\0', 'a'} + "n\r");
    EXPECT_EQ(fileBytes("abc.tov"), "old\r\n");
    // The question still stood after each of them, up to the "n".
    const std::string question = "Soubor " + directory() + "/abc.tov jiz existuje! Prepsat (A/N)?";
    ASSERT_EQ(backend->snapshots().size(), 12u);
    EXPECT_TRUE(sameRows(backend->snapshots()[10], messageAlone(12, question), 58, 82));
}

TEST_F(DocumentCommand, RefusedOverwriteAsksForAnotherName) {
    writeBytes("abc.tov", "old\r\n");
    run(saveDocument, "abc\rNdef\r ");
    EXPECT_EQ(fileBytes("abc.tov"), "old\r\n");
    EXPECT_EQ(fileBytes("def.tov"), defaultFile);
    run(saveDocument, "abc\rn\r");
    EXPECT_EQ(fileBytes("abc.tov"), "old\r\n");
}

TEST_F(DocumentCommand, OpenMissingFileThenGiveUp) {
    run(openDocument, "nic\r \r");
    EXPECT_EQ(menu.selected, 1);
    EXPECT_TRUE(screenBlank());
    const std::string message = "Soubor " + directory() + "/nic.tov neexistuje!";
    EXPECT_TRUE(sameRows(backend->snapshots()[4], messageAlone(12, message), 58, 82));
}

// The root directory ends in its own separator; the message still adds its "/".
TEST_F(DocumentCommand, MessageInTheRootKeepsBothSeparators) {
    ASSERT_FALSE(std::filesystem::exists("/zq7nic9.tov"));
    std::filesystem::current_path("/");
    run(openDocument, "zq7nic9\r \r");
    std::filesystem::current_path(dir.path());
    ASSERT_GE(backend->snapshots().size(), 9u);
    EXPECT_TRUE(sameRows(backend->snapshots()[8],
                         messageAlone(12, "Soubor //zq7nic9.tov neexistuje!"), 58, 82));
}

// A message has room for 76 characters: from x = 30 to the right edge, 8 pixels each.
// In a deep directory the directory gives way from the left, and the last character of
// every message is still drawn, at x = 630 to 637.
TEST_F(DocumentCommand, MessagesInADeepDirectoryEndOnTheScreen) {
    const std::filesystem::path deep = dir.path() / std::string(60, 'd') / "grafy";
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    writeBytes("abc.tov", "old\r\n");
    std::filesystem::create_directory("def.tov");  // cannot be replaced: "nelze vytvorit!"
    const std::string folder = deep.string();
    struct Case {
        void (*command)();
        std::string keys;
        std::size_t wait;  // the key wait that shows the message
        int colour;
        std::string name, ending;
    };
    const Case cases[] = {
        {saveDocument, "abc\ra ", 4, 12, "abc.tov", " jiz existuje! Prepsat (A/N)?"},
        {saveDocument, "abc\ra ", 5, 4, "abc.tov", " byl ulozen!"},
        {saveDocument, "def\ra \r", 5, 12, "def.tov", " nelze vytvorit!"},
        {openDocument, "nic\r \r", 4, 12, "nic.tov", " neexistuje!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        menu.selected = 1;
        menu.lastKey = 13;
        run(c.command, c.keys);
        const std::size_t tail = 76 - (7 + 3 + 1 + c.name.size() + c.ending.size());
        const std::string expected =
            "Soubor ..." + folder.substr(folder.size() - tail) + "/" + c.name + c.ending;
        ASSERT_GT(backend->snapshots().size(), c.wait);
        const Surface shown = backend->snapshots()[c.wait];
        EXPECT_TRUE(sameRows(shown, messageAlone(c.colour, expected), 58, 82));
        bool lastCharacterLit = false;
        for (int y = 58; y <= 82; ++y)
            for (int x = 630; x < 638; ++x)
                lastCharacterLit = lastCharacterLit || shown.at(x, y) == c.colour;
        EXPECT_TRUE(lastCharacterLit);
    }
    std::filesystem::current_path(dir.path());
}

TEST_F(DocumentCommand, HomeDirectoryShowsAsTilde) {
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome != nullptr ? savedHome : "";
    setenv("HOME", dir.path().c_str(), 1);
    std::filesystem::create_directory("grafy");
    std::filesystem::current_path("grafy");
    run(saveDocument, "abc\r ");
    std::filesystem::current_path(dir.path());
    if (savedHome != nullptr)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
    ASSERT_EQ(backend->snapshots().size(), 5u);
    EXPECT_TRUE(sameRows(backend->snapshots()[4],
                         messageAlone(4, "Soubor ~/grafy/abc.tov byl ulozen!"), 58, 82));
}

TEST(ShownDirectory, HomeAndWhatLiesBelowItBecomeTilde) {
    struct Case {
        const char *directory, *home, *shown;
    };
    // clang-format off
    const Case cases[] = {
        {"/home/jana", "/home/jana", "~"},
        {"/home/jana/Dokumenty/grafy", "/home/jana", "~/Dokumenty/grafy"},
        {"/home/jana/grafy", "/home/jana/", "~/grafy"},
        {"/home/janatko", "/home/jana", "/home/janatko"},  // only whole names count
        {"/srv/grafy", "/home/jana", "/srv/grafy"},
        {"/home/jana", "", "/home/jana"},                  // no home known
        {"/srv", "/", "/srv"},                             // a home of "/" would take everything
        {"", "/home/jana", ""},                            // the directory is gone
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(shownDirectory(c.directory, c.home), c.shown) << c.directory << " " << c.home;
}

TEST_F(DocumentCommand, OpenLoadsEveryStoredField) {
    fillRichDocument();
    const DocumentState rich = document;
    run(saveDocument, "rich\r ");
    zeroDocument();
    resetDocument();
    menu.selected = 1;
    menu.lastKey = 13;
    run(openDocument, "rich\r");
    EXPECT_EQ(menu.selected, 0);
    DocumentState expected = rich;
    expected.currentCurve = 1;
    EXPECT_TRUE(document == expected);
}

TEST_F(DocumentCommand, OpenBadFileEndsWithTwo) {
    writeBytes("bad.tov", "x\r\n");
    EXPECT_EQ(run(openDocument, "bad\r"), 2);
    EXPECT_FALSE(backend->screenOpen());
}

TEST_F(DocumentCommand, OpenNotEnteredDoesNothing) {
    menu.selected = 0;
    run(openDocument, "");
    EXPECT_EQ(menu.selected, 0);
}

// A tiny file system of its own, in a mount namespace of a child process, filled up so
// that the new file cannot be written.
TEST_F(DocumentCommand, SaveOntoFullDiskKeepsTheOldFile) {
    const std::string old = "old document\r\n";
    const IsolatedOutcome outcome = runIsolated(dir.path(), "size=64k", [&]() -> std::string {
        writeBytes("abc.tov", old);
        fillFileSystem();
        menu.selected = 1;
        menu.lastKey = 13;
        ScriptBackend keys("abc\ra \r");  // overwrite, then the failure message, give up
        setActiveBackend(&keys);
        int driver = DETECT, mode = 0;
        initgraph(driver, mode, "");
        try {
            saveDocument();
        } catch (...) {
            return "the save did not return";
        }
        if (fileBytes("abc.tov") != old) return "the old file changed";
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename() != "abc.tov" && entry.path().filename() != "filler")
                return "left behind: " + entry.path().filename().string();
        if (keys.snapshots().size() != 7) return "not seven key waits";
        cleardevice();
        const std::string message = "Soubor " + currentDirectory() + "/abc.tov nelze vytvorit!";
        // The question is wiped before the failure message, which stands alone on its line.
        if (!sameRows(keys.snapshots()[5], messageAlone(12, message), 58, 82))
            return "the failure message does not stand alone";
        return "";
    });
    if (!outcome.permitted) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(outcome.failure, "");
}

}  // namespace
