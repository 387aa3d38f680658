#pragma once
// The drawing command: the whole chart full-screen until a key. Document page slot 5.
void drawChart();
// The chart itself, from the clear of the screen to the reading lines, with no key
// wait: what drawChart shows once the formulas passed their check.
void paintChart();
