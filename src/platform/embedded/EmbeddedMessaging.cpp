/*
 * Keeps push messages in a table until the device with their token collects them. `Send` adds one
 * row for each token, and the first `Start` of a run takes out the rows of this device and emits
 * them as signals.
 */
#include "platform/embedded/EmbeddedMessaging.h"

#include "platform/embedded/DocumentCodec.h"
#include "platform/services/Device.h"
#include "platform/services/Support.h"

#include <QDebug>

#include <utility>

namespace Zintu {

namespace {

using Messages = QList<PushMessage>;

void CreateTable(Database& database)
{
    database.Execute("CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY, token TEXT, data TEXT)");
}

// Reading and deleting share a transaction, so that a message added in between is not deleted
// unread. The order of the ids is the order of delivery.
Messages TakeMessages(Database& database, const QString& token)
{
    Messages messages;
    database.Transaction([&] {
        for (const auto& row : database.Execute("SELECT data FROM messages WHERE token = ? ORDER BY id", {token}))
            messages.append(EmbeddedMessaging::MessageWith(FieldsFromText(row[0].toString())));
        database.Execute("DELETE FROM messages WHERE token = ?", {token});
    });
    return messages;
}

} // namespace

EmbeddedMessaging::EmbeddedMessaging(const BackendFolder& backend, const Device& device,
                                     std::optional<PushMessage> opening)
    : m_device(device), m_token(LastingId(device.DataFolder() + "/push-token.json")), m_opening(std::move(opening)),
      m_database(backend.Messages(), CreateTable)
{
}

// The flag is set even if the first start is offline; the messages then stay in the table for a
// later run. Later calls still emit the token.
void EmbeddedMessaging::Start()
{
    // Every scene starts messaging, but what was sent meanwhile must not pull the user out of this run.
    const bool collects = !std::exchange(m_hasStarted, true) && m_device.IsOnline();
    const auto collect = [collects, token = m_token](Database& database) {
        return collects ? TakeMessages(database, token) : Messages();
    };
    m_database.Run<Messages>(collect, [this](const Result<Messages>& waiting) {
        if (!waiting.Ok())
            qWarning().noquote() << "Push messages could not be read:" << waiting.Failure().message;
        // The token goes out even if the reading failed, and before any message. The opening
        // message comes last, and only once, because the exchange empties it.
        emit tokenReceived(m_token);
        for (const PushMessage& message : waiting.Ok() ? waiting.Value() : Messages())
            emit messageReceived(message);
        if (const auto opening = std::exchange(m_opening, std::nullopt))
            emit messageReceived(*opening);
    });
}

void EmbeddedMessaging::Send(const QStringList& tokens, const QVariantMap& data, Answer<> answer)
{
    const auto post = [tokens, text = FieldsToText(data)](Database& database) {
        // One transaction for all tokens, so that a failure does not leave the message with some
        // of them only.
        database.Transaction([&] {
            for (const QString& token : tokens)
                database.Execute("INSERT INTO messages (token, data) VALUES (?, ?)", {token, text});
        });
        return Result<>();
    };
    m_database.Run(post, std::move(answer));
}

PushMessage EmbeddedMessaging::MessageWith(const QVariantMap& data)
{
    PushMessage message{.from = "zintu"};
    // Values become text, so the number 7 arrives as "7". A value that `QVariant` cannot turn into
    // text, such as a map, arrives empty.
    for (const auto& [key, value] : data.asKeyValueRange())
        message.data.insert(key, value.toString());
    return message;
}

} // namespace Zintu
