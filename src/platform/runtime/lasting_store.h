#pragma once
// Where the files a program writes last only once a back end has stored them elsewhere
// (the browser's storage), the back end says how; on a disk a synced file lasts already.

// Stores every file written so far; false when the store failed. It must end, one way or
// the other, within a few seconds.
using LastingStore = bool (*)();

void setLastingStore(LastingStore store);
bool hasLastingStore();
// True without a store.
bool storeFilesLastingly();
