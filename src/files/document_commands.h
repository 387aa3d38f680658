#pragma once
// The save and open commands of the document and start pages, and their prompt.

#include <string>

// Document page slot 1 with Enter: asks for a name (empty gives up), asks before
// replacing an existing file, writes the document and reports it (rewriteFileSafely: a
// link stays a link, owner, group and mode stay). The old content gives way only once
// the new one is sure to be whole; when it cannot be created or written, the old file
// stays as it was, "nelze vytvorit!" is shown on a cleared line and the prompt comes
// again. The second half of a two-part key never answers the question.
// In every case it ends with centred text and a cleared screen.
void saveDocument();
// Start page slot 1 with Enter: asks for a name until one opens or none is given;
// selected is 0 after a successful open, 1 otherwise. The file is checked (a bad one
// ends the program with exit code 2) and then loaded over the document. An I/O failure
// after the check ends the program with the I/O error number.
void openDocument();
// Opens the file of that name as "Otevrit" opens a typed name, without the prompt: the
// same check (a bad file ends the program with exit code 2) and load, or the same
// "neexistuje!" message, which waits for a key, and a cleared screen. True when loaded.
bool openNamedDocument(const std::string& fileName);
// The name prompt: 0 to 8 letters and digits, ended by Enter; returns what was typed.
std::string promptFileName();
// Backspace, "0"-"9", "A"-"Z" and "a"-"z".
bool isFileNameKey(unsigned char key);
