// The scratch file lives only within one redisplay of the table or one number entry:
// whenever the program waits for a key, in the table editor, in its number field and in
// the reading grid, there is no "tovra.tmp".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/document_state.h"
#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/backend.h"
#include "shell/program.h"
#include "support/key_script.h"
#include "support/temp_dir.h"

namespace {

using namespace scriptKey;

// A script back end that notes, at every key wait, whether the scratch file is there.
class WatchingBackend : public ScriptBackend {
  public:
    using ScriptBackend::ScriptBackend;
    unsigned char waitForKey(const Surface& surface) override {
        present.push_back(std::filesystem::exists(std::filesystem::symlink_status("tovra.tmp")));
        return ScriptBackend::waitForKey(surface);
    }
    std::vector<bool> present;
};

TEST(ScratchFileLifetime, AbsentAtEveryKeyWait) {
    ScopedTempDir dir;
    const std::string toCurvePage = "x" + enter + repeat(right, 3) + enter + end + enter;
    const std::string table = repeat(down, 3) + right + right + enter +  // Tabulka
                              enter + "1.5" + enter + right + enter + escape + escape;
    const std::string grid = right + right + enter +  // Odecitani
                             repeat(down, 5) + enter + "2" + enter + escape;
    WatchingBackend backend(toCurvePage + table + grid + "x");
    setActiveBackend(&backend);
    setConsoleEcho(false);
    bool ended = false;
    try {
        runTovra();
    } catch (const ScriptEnded&) {
        ended = true;
    }
    setActiveBackend(nullptr);
    ASSERT_TRUE(ended);
    // The typed values went through the file into the document.
    EXPECT_EQ(document.curves[1].table.tableX[1], 1.5f);
    EXPECT_EQ(document.curves[1].readingX, 2.0f);
    ASSERT_FALSE(backend.present.empty());
    for (std::size_t i = 0; i < backend.present.size(); ++i)
        EXPECT_FALSE(backend.present[i]) << "key " << i;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tovra.tmp"));
}

}  // namespace
