#pragma once

#include "platform/services/Result.h"

#include <QByteArray>
#include <QUrl>

namespace Zintu {

/// Plain web requests.
class Web {
public:
    virtual ~Web() = default;

    /// Fetches an http or https address, within a time-out. Any other scheme, and any status but success, fails.
    virtual void Get(const QUrl& url, Answer<QByteArray> answer) = 0;
};

} // namespace Zintu
