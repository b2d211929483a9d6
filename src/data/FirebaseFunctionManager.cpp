/*
 * Sends named calls with a map of arguments to the backend and logs what a successful one answers.
 */
#include "data/FirebaseFunctionManager.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "platform/services/Functions.h"
#include "platform/services/Services.h"

#include <QDebug>

namespace Zintu {

void FirebaseFunctionManager::CallFunction(const QString& func, const QVariantMap& data)
{
    Services::Current().functions->Call(func, data, [](const Result<QVariant>& result) {
        if (result.Ok())
            qInfo().noquote() << "Function result:" << TextForm(result.Value());
    });
}

void FirebaseFunctionManager::SendNotification(const QString& title, const QString& text, const QString& userId,
                                               QStringList tokens, const QString& deepPath)
{
    // The list is the method's own copy, so dropping empty tokens leaves the caller's untouched.
    // With no tokens left the call is still made.
    tokens.removeAll(QString());
    CallFunction(
        "sendNotification",
        {{"title", title}, {"text", text}, {"userId", userId}, {"tokens", tokens}, {Config::DeepPath, deepPath}});
}

} // namespace Zintu
