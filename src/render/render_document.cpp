#include "render/render_document.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "files/document_format.h"
#include "menu/menu_engine.h"
#include "menu/pages.h"
#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/files/replace_file.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/repeated_drawing.h"
#include "platform/pdf/pdf_writer.h"
#include "platform/png/png_writer.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/run_state.h"
#include "platform/vector/svg_writer.h"
#include "plot/formula_check.h"

namespace {

int failure(const std::string& message) {
    std::fprintf(stderr, "tovra-render: %s\n", message.c_str());
    return renderFailed;
}

// Check and load, as the open command does after a name was typed.
bool openForChart(const std::string& path) {
    return openDocumentFile(path) && checkAndLoadDocument() == 0;
}

// Why the document cannot be read, in the system's words: the file services keep only
// the DOS error number, so the failure is met again with the C library.
std::string whyUnreadable(const std::string& path, const std::string& otherwise) {
    // A pipe or a device is never opened again: it could wait for a writer for ever.
    std::error_code noStatus;
    const auto status = std::filesystem::status(path, noStatus);
    if (!noStatus && status.type() != std::filesystem::file_type::regular &&
        status.type() != std::filesystem::file_type::directory)
        return "it is not a regular file";
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::strerror(errno);
    errno = 0;
    std::fgetc(file);
    const int err = std::ferror(file) != 0 ? errno : 0;
    std::fclose(file);
    if (err != 0) return std::strerror(err);
    return otherwise;
}

// The picture in the chosen vector format; empty when written, otherwise why not.
std::string writeVector(const DrawingRecord& record, const Surface& screen, const std::string& path,
                        const RenderOptions& options) {
    if (record.overflowed) return "the chart has too many drawing calls for a vector picture";
    const VectorPicture picture = vectorPicture(record);
    const Palette palette = pictureColours(screen, options.colours);
    return writeReplacing(path, [&](const std::string& file) {
        if (options.format == PictureFormat::Svg)
            return writeSvgFile(picture, palette, options.size, file);
        return writePdfFile(picture, palette, options.size, file);
    });
}

// The picture of the screen in the chosen format, to the stream when one is given;
// empty when written, otherwise what failed.
std::string writePicture(const Surface& screen, const DrawingRecord& record, std::FILE* stream,
                         const std::string& path, const RenderOptions& options) {
    if (options.format != PictureFormat::Png) {
        const std::string failed = writeVector(record, screen, path, options);
        return failed.empty() ? failed : "cannot write " + path + ": " + failed;
    }
    if (stream != nullptr) {
        const std::string failed = writeSurfacePng(screen, stream, options.scale, options.colours);
        const bool closed = std::fclose(stream) == 0;
        if (!failed.empty()) return "cannot write to standard output: " + failed;
        if (!closed) return "cannot write to standard output: " + std::string(std::strerror(errno));
        return {};
    }
    const std::string failed = writeSurfacePng(screen, path, options.scale, options.colours);
    return failed.empty() ? failed : "cannot write " + path + ": " + failed;
}

}  // namespace

int renderDocument(const std::string& documentPath, const std::string& pngPath,
                   const RenderOptions& options) {
    // Standard output is taken for the picture before anything is printed, so that the
    // report of a bad file goes to the error output instead.
    std::FILE* pictureStream = nullptr;
    if (pngPath == "-") {
        std::string error;
        pictureStream = claimStandardOutputForPicture(error);
        if (pictureStream == nullptr) return failure("cannot write to standard output: " + error);
    }
    // On the document page: Right five times to "Vytvorit", then Enter. The chart's own
    // key wait finds the script used up, which is where the picture is taken.
    const std::string keys = scriptKey::right + scriptKey::right + scriptKey::right +
                             scriptKey::right + scriptKey::right + scriptKey::enter;
    ScriptBackend backend(keys);
    // The picture is written from the screen itself at that wait, and that is the end
    // of the run: the process ends there instead of unwinding the whole menu's stack with
    // an exception, which costs more than all the rest of the exit.
    static DrawingRecord record;
    backend.takeFinalScreen([&](const Surface& screen) {
        const std::string failed = writePicture(screen, record, pictureStream, pngPath, options);
        const int code = !failed.empty()                  ? failure(failed)
                         : firstFaultyFormulaCurve() != 0 ? renderFaultyFormula
                                                          : renderWritten;
        std::fflush(nullptr);
        std::_Exit(code);
    });
    setActiveBackend(&backend);
    keepIconPagePasses(0);
    keepRepeatedDrawings(false);
    setConsoleEcho(true);
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) return failure("cannot start the headless screen");
    resetRunState();
    resetDocument();
    // A vector picture is made from the calls that drew the screen: every clear empties
    // the record, so at the chart's key wait it holds the chart.
    if (options.format != PictureFormat::Png) startDrawingRecord(record);
    try {
        if (!openForChart(documentPath))
            return failure("cannot read " + documentPath + ": " +
                           whyUnreadable(documentPath, "the file cannot be opened"));
        // The open command leaves centred text and the start page's slot 0 with Enter,
        // which opens the document page at once.
        settextjustify(CENTER_TEXT, CENTER_TEXT);
        menu.page = MenuPage::StartPage;
        menu.selected = 0;
        menu.lastKey = keyEnter;
        runDocumentPage();
        return failure("the document page ended before the chart was drawn");
    } catch (const ScriptEnded&) {
        return failure("nothing was drawn");
    } catch (const ProgramHalt& halt) {
        if (halt.exitCode == renderBadLines) return renderBadLines;
        return failure("cannot read " + documentPath + ": " +
                       whyUnreadable(documentPath, "I/O error " + std::to_string(halt.exitCode)));
    }
}
