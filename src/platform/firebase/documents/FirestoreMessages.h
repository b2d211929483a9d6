#pragma once

#include "platform/embedded/DocumentWrites.h"

#include <QJsonObject>

// Our queries and writes as the messages of Firestore's REST API.
namespace Zintu {

QJsonObject ToStructuredQuery(const Query& query);
QJsonObject ToWriteMessage(const DocumentWrite& write, const QString& documentName);
/// The values in which a write message's transforms left their fields, by the `writeResults` entry of its commit.
/// A field is missing where the server did not say.
DocumentMap TransformResults(const DocumentWrite& write, const QJsonValue& writeResult);

} // namespace Zintu
