#include "files/file_failure.h"

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/halt.h"

void stopOnFileError(int ioError) {
    closegraph();
    TextColor(4);
    consoleWriteLine();
    consoleWriteLine("Chyba I/O diskovych operaci !!!");
    TextColor(7);
    // An error number that would read as success or wrap to it still ends with a failure.
    haltProgram(ioError > 0 && ioError < 256 ? ioError : 255);
}
