// The generic horsepower curves of the ET window: eleven fixed shapes of
// reference engines, scaled to a peak horsepower (shapes 1 to 9) or a peak
// torque (10 and 11) at a given RPM, as a table with averages or as the
// torque-table records ("Acceleration =" lines) of a parameter file.
#pragma once

#include <QString>
#include <vector>

namespace et {

struct Curve_Row {
    double RPM = 0, HP = 0, Torque = 0, BMEP = 0;  // BMEP not a number without an engine size
};

struct Curve_Input {
    int Type = 1;             // 1 to 11
    double Horse_Power = 0;   // peak power, HP (shapes 1 to 9)
    double RPM = 0;           // RPM of the peak
    double Torque = 0;        // peak torque, lb-ft (shapes 10 and 11)
    double Cubic_Inches = 0;  // for BMEP
};

// The rows of a curve. Rows whose RPM, power or torque is 0 or below carry no
// usable values and are left out (a shape turns below 0 outside its range); with
// an engine size of 0 or below the rows have no BMEP.
std::vector<Curve_Row> Curve_Rows(const Curve_Input& In);

// The report of the rows: the table with its heading, averages and trailer (a
// BMEP that cannot be formed is an empty field), or,
// as a chart file, one "Acceleration =" record per row (with fuel flow and BSFC
// when Bsfc > 0) and no line end after the last. Every field of a record is
// separated from the one before by at least one blank, so the parameter-file
// reader reads back every record.
QString Curve_Report(const std::vector<Curve_Row>& Rows, bool Chart_File, double Bsfc, const QString& Header,
                     const QString& Trailer);

}  // namespace et
