// Gives each keysym named on the command line a key of its own, on keycodes the keyboard
// map leaves empty. xdotool would otherwise bind a character the map lacks just before
// typing it, and a program still holding the old map may read the key as nothing.
#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bind_keys KEYSYM...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perKey = 0;
    KeySym* map =
        XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
    std::vector<int> free;
    for (int code = first; code <= last; ++code) {
        bool empty = true;
        for (int i = 0; i < perKey; ++i)
            empty = empty && map[(code - first) * perKey + i] == NoSymbol;
        if (empty) free.push_back(code);
    }
    XFree(map);
    if (free.size() < static_cast<std::size_t>(argc - 1)) {
        std::fprintf(stderr, "bind_keys: only %zu free keys\n", free.size());
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const KeySym sym = XStringToKeysym(argv[i]);
        if (sym == NoSymbol) {
            std::fprintf(stderr, "bind_keys: no keysym %s\n", argv[i]);
            return 1;
        }
        // The same keysym with and without Shift, so that no modifier is needed.
        std::vector<KeySym> row(static_cast<std::size_t>(perKey), NoSymbol);
        row[0] = sym;
        if (perKey > 1) row[1] = sym;
        XChangeKeyboardMapping(display, free[static_cast<std::size_t>(i - 1)], perKey, row.data(),
                               1);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
