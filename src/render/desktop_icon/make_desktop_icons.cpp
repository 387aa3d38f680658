// Build tool: the desktop icon of tovra, drawn by the program's own icon painter as the
// highlighted "Vytvorit" icon of the document page, written as square PNGs of the sizes
// given.
//
//   tovra_make_desktop_icons OUTPUT_FOLDER SIZE...   writes OUTPUT_FOLDER/SIZE.png
//
// The painted icon is a 65-pixel square: frame, one black pixel, a 61-pixel face whose
// last column and row the picture leaves empty, one black pixel, frame. Dropping that
// empty column and row gives a 64-pixel icon with the frame and gap the same on all
// four sides. Other sizes are that icon enlarged by whole pixels or, below 64, reduced
// by averaging the exact area each pixel covers, so that thin lines fade instead of
// vanishing.
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "core/menu_state.h"
#include "menu/menu_engine.h"
#include "platform/backends/script/script_backend.h"
#include "platform/graphics/backend.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/surface.h"
#include "platform/png/rgb_image_png.h"

namespace {

// Slot 5 of the document page's six icons: the first row's last cell.
constexpr int createSlot = 5;
constexpr int documentIconCount = 6;
constexpr int iconLeft = 32 + 96 * createSlot;
constexpr int iconTop = 32;
constexpr int paintedSize = 65;
constexpr int droppedLine = 62;  // the face's last column and row, left empty
constexpr int baseSize = 64;
static_assert(paintedSize == baseSize + 1);

// The document page's icons painted as its page loop paints them, "Vytvorit"
// highlighted; the loop's key wait finds the script used up and ends the run there.
bool paintDocumentPage() {
    ScriptBackend backend("");
    setActiveBackend(&backend);
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode, " ");
    bool painted = false;
    if (graphresult() == grOk) {
        enterPage();
        menu.selected = createSlot;
        try {
            runPageMenu(MenuPage::DocumentPage, documentIconCount);
        } catch (const ScriptEnded&) {
            painted = true;
        }
    }
    setActiveBackend(nullptr);
    return painted;
}

// The 64-pixel icon in colours as shown; false when the picture did reach the line
// that is dropped, which would cut a piece of it off.
bool baseIcon(RgbImage& icon) {
    const Surface& screen = screenSurface();
    const int face = screen.at(iconLeft + 2, iconTop + 2);
    for (int i = 2; i <= droppedLine; ++i) {
        if (screen.at(iconLeft + droppedLine, iconTop + i) != face ||
            screen.at(iconLeft + i, iconTop + droppedLine) != face)
            return false;
    }
    icon = RgbImage{baseSize, baseSize, std::vector<Rgb>(baseSize * baseSize)};
    const auto source = [](int i) { return i < droppedLine ? i : i + 1; };
    for (int y = 0; y < baseSize; ++y)
        for (int x = 0; x < baseSize; ++x) {
            const int colour = screen.shownColour(iconLeft + source(x), iconTop + source(y));
            icon.at(x, y) = vgaPalette[static_cast<std::size_t>(colour)];
        }
    return true;
}

// Each of the size x size pixels covers 64 / size source pixels each way: the source
// enlarged by up and then averaged over blocks of down, both whole numbers.
RgbImage scaled(const RgbImage& base, int size) {
    const int common = std::gcd(size, baseSize);
    const int up = size / common;
    const int down = baseSize / common;
    const int count = down * down;
    RgbImage out{size, size, std::vector<Rgb>(static_cast<std::size_t>(size * size))};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < down; ++dy)
                for (int dx = 0; dx < down; ++dx) {
                    const Rgb c = base.at((x * down + dx) / up, (y * down + dy) / up);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            const auto mean = [count](int sum) {
                return static_cast<std::uint8_t>((sum + count / 2) / count);
            };
            out.at(x, y) = Rgb{mean(r), mean(g), mean(b)};
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: tovra_make_desktop_icons OUTPUT_FOLDER SIZE...\n", stderr);
        return 1;
    }
    if (!paintDocumentPage()) {
        std::fputs("tovra_make_desktop_icons: the document page could not be painted\n", stderr);
        return 1;
    }
    RgbImage base;
    if (!baseIcon(base)) {
        std::fputs("tovra_make_desktop_icons: the picture reaches the face's last line\n", stderr);
        return 1;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "tovra_make_desktop_icons: bad size %s\n", argv[i]);
            return 1;
        }
        const std::string path = folder + "/" + argv[i] + ".png";
        if (!writeRgbPng(scaled(base, static_cast<int>(size)), path)) {
            std::fprintf(stderr, "tovra_make_desktop_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
