#include "common/print_job.h"

#include <QCoreApplication>
#include <QString>
#include <QStringLiteral>
#include <exception>
#include <functional>

#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/printer.h"
#include "runtime/vb.h"

namespace {

// Abandons the job (nothing of it is output, also when it never opened), puts the
// printer back in portrait and says why: a cancelled choice of printer or file
// as no printer selected, anything else as a failure.
void Abandon_Job(rt::Printer_Device& P, const QString& why) {
    P.Kill_Doc();
    P.Set_Orientation(rt::Orientation_Portrait);
    P.Set_Layout_Width(0);
    if (why == QStringLiteral("cancelled"))
        rt::MsgBox(Msg_No_Printer, rt::vbExclamation, Shared.App_Title);
    else
        rt::MsgBox(Msg_Print_Failed + QStringLiteral("\r\n") + why, rt::vbExclamation, Shared.App_Title);
}

}  // namespace

bool Run_Print_Job(const std::function<void()>& Body) {
    rt::Printer_Device& P = rt::Printer();
    if (!P.Start_Doc()) {
        Abandon_Job(P, P.Last_Error());
        return false;
    }
    QString failure;
    try {
        Body();
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
        if (failure.isEmpty()) failure = QStringLiteral("The printer could not print the page");
    }
    if (failure.isEmpty() && !P.End_Doc()) failure = P.Last_Error();
    if (failure.isEmpty()) {
        P.Set_Orientation(rt::Orientation_Portrait);
        P.Set_Layout_Width(0);
    } else {
        Abandon_Job(P, failure);
    }
    QCoreApplication::processEvents();
    return failure.isEmpty();
}
