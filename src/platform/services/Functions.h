#pragma once

#include "platform/services/Result.h"

#include <QVariant>

namespace Zintu {

/// The backend's callable functions.
class Functions {
public:
    virtual ~Functions() = default;

    virtual void Call(const QString& name, const QVariantMap& data, Answer<QVariant> answer) = 0;
};

} // namespace Zintu
