#pragma once
// The table of measured points of the current curve, and the number field.

void editCurveTable();
// Expects documentFile bound to the scratch file.
void editNumberField(float& value);
