#include "common/print_job.h"

#include <QCoreApplication>
#include <exception>

#include "common/shared_values.h"
#include "runtime/dialogs.h"
#include "runtime/printer.h"
#include "runtime/vb.h"

bool Run_Print_Job(const std::function<void()>& Body) {
    rt::Printer_Device& P = rt::Printer();
    if (!P.Start_Doc()) {
        const QString why = P.Last_Error();
        P.Set_Orientation(rt::Orientation_Portrait);
        P.Set_Layout_Width(0);
        if (why == QStringLiteral("cancelled"))
            rt::MsgBox(Msg_No_Printer, rt::vbExclamation, Shared.App_Title);
        else
            rt::MsgBox(Msg_Print_Failed + QStringLiteral("\r\n") + why, rt::vbExclamation, Shared.App_Title);
        return false;
    }
    QString failure;
    try {
        Body();
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
    }
    if (failure.isEmpty() && !P.End_Doc()) failure = P.Last_Error();
    P.Kill_Doc();  // only a job that failed is still open
    P.Set_Orientation(rt::Orientation_Portrait);
    P.Set_Layout_Width(0);
    if (!failure.isEmpty())
        rt::MsgBox(Msg_Print_Failed + QStringLiteral("\r\n") + failure, rt::vbExclamation, Shared.App_Title);
    QCoreApplication::processEvents();
    return failure.isEmpty();
}
