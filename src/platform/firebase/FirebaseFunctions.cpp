/*
 * Calls a Cloud Function as the current user, or without a token for a guest, by wrapping the
 * arguments in "data" and unwrapping "result" from the answer.
 */
#include "platform/firebase/FirebaseFunctions.h"

#include "platform/firebase/FirebaseSession.h"

namespace Zintu {

void FirebaseFunctions::Call(const QString& name, const QVariantMap& data, Answer<QVariant> answer)
{
    const QString url = m_session->project.functionsUrl + '/' + QUrl::toPercentEncoding(name);
    const HttpRequest request = HttpRequest::Post(url, {{"data", QJsonObject::fromVariantMap(data)}});
    m_session->SendAs(m_session->Uid(), request, [answer = std::move(answer)](const HttpResponse& response) {
        const Result<QJsonDocument> json = response.Json();
        if (!json.Ok())
            return answer(json.Failure());
        const QJsonValue result = json.Value()["result"];
        // A function may well return null, which is passed on as a value; an answer with no
        // "result" at all is unreadable.
        answer(result.isUndefined() ? Result<QVariant>(UnreadableAnswer()) : result.toVariant());
    });
}

} // namespace Zintu
