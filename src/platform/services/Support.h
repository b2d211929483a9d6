#pragma once

#include "platform/runtime/Background.h"
#include "platform/services/Result.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <type_traits>

// What the implementations of the services have in common.
namespace Zintu {

/// Gives an outcome that is known already, but not before the request has returned.
template <typename T>
void AnswerLater(Answer<T> answer, std::type_identity_t<Result<T>> result)
{
    Later([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

/// The error of a request that needs the network while there is none.
Error OfflineError();

/// Letters and digits from the system's source of randomness.
QString RandomId(int length);

bool IsEmailAddress(const QString& text);

/// Replaces `file` whole or not at all, and makes the folders that are missing.
Result<> WriteWholeFile(const QString& file, const QByteArray& content);
Result<QByteArray> ReadWholeFile(const QString& file);
/// An error names the file, and the line at which its JSON is broken.
Result<QJsonDocument> ReadJsonFile(const QString& file);

/// Keeps `state` in a file that only its owner can read. A failure is logged.
void SaveState(const QString& file, const QJsonObject& state);
/// What `SaveState` kept; empty when the file is missing or damaged.
QJsonObject LoadState(const QString& file);

/// The random id that `file` holds, made at the first call.
QString LastingId(const QString& file);

} // namespace Zintu
