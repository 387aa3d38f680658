#pragma once
// The frame of the chart: axes, tick marks, the "0" at the origin, the numbers along the
// axes, the four legends and the title. Each draws with the colour, line style and text
// settings in force, as the drawing command arranges them, and changes only what it says.
//
// A spacing of 0, which only a file can bring, would never move a loop along its
// half-axis: that half then gets no marks and no numbers.

// The X axis along row xAxisY if showXAxis, the Y axis along column yAxisX if showYAxis.
void drawAxes();

// Tick marks of the X axis (if showXAxis) and then of the Y axis (if showYAxis): 5-pixel
// major marks at every spacing, 3-pixel minor marks at the division points between them.
void drawTickMarks();

// The "0" beside the origin (which side by numbersRight, where by the axes shown).
void drawOriginZero();
// The X numbers: 1 to 999 at every mark of both halves, with "-" on the negative half
// when xMinusNegative.
void drawXAxisNumbers();
// The Y numbers on the right of the axis when right is true, else on its left.
void drawYAxisNumbers(bool right);
// The "0" and then the numbers of the axes shown, in the current colour.
void drawAxisNumbers();

// The four legends (justification and, for vertical Y legends, text direction are left
// as the last legend needed them).
void drawLegends();

// The title at size 2 (the caller sets the size) aligned by titleAlign; an alignment
// other than 0, 1 or 2 draws no title.
void drawTitle();
