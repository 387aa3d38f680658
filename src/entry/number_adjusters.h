#pragma once
// The "+ - * /" (and, for 32-bit settings, "[ ] . > , <") value steppers of the pages.

#include <cstdint>

void adjustWord(std::uint16_t& value, std::uint16_t lower, std::uint16_t upper, unsigned char key);
void adjustLong(std::int32_t& value, std::int32_t lower, std::int32_t upper, unsigned char key);
