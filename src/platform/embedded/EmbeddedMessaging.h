#pragma once

#include "platform/embedded/BackendFolder.h"
#include "platform/embedded/DatabaseThread.h"
#include "platform/services/Messaging.h"

#include <optional>

namespace Zintu {

class Device;

/// Push messages that wait in the backend, each for the next start of the device that holds its token.
class EmbeddedMessaging final : public Messaging {
public:
    /// `opening` is the message that the app was started from, if any. Throws `DatabaseError`.
    EmbeddedMessaging(const BackendFolder& backend, const Device& device, std::optional<PushMessage> opening);

    void Start() override;

    void Send(const QStringList& tokens, const QVariantMap& data, Answer<> answer);

    /// A message with the text of each value of `data`.
    static PushMessage MessageWith(const QVariantMap& data);

private:
    const Device& m_device;
    QString m_token;
    std::optional<PushMessage> m_opening;
    bool m_hasStarted = false;
    DatabaseThread m_database;
};

} // namespace Zintu
