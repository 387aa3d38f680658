/*
 * Holds one store function at a time and passes its result on unchanged to the caller.
 */
#include "platform/runtime/lasting_store.h"

namespace {
LastingStore current = nullptr;
}  // namespace

void setLastingStore(LastingStore store) { current = store; }

bool hasLastingStore() { return current != nullptr; }

bool storeFilesLastingly() { return current == nullptr || current(); }
