#pragma once
// The options a program is started with. Each program sets them once at start, from its
// command line or its page, before anything is drawn; documents never record them.

// Whether formula curves are drawn from their formula text (the --formulas switch)
// rather than from the one fixed value function. FALSE unless a program sets it.
bool formulasEvaluated();
void setFormulasEvaluated(bool on);

// Takes every "--formulas" out of the command line (argv[1..argc-1], moving the others
// down) and sets the switch when there was one; returns the new argc.
int takeFormulasSwitch(int argc, char** argv);

// Lines for --help: the switch and the language it gives the formulas.
extern const char* const formulasUsage;
