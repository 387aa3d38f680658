// What the browser build's C library (Emscripten 3.1.6) declares but does not have.
#include <fcntl.h>

#include <cerrno>

// No file system of the page can reserve room: it says so, as such a file system does on
// the desktop, and the text files fall back on the free space it reports.
extern "C" int fallocate(int, int, off_t, off_t) {
    errno = EOPNOTSUPP;
    return -1;
}
