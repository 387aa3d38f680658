#include "core/program_files.h"

#include "platform/runtime/run_state.h"

TextFile documentFile;
namespace {
// A run cut short (a test script running out mid-command) may leave the handle open; a
// fresh handle closes it.
const RunStateEntry documentFileEntry([] { documentFile = {}; });
}  // namespace
