#pragma once
// The modal one-line text editor and its character-set switch.

#include "core/short_text.h"

// TRUE: every printable character; FALSE: only the formula characters.
extern bool freeTextInput;

void editTextField(Text40& text);
