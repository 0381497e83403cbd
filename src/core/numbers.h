// The numbers of a description file, from the token's text to what the
// record holds. The scanner reads a DOUBLE with whole millionths kept
// exactly; the encoder takes a frequency's hertz as the floor of its value
// times 10^6. The two halves live here together, because each relies on the
// other: a change to one that the other does not follow programs a radio a
// hertz off.
#pragma once

#include <cstddef>
#include <cstdint>

// The value of a DOUBLE token (digits, dots, digits; a second dot ends the
// number as it ends strtod): whole millionths, the rest dropped, exactly as
// the digits give them. A whole part of ten digits or more keeps strtod's
// value cut to millionths.
double scandouble(const char *text, int len);
// The value scandouble gives for a text of exactly this many millionths:
// the double nearest them, moved up where the floor in tohertz would lose
// one.
double exactvalue(std::int64_t millionths);
// Whole millionths as the text of a DOUBLE that gives them back: the
// decimals they need, one at least, and the sign before the digits.
void decimaltext(long long millionths, char *buf, std::size_t size);
// The value of an INTEGER token, clamped at 2147483647.
int integervalue(const char *text, int len);

// Megahertz to whole hertz, as the encoder takes a frequency: the floor of
// the product with 10^6 in double, the low 32 bits of that whole number.
unsigned tohertz(double mhz);
// Whether tohertz keeps every hertz of mhz: the floor of the product is a
// finite number below 2^32.
bool fitshertz(double mhz);
// A VCO split in megahertz to whole hertz: the product in extended
// precision, truncated (155.1 gives 155099999, and images depend on it).
unsigned splittohertz(double mhz);
