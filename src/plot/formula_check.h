#pragma once
// The syntax check of the curves' formulas that the drawing command runs first, and its
// message screen.

#include <string_view>

// The first of the five formula rules that the text breaks (1 to 5), 0 when it breaks none.
int brokenFormulaRule(std::string_view formula);

// The first curve from 1 to curveCount (at most 10) that is a formula curve with a
// faulty formula, 0 when there is none. Reads the document only.
int firstFaultyFormulaCurve();

// TRUE when every formula curve's formula is acceptable. Otherwise shows the message
// for the first faulty curve on the screen as the document page leaves it, waits for a
// key, clears the screen and returns FALSE. Changes nothing in the document.
bool checkFormulas();

// The message screen for curve c: the red bar, "Chybne zadani c. vzorce" in the current
// drawing colour with the current (centred) justification, the formula below it in red
// with a light red shadow; then one key and a cleared screen.
void showFormulaMessage(int curve);
