#pragma once

#include "platform/services/Result.h"

namespace Zintu {

struct HttpResponse;

/// Why Firebase Authentication failed a request, in words for the user.
Error AuthErrorOf(const HttpResponse& response);

/// Whether a failed refresh means that the sign-in has ended for good.
bool EndsTheSignIn(const HttpResponse& response);

} // namespace Zintu
