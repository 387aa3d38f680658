// Any bytes as the keys of a whole run of tovra, in a folder that holds two documents
// ("a.tov", the default one, and "b.tov", every curve a table with its reading line)
// and a help file. Whatever the keys do:
// - the program ends only through "Konec" (exit code 0) or waits for more keys: with a
//   healthy disk and good files nothing else may end it;
// - the scratch file never exists while the program waits for a key;
// - every document in the folder, the ones the run saved included, passes the check.

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "core/document_state.h"
#include "core/program_files.h"
#include "files/document_format.h"
#include "fuzz_support.h"
#include "menu/menu_engine.h"
#include "platform/backends/script/script_backend.h"
#include "platform/files/text_file.h"
#include "platform/graphics/backend.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/run_state.h"
#include "shell/program.h"

namespace {

// The names in the current folder, watched: a name can come or go only with an event,
// so while none has come the scratch file is as it was at the last look.
class FolderWatch {
  public:
    // Watches the current folder, again if it is not the one watched.
    void watchCurrentFolder() {
        struct stat folder {};
        if (stat(".", &folder) != 0) std::abort();
        if (fd_ >= 0 && folder.st_dev == device_ && folder.st_ino == inode_) return;
        if (fd_ < 0) fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0 || inotify_add_watch(fd_, ".",
                                         IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                             IN_DELETE_SELF | IN_MOVE_SELF) < 0)
            std::abort();
        device_ = folder.st_dev;
        inode_ = folder.st_ino;
        changed_ = true;
    }
    // Whether a name may have come or gone since the last call.
    bool namesMayHaveChanged() {
        bool changed = changed_;
        changed_ = false;
        for (;;) {
            const ssize_t got = read(fd_, events_, sizeof events_);
            if (got > 0) {
                changed = true;
                continue;
            }
            if (got < 0 && errno == EAGAIN) return changed;
            return true;
        }
    }

  private:
    // Kept here rather than on the stack, where the address sanitizer would guard its
    // 4 KB afresh at every key.
    alignas(inotify_event) char events_[4096];
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool changed_ = true;
};

FolderWatch folderWatch;

// Keys from the input; the scratch file must be gone whenever the program waits.
class CheckedKeyFeed : public KeyFeed {
  public:
    using KeyFeed::KeyFeed;
    unsigned char waitForKey(const Surface& surface) override {
        if (folderWatch.namesMayHaveChanged() && access("tovra.tmp", F_OK) == 0) std::abort();
        return KeyFeed::waitForKey(surface);
    }
};

bool passesCheck(const std::filesystem::path& file) {
    assignFile(documentFile, file.filename().string());
    resetFile(documentFile);
    if (ioResult() != 0) return false;
    bool good = true;
    try {
        checkDocumentFile();
    } catch (const ProgramHalt&) {
        good = false;
    }
    closeFile(documentFile);
    (void)ioResult();
    return good;
}

// The document in memory as the program writes it; that file must pass the check.
std::string documentText() {
    assignFile(documentFile, "document.tmp");
    rewriteFile(documentFile);
    if (ioResult() != 0 || writeDocumentLines() != 0) std::abort();
    closeFile(documentFile);
    if (ioResult() != 0 || !passesCheck("document.tmp")) std::abort();
    std::ifstream in("document.tmp", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::filesystem::remove("document.tmp");
    return text;
}

// The two documents the folder starts with, written by the program once per process.
struct StartDocuments {
    std::string a, b;
};

StartDocuments makeStartDocuments() {
    StartDocuments start;
    document = {};
    resetDocument();
    start.a = documentText();
    document.curveCount = 10;
    for (int i = 1; i <= 10; ++i) {
        CurveSettings& curve = document.curves[static_cast<std::size_t>(i)];
        curve.tableInput = 1;
        curve.readingOn = 1;
        for (int j = 1; j <= 10; ++j) {
            curve.table.tableX[static_cast<std::size_t>(j)] = static_cast<float>(j - 5);
            curve.table.tableY[static_cast<std::size_t>(j)] = static_cast<float>(i * j % 7 - 3);
        }
    }
    start.b = documentText();
    return start;
}

void writeText(const char* name, const std::string& text) {
    writeFuzzFile(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

const StartDocuments& prepareFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path(), ignored);
    static const StartDocuments start = makeStartDocuments();
    writeText("a.tov", start.a);
    writeText("b.tov", start.b);
    writeText("tovra.hlp",
              "[0,0]\r\n#6Novy\r\ndokument\r\n\r\n[1,1]\r\nUlozit\r\n\r\n[5,0]\r\nZpet#9\r\n");
    return start;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    // The inputs go back and forth between the same pages far more than a person does:
    // more kept passes (two screen copies each) spare most of the painting.
    static const bool keptPasses = (keepIconPagePasses(64), true);
    (void)keptPasses;
    const StartDocuments& start = prepareFolder();
    folderWatch.watchCurrentFolder();
    CheckedKeyFeed keys(data, size);
    setActiveBackend(&keys);
    int exitCode = -1;
    try {
        exitCode = runTovra();
    } catch (const ScriptEnded&) {
    }
    setActiveBackend(nullptr);
    if (exitCode != -1 && exitCode != 0) std::abort();
    // What the run still holds (the pointer offers of its last key wait and the like) is
    // let go: libFuzzer runs an input a second time to look for a leak whenever it ends
    // holding more allocations than it started with.
    resetRunState();
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().extension() != ".tov") continue;
        // A start document, which passed the check when it was made, needs no second one.
        const std::string text = contentOf(entry.path());
        if (text != start.a && text != start.b && !passesCheck(entry.path())) std::abort();
    }
    return 0;
}
