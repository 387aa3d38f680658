#pragma once
// The table of measured points of the current curve, the number field, and the end of
// the program when the scratch file fails.

void editCurveTable();
// Expects documentFile bound to the scratch file.
void editNumberField(float& value);
[[noreturn]] void fatalDiskError();
