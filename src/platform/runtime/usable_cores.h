#pragma once
// How many threads the process can run at once.

// The cores the process may run on (its affinity mask, which a parent can narrow), at
// least 1; 1 where the build has no threads (the browser's).
int usableCores();
