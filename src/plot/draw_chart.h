#pragma once
// The drawing command: the whole chart full-screen until a key. Document page slot 5.
void drawChart();
