// The dyno sheet: the torque table as an engine dynamometer's sheet, with power,
// torque and BMEP for every row and, when the table carries fuel data, the dyno
// room's correction factors, fuel flow, BSFC, uncorrected power, torque and BMEP,
// the row's correction factor, air/fuel ratio, air flow, volumetric efficiency,
// the power and torque corrected by SAE J1349 and BSAC, with the average, minimum
// and maximum of every column. The sheet also completes the table: a missing fuel
// flow or BSFC is worked out from the other, and the air flow is stored. No widgets.
#pragma once

#include <QString>
#include <vector>

// The torque table's columns, changed in place by the sheet (fuel, BSFC, SCFM).
struct Dyno_Table {
    double* RPM = nullptr;
    double* Torque = nullptr;
    double* Fuel = nullptr;  // lb/hr, 0 = none
    double* BSFC = nullptr;  // lb/hp-hour, 0 = none
    double* AF = nullptr;    // air/fuel ratio, 0 = none
    double* SCFM = nullptr;  // written
    int Count = 0;
};

struct Dyno_Inputs {
    double Cubic_Inches = 0;
    double Baro = 0;         // dyno room, inches of mercury
    double Vapor = 0;        // inches of mercury
    double Temperature = 0;  // degrees Fahrenheit
    bool Compact = false;    // "Compact Text Report"
    QString Report_Header;
    char Decimal = '.';
};

// The quantities of the row in hand, as the dyno graphs plot them. A row without a
// quantity leaves the value of the last row that had one.
struct Dyno_Row_Values {
    double Fuel = 0, BSFC = 0, AF = 0, SCFM = 0, VE = 0;  // VE as a fraction
    double UnCorr_HP = 0, UnCorr_Torque = 0, UnCorr_BMEP = 0, Corr_Factor = 0, BSAC = 0;
    double HP = 0, Torque = 0;  // the table's (corrected) power and torque
};

struct Dyno_Report {
    QString Report;  // header included, no trailer
    int Level = 0;   // 0 torque only, 1 fuel or BSFC, 2 air/fuel ratios too
    double CF_STP = 0, CF_J1349 = 0;
    // The row values after each row, for the graphs.
    std::vector<Dyno_Row_Values> Rows;
};

// Whether the dyno room holds dry air: a vapour pressure not below 0, a barometer
// above it and a temperature above absolute zero (-459.67 F). Its correction
// factors, and every figure of the sheet that takes them, need it.
bool Dyno_Room_Has_Air(double Baro, double Vapor, double Temperature);

// Dry-air correction factors of the dyno room: STP (SAE J607, 60 F and 29.92 inHg)
// and SAE J1349 (77 F and 29.23 inHg); 0 when the room holds no dry air.
double Correction_STP(double Baro, double Vapor, double Temperature);
double Correction_J1349(double Baro, double Vapor, double Temperature);

// Builds the sheet. Carried holds the row values the window keeps from one sheet
// to the next (the air flow and efficiency start at 0 with every sheet).
Dyno_Report Build_Dyno_Sheet(Dyno_Table& Table, const Dyno_Inputs& In, Dyno_Row_Values& Carried);
