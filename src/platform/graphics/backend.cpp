/*
 * Keeps a plain pointer to the back end in use, never deleting it.
 */
#include "platform/graphics/backend.h"

namespace {
Backend* active = nullptr;
}

Backend* activeBackend() { return active; }

void setActiveBackend(Backend* backend) { active = backend; }
