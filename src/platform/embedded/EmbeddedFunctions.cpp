/*
 * Plays the part of the server's callable functions, by handing the one it knows to the messaging
 * object.
 */
#include "platform/embedded/EmbeddedFunctions.h"

#include "platform/embedded/EmbeddedMessaging.h"
#include "platform/services/Device.h"
#include "platform/services/Support.h"

namespace Zintu {

void EmbeddedFunctions::Call(const QString& name, const QVariantMap& data, Answer<QVariant> answer)
{
    if (!m_device.IsOnline())
        return AnswerLater(std::move(answer), OfflineError());
    if (name != "sendNotification")
        return AnswerLater(std::move(answer), Error{Error::Code::NotFound, "There is no function " + name + '.'});

    QVariantMap message = data;
    // `take` also removes the key, so that the receivers don't get the token list as part of the
    // message.
    QStringList tokens = message.take("tokens").toStringList();
    tokens.removeDuplicates();
    m_messaging->Send(tokens, message, [count = tokens.size(), answer = std::move(answer)](const Result<>& sent) {
        // Counts distinct tokens, not devices reached: tokens a, b, a give 2, and no tokens give
        // 0.
        answer(sent.Ok() ? Result<QVariant>(QVariantMap{{"successCount", count}}) : sent.Failure());
    });
}

} // namespace Zintu
