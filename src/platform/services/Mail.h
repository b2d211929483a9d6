#pragma once

#include <QString>

namespace Zintu {

/// The mail that accounts send to their owners.
class Mail {
public:
    virtual ~Mail() = default;

    virtual void SendVerification(const QString& address) = 0;
    virtual void SendPasswordReset(const QString& address) = 0;
};

} // namespace Zintu
