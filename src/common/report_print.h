// Printing a report as a paged document: the page header with the company lines,
// the report lines in "Courier" from a 150-twip margin, page breaks, section
// headings repeated on every new page, bold lines and the "Page n" footer.
#pragma once

#include <QString>
#include <cstdint>

// Prints Report_Text as one print job, obeying its line-end markers
// ("_" section heading, "^" bold line, "~" end of the headed section).
void Print_Report(int16_t FontSize);
// Prints Text the same way, every line unchanged and in regular type.
void Print_Text(int16_t FontSize, const QString& Text);
// Ends the current page with its footer and opens the next one with the page
// header (when Print_Heads is 1), a blank line and the stored headings.
void New_Page(int16_t FontSize);
// Prints Text as one line at the current y between LeftX and RightX:
// Mode 1 left-aligned, 2 centred, any other value right-aligned.
void Print_Aligned(const QString& Text, int LeftX, int RightX, int Mode);
// The page header: version banner, rules, company lines, logo and date line.
void Print_Page_Header();
