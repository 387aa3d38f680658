// tovra in a browser page: the same program on the page's back end.
#include <array>
#include <cstdint>
#include <string>

#include "core/menu_state.h"
#include "core/run_options.h"
#include "platform/backends/web/web_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/palettes.h"
#include "platform/graphics/surface.h"
#include "shell/chart_picture.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    // The page passes --formulas when its box "Pocitat vzorce" is ticked.
    takeFormulasSwitch(argc, argv);
    auto page = makeWebBackend();
    setActiveBackend(page.get());
    const int exitCode = runTovra();
    reportWebProgramEnd(exitCode);
    return exitCode;
}

// The page's "Stahnout obrazek", called while the program waits for a key. `used` keeps
// each in the module's exports.
extern "C" {

// The screen as 640 x 480 RGBA pixels, in the screen's colours or for paper.
__attribute__((used)) const std::uint8_t* tovra_picture_rgba(int paper) {
    static std::array<std::uint8_t, screenWidth * screenHeight * 4> rgba;
    const Surface& screen = screenSurface();
    const Palette palette =
        pictureColours(screen, paper != 0 ? PictureColours::Paper : PictureColours::Screen);
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
        const Rgb c = palette[screen.pixels[i] & 15u];
        rgba[i * 4] = c.r;
        rgba[i * 4 + 1] = c.g;
        rgba[i * 4 + 2] = c.b;
        rgba[i * 4 + 3] = 255;
    }
    return rgba.data();
}

// Whether a document is open, so that its chart can be had.
__attribute__((used)) int tovra_document_open() { return menu.page != MenuPage::StartPage; }

// The open document's chart as SVG text, empty when there is none.
__attribute__((used)) const char* tovra_chart_svg(int paper) {
    static std::string svg;
    svg = openChartSvg(paper != 0 ? PictureColours::Paper : PictureColours::Screen);
    return svg.c_str();
}

}  // extern "C"
