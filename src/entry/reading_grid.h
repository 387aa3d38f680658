#pragma once
// The 6 x 10 grid of reading-line settings of all ten curves.
void editReadings();
