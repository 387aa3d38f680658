// Any bytes as the keys of a whole run of tovra, in a folder that holds two documents
// ("a.tov", the default one, and "b.tov", every curve a table with its reading line)
// and a help file. Whatever the keys do:
// - the program ends only through "Konec" (exit code 0) or waits for more keys: with a
//   healthy disk and good files nothing else may end it;
// - the scratch file never exists while the program waits for a key;
// - every document in the folder, the ones the run saved included, passes the check.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/document_state.h"
#include "core/program_files.h"
#include "files/document_format.h"
#include "fuzz_support.h"
#include "platform/backends/script/script_backend.h"
#include "platform/files/text_file.h"
#include "platform/graphics/backend.h"
#include "platform/runtime/halt.h"
#include "shell/program.h"

namespace {

// Keys from the input, without keeping pictures of the screen.
class KeyFeed : public Backend {
  public:
    KeyFeed(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool openScreen(const std::string&) override { return true; }
    void closeScreen() override {}
    unsigned char waitForKey(const Surface&) override {
        if (std::filesystem::exists("tovra.tmp")) std::abort();
        if (position_ >= size_) throw ScriptEnded{};
        return data_[position_++];
    }
    void delay(const Surface&, unsigned) override {}

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void writeDocument(const char* name) {
    assignFile(documentFile, name);
    rewriteFile(documentFile);
    if (ioResult() != 0 || writeDocumentLines() != 0) std::abort();
    closeFile(documentFile);
    if (ioResult() != 0) std::abort();
}

void prepareFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path(), ignored);
    document = {};
    resetDocument();
    writeDocument("a.tov");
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
    writeDocument("b.tov");
    const std::string help =
        "[0,0]\r\n#6Novy\r\ndokument\r\n\r\n[1,1]\r\nUlozit\r\n\r\n[5,0]\r\nZpet#9\r\n";
    writeFuzzFile("tovra.hlp", reinterpret_cast<const std::uint8_t*>(help.data()), help.size());
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzProcess();
    prepareFolder();
    KeyFeed keys(data, size);
    setActiveBackend(&keys);
    int exitCode = -1;
    try {
        exitCode = runTovra();
    } catch (const ScriptEnded&) {
    }
    setActiveBackend(nullptr);
    if (exitCode != -1 && exitCode != 0) std::abort();
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().extension() == ".tov" && !passesCheck(entry.path())) std::abort();
    return 0;
}
