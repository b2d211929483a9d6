#pragma once

#include "platform/services/Auth.h"

namespace Zintu::Legacy {

/// Logs how a request to authentication ended, and tells whether it succeeded.
/// `success` is followed by the user; the name of the `request` opens the line of a failure.
bool LogOutcome(const Result<AuthUser>& result, const QString& success, const QString& request);

} // namespace Zintu::Legacy
