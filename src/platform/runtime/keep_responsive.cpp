/*
 * Holds one hook at a time; while it is null, keepResponsive does nothing.
 */
#include "platform/runtime/keep_responsive.h"

namespace {
ResponsiveHook current = nullptr;
}  // namespace

void setResponsiveHook(ResponsiveHook hook) { current = hook; }

void keepResponsive() {
    if (current != nullptr) current();
}
