#include "render/render_document.h"

#include <cstdio>

#include "core/document_state.h"
#include "core/menu_state.h"
#include "files/document_format.h"
#include "menu/pages.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/halt.h"
#include "platform/png/png_writer.h"
#include "platform/run_state.h"
#include "platform/script_backend.h"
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

}  // namespace

int renderDocument(const std::string& documentPath, const std::string& pngPath) {
    // On the document page: Right five times to "Vytvorit", then Enter. The chart's own
    // key wait finds the script used up, which is where the picture is taken.
    const std::string keys = scriptKey::right + scriptKey::right + scriptKey::right +
                             scriptKey::right + scriptKey::right + scriptKey::enter;
    ScriptBackend backend(keys);
    backend.keepLastSnapshotOnly();
    setActiveBackend(&backend);
    setConsoleEcho(true);
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) return failure("cannot start the headless screen");
    resetRunState();
    resetDocument();
    try {
        if (!openForChart(documentPath)) return failure("cannot read " + documentPath);
        // The open command leaves centred text and the start page's slot 0 with Enter,
        // which opens the document page at once.
        settextjustify(CENTER_TEXT, CENTER_TEXT);
        menu.page = MenuPage::StartPage;
        menu.selected = 0;
        menu.lastKey = keyEnter;
        runDocumentPage();
        return failure("the document page ended before the chart was drawn");
    } catch (const ScriptEnded&) {
    } catch (const ProgramHalt& halt) {
        if (halt.exitCode == renderBadLines) return renderBadLines;
        return failure("cannot read " + documentPath);
    }
    setActiveBackend(nullptr);
    if (backend.snapshots().empty()) return failure("nothing was drawn");
    if (!writeSurfacePng(backend.snapshots().back(), pngPath))
        return failure("cannot write " + pngPath);
    return firstFaultyFormulaCurve() != 0 ? renderFaultyFormula : renderWritten;
}
