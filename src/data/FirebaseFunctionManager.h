#pragma once

#include <QVariant>

namespace Zintu {

/// The one client of the backend's callable functions.
class FirebaseFunctionManager {
public:
    FirebaseFunctionManager() = delete;

    /// Nothing comes back, and a call that fails is not repeated.
    static void CallFunction(const QString& func, const QVariantMap& data);

    /// Has a message pushed to the devices that hold `tokens`. Opening it leads to the in-app path `deepPath`.
    static void SendNotification(const QString& title, const QString& text, const QString& userId, QStringList tokens,
                                 const QString& deepPath);
};

} // namespace Zintu
