#include "demo/curve_demo.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/graphics.h"
#include "platform/graphics/keyboard.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/program_title.h"

namespace {

// The constants are single-precision numbers; the arithmetic is done in extended
// precision, as the original's floating-point unit did.
constexpr float argumentDivisor = 10.0f;
constexpr float pixelsPerUnit = 50.0f;
constexpr float zeroRow = 240.0f;
constexpr float arcTangentZeroRow = 100.0f;
constexpr float step = 1.0f;
constexpr float endX = 640.0f;

static_assert(sizeof(long double) > sizeof(double), "extended precision is needed");

// The screen row of a function value: rounded to the nearest, ties to even.
Coord rowFor(long double zero, long double y) {
    const long double row = std::nearbyint(zero - static_cast<long double>(pixelsPerUnit) * y);
    // The functions are bounded; the limit only guards the conversion.
    constexpr long double limit = 1e9L;
    return static_cast<Coord>(std::clamp(row, -limit, limit));
}

long double argumentOf(long double x) { return x / static_cast<long double>(argumentDivisor); }

// Each sweep tests for its end after the step, so x runs 0, 1, ..., 639.
template <typename Body>
void sweep(Body body) {
    long double x = 0.0L;
    do {
        body(x);
        x = x + static_cast<long double>(step);
    } while (x != static_cast<long double>(endX));
}

Coord columnOf(long double x) { return static_cast<Coord>(x); }

[[noreturn]] void curveDemo() {
    setProgramTitle("curvedemo");
    int driver = DETECT;
    int mode = 0;
    initgraph(driver, mode, " ");
    if (graphresult() != grOk) haltProgram(1);
    cleardevice();
    setbkcolor(0);

    // putpixel takes its own colour, so the drawing colour set here shows nowhere.
    setcolor(4);
    sweep(
        [](long double x) { putpixel(columnOf(x), rowFor(zeroRow, std::cos(argumentOf(x))), 15); });

    setcolor(1);
    moveto(0, 240);
    sweep([](long double x) { lineto(columnOf(x), rowFor(zeroRow, std::sin(argumentOf(x)))); });

    setcolor(2);
    sweep([](long double x) {
        putpixel(columnOf(x), rowFor(arcTangentZeroRow, std::atan(argumentOf(x))), 2);
    });

    readKeyboardLine();
    // Graphics stays on to the end, as it always did.
    haltProgram(0);
}

}  // namespace

int runCurveDemo() {
    try {
        curveDemo();
    } catch (const ProgramHalt& halt) {
        return halt.exitCode;
    }
}
