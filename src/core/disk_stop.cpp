/*
 * Closes graphics before writing, because the message is console text, then halts with a code that
 * is never 0.
 */
#include "core/disk_stop.h"

#include "platform/console/console.h"
#include "platform/graphics/graphics.h"
#include "platform/runtime/halt.h"

void stopOnDiskError(int ioError) {
    closegraph();
    TextColor(4);
    consoleWriteLine();
    consoleWriteLine("Chyba I/O diskovych operaci !!!");
    TextColor(7);
    haltProgram(ioError > 0 && ioError < 256 ? ioError : 255);
}
