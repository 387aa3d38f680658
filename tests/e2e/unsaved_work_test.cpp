// What the window and the page learn when they are closed: whether the document holds
// changes that were not saved, at the moments a user would close them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "files_e2e_support.h"
#include "platform/runtime/unsaved_work.h"
#include "support/scripted_run.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;
using filesE2e::documentPage;
using filesE2e::openPrompt;

std::string times(int n, const std::string& key) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key;
    return keys;
}

// On the colour page, Enter on "Osy" (slot 1) changes the axis colour.
const std::string changeColour = documentPage + right + right + "\r" + right + "\r";
// From there back to the document page, where "Zpet" (slot 0) is then highlighted.
const std::string backToDocumentPage = left + "\r";
// From there "Ulozit" (slot 1).
const std::string saveIcon = right + "\r";

struct CloseCase {
    const char* name;
    std::string keys;
    MenuPage page;  // where the keys lead: the path is the one meant
    bool unsaved;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class UnsavedWorkTest : public testing::TestWithParam<CloseCase> {};

TEST_P(UnsavedWorkTest, KnownWhenClosing) {
    const CloseCase& c = GetParam();
    ScopedTempDir dir;
    filesE2e::writeBytes("krivky.tov", filesE2e::fileBytes(filesE2e::examples / "krivky.tov"));
    const ScriptedRun run = runScripted(c.keys);
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_EQ(menu.page, c.page);
    EXPECT_EQ(hasUnsavedWork(), c.unsaved);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, UnsavedWorkTest,
    testing::Values(
        CloseCase{"TitleScreen", "", MenuPage::StartPage, false},
        CloseCase{"NewDocument", documentPage, MenuPage::DocumentPage, false},
        CloseCase{"Changed", changeColour, MenuPage::ColourPage, true},
        CloseCase{"ChangedBackAgain", changeColour + times(15, "\r"), MenuPage::ColourPage, false},
        CloseCase{"ChangedThenSaved", changeColour + backToDocumentPage + saveIcon + "neu\r" + " ",
                  MenuPage::DocumentPage, false},
        CloseCase{"ChangedThenSaveGivenUp", changeColour + backToDocumentPage + saveIcon + "\r",
                  MenuPage::DocumentPage, true},
        // Back on the start page the next key discards the document in any case.
        CloseCase{"ChangedThenLeft", changeColour + backToDocumentPage + "\r", MenuPage::StartPage,
                  false},
        CloseCase{"Opened", openPrompt + "krivky\r", MenuPage::DocumentPage, false},
        CloseCase{"OpenedThenChanged",
                  openPrompt + "krivky\r" + right + right + "\r" + right + "\r",
                  MenuPage::ColourPage, true}));

// Another curve on the curve page ("Krivka", slot 16) is no change to the document.
TEST(UnsavedWork, OtherCurveIsNoChange) {
    ScopedTempDir dir;
    filesE2e::writeBytes("krivky.tov", filesE2e::fileBytes(filesE2e::examples / "krivky.tov"));
    const ScriptedRun run = runScripted(openPrompt + "krivky\r" + times(3, right) + "\r" + end +
                                        "\r" + times(16, right) + "\r");
    ASSERT_TRUE(run.scriptEnded);
    ASSERT_EQ(document.currentCurve, 2);
    EXPECT_FALSE(hasUnsavedWork());
}

}  // namespace
