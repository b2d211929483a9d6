/*
 * Writes one line for each outcome, telling a cancellation from other failures by its error code;
 * only the latter add their message.
 */
#include "legacy/account/AuthLog.h"

#include <QDebug>

namespace Zintu::Legacy {

bool LogOutcome(const Result<AuthUser>& result, const QString& success, const QString& request)
{
    if (result.Ok())
        qInfo().noquote() << QString("%1: %2 (%3)").arg(success, result.Value().displayName, result.Value().uid);
    else if (result.Failure().code == Error::Code::Cancelled)
        qWarning().noquote() << request << "was canceled.";
    else
        qWarning().noquote() << request << "encountered an error:" << result.Failure().message;
    return result.Ok();
}

} // namespace Zintu::Legacy
