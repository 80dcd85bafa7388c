// One print job of the program on its printer: started (where the user may still
// cancel naming a PDF file), run, and ended; a job that cannot start or fails
// on the way is abandoned with a message and leaves no output.
#pragma once

#include <QString>
#include <QStringLiteral>
#include <functional>

// Runs Body as one print job. The job opens before Body runs; when it cannot
// open, a message says why and Body does not run. After Body the document is
// ended (the job goes to the printer or its PDF file); an error raised inside
// Body, or a job that cannot be handed over, abandons it (nothing is output)
// and is reported. Either way the printer is then back in portrait and pending
// window events run once. Returns true when the job was handed over whole.
bool Run_Print_Job(const std::function<void()>& Body);

// The messages of a job that printed nothing.
inline const QString Msg_No_Printer = QStringLiteral("No Printer Selected - Nothing has been Printed");
inline const QString Msg_Print_Failed = QStringLiteral("Printing has Failed - Nothing has been Printed");
