#pragma once
// The ".tov" document file: its 470-line schema, writing, the line check and the
// loading pass. All work on documentFile and the one document.

#include <array>
#include <string>
#include <string_view>

enum class LineType { Cislo, Logika, Text, Funkce, Data, Konec };

inline constexpr int schemaLines = 470;
inline constexpr int documentLines = 469;

// Entry n (1-based) is lineSchema[n - 1].
extern const std::array<LineType, schemaLines> lineSchema;

std::string_view lineTypeWord(LineType type);
bool isGoodLine(LineType type, std::string_view line);

// Writes lines 1 to 469 of the document to documentFile, which is open for writing.
// Stops at the first failed write and returns its I/O result; 0 when all went well.
int writeDocumentLines();
// Checks every line of the open documentFile up to line 470; returns only when all are
// good, otherwise reports them in text mode and ends the program with exit code 2. An
// I/O failure while reading ends the program with its error number.
void checkDocumentFile();
// Reads lines 1 to 469 of the open documentFile into the document; lines the file does
// not have, and lines that are not good for their type, read as empty. An I/O failure ends the
// program with its error number.
void loadDocumentLines();

// Binds documentFile to the name and opens it for reading; false when it cannot be
// opened, for whatever reason. A name whose file is missing opens the one file of the
// current directory that matches it ignoring case, when there is exactly one.
bool openDocumentFile(const std::string& fileName);
// Opening a document once its file is open: checks documentFile (bad lines end the
// program with exit code 2), closes it, opens it again from its start and loads it over
// the document, then closes it. Returns 0, or the I/O error when the file no longer
// opens for the loading pass; a failure while reading ends the program with its error
// number.
int checkAndLoadDocument();
