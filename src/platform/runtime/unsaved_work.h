#pragma once
// Whether closing the window or the page now would lose the user's work. The program
// answers the question (it alone knows what was saved); the back ends only ask it, when
// the window is closed or the page is left, so that they can ask the user first.

// Registers the program's answer; nullptr (the start of every run) means "nothing".
void setUnsavedWorkQuery(bool (*query)());
bool hasUnsavedWork();
