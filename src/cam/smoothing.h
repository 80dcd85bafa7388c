// Curve smoothing: a series of equally spaced values evened out in place by one of
// fifteen symmetric filters named by a mode word:
//   "a1" .. "a5"  running means of 3 to 11 points
//   "w1" .. "w5"  triangular weights (distance d weighs K + 1 - |d|)
//   "s1" .. "s4"  square weights ((K + 1 - |d|) squared)
//   "sg"          a 9-point Savitzky-Golay filter
// The word is compared after lower-casing (blanks count); a word that names no
// filter leaves the series as it is. Every filter keeps the first and the last K
// points and computes each other point from the unsmoothed values around it.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace cam {

// Smooths the values in place by the filter that Mode names.
void Smooth_Values(std::span<double> Values, const QString& Mode);
// The mode words that name a filter, as a box of them lists them: "SG" first,
// then "a1" .. "a5", "w1" .. "w5" and "s1" .. "s4" (any case names the same).
const QStringList& Mode_Words();
// Smooths the values in place with the (2M + 1)-point Savitzky-Golay weights,
// M = 2 to 12 (any other M changes nothing).
void Savitzky_Golay(std::span<double> Values, int M);

// The Savitzky-Golay weight at distance k of the (2M + 1)-point filter and the
// filter's normaliser (the sum of its weights), before any common factor is taken out.
int SG_Weight(int M, int k);
int SG_Normaliser(int M);

}  // namespace cam

// The program's shared smoothing procedures on the buffer Smooth_Data: the caller
// copies its series into points 0 to Count - 1, calls, and copies the result back.
// Smooth_Work receives the unsmoothed copy. A Count beyond the buffer is taken as
// the buffer's size; a Count of 0 or less changes nothing.
void Smooth_Curve(const QString& Mode, int Count);
// The Savitzky-Golay filter of Smooth_Curve; fills SG_Table on its first call.
void Smooth_Savitzky_Golay(int M, int N);
