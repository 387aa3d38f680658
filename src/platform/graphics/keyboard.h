#pragma once
// Keyboard and timing services. A key without a character reads as 0 and then, on the
// next read, its scan code: 'G' Home, 'H' Up, 'I' PgUp, 'K' Left, 'M' Right, 'O' End,
// 'P' Down, 'Q' PgDn, 'S' Delete, ';' F1, '<' F2, '>' F4.

#include <string>

// The codes of the keys the programs test for.
inline constexpr unsigned char keyBackspace = 8;
inline constexpr unsigned char keyEnter = 13;
inline constexpr unsigned char keyEscape = 27;
inline constexpr unsigned char keyF1Code = ';';  // the second read of F1

// Waits for one key; the back end shows the screen while it waits.
unsigned char ReadKey();
// 'a'..'z' to 'A'..'Z', every other code unchanged.
unsigned char UpCase(unsigned char c);
void Delay(unsigned milliseconds);
// Reads keys up to Enter and returns them as one line (without the Enter).
std::string readKeyboardLine();
