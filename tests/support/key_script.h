#pragma once
// Building key scripts for scripted runs.

#include <string>

#include "platform/backends/script/script_backend.h"

inline std::string repeat(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += keys;
    return all;
}

// Keys that move an icon page's highlight from slot 0 to the slot.
inline std::string toSlot(int slot) {
    return repeat(scriptKey::down, slot / 6) + repeat(scriptKey::right, slot % 6);
}
