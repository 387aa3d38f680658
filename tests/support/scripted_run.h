#pragma once
// One whole run of tovra on the script back end, in-process: the keys go in, and the
// exit code, the screens seen at every key wait and the text console come out. The
// document and menu state stay readable as globals afterwards.

#include <string>
#include <vector>

#include "platform/backends/script/script_backend.h"
#include "platform/console/console.h"
#include "platform/graphics/surface.h"

struct ScriptedRun {
    int exitCode = -1;               // the program's exit code; -1 when the script ran out first
    bool scriptEnded = false;        // the keys were used up while the program still waited
    std::vector<Surface> snapshots;  // one per key read, the last when the script ran out
    ConsoleModel console;
    unsigned totalDelay = 0;  // milliseconds of Delay the program asked for
    std::string screenTitle;  // the title the graphics screen was opened with
    bool screenOpenAtEnd = false;
};

// Runs tovra in the current directory with the given key script (see scriptKey for the
// two-part keys). screenAvailable false makes graphics fail to start; startDocument is
// the document named on the command line.
ScriptedRun runScripted(const std::string& keys, bool screenAvailable = true,
                        const std::string& startDocument = {});

// Keys and pointer events in the order a user gives them.
struct PointerScript {
    struct Event {
        std::size_t keyIndex;
        PointerAction action;
        int x, y;
    };
    std::string keys;
    std::vector<Event> events;

    PointerScript& key(const std::string& codes) {
        keys += codes;
        return *this;
    }
    PointerScript& pointer(PointerAction action, int x, int y) {
        events.push_back(Event{keys.size(), action, x, y});
        return *this;
    }
    PointerScript& click(int x, int y) { return pointer(PointerAction::Click, x, y); }
};
ScriptedRun runScripted(const PointerScript& script);
