// Fixed-decimal number text without parsing a pattern: what the program's Format
// writes for "0.000" (Lead_Zero) and ".000" patterns, digit for digit, for the
// report lines that are written many thousand times a run.
#pragma once

// Room that Write_Fixed needs in Out for any finite value and up to 40 decimals.
inline constexpr int Fixed_Text_Max = 400;

// Value (finite) with Decimals decimals (0 to 40) into Out, the decimal
// separator Decimal; returns the length. Lead_Zero false drops the 0 before the
// point of a value below 1 (".0240"); with no decimals the 0 stays.
int Write_Fixed(char* Out, double Value, int Decimals, bool Lead_Zero, char Decimal);
