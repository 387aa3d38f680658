#pragma once
// The syntax check of the curves' formulas that the drawing command runs first, and its
// message screen.

#include <string>
#include <string_view>

// The first of the five formula rules that the text breaks (1 to 5), 0 when it breaks none.
int brokenFormulaRule(std::string_view formula);

// Whether c is one of the characters the check accepts anywhere in a formula.
bool inFormulaAlphabet(char c);

// Whether a formula curve with this formula stops the drawing: it breaks a rule, or, with
// formulas evaluated, it does not parse.
bool faultyFormula(std::string_view formula);
// With formulas evaluated, the line below the message: what is wrong and at which
// character ("chybi ) na 5. znaku"), for a broken rule as for a formula that does not
// parse; empty when the formula is fine.
std::string formulaFaultText(std::string_view formula);

// The first curve from 1 to curveCount (at most 10) that is a formula curve with a
// faulty formula, 0 when there is none. Reads the document only.
int firstFaultyFormulaCurve();

// TRUE when every formula curve's formula is acceptable. Otherwise shows the message
// for the first faulty curve on the screen as the document page leaves it, waits for a
// key, clears the screen and returns FALSE. Changes nothing in the document.
bool checkFormulas();

// The message screen for curve c: the red bar, "Chybne zadani c. vzorce" in the current
// drawing colour with the current (centred) justification, the formula below it in red
// with a light red shadow, and with formulas evaluated the line of formulaFaultText below
// in light red; then one key and a cleared screen.
void showFormulaMessage(int curve);
