#pragma once

#include "platform/embedded/DocumentWrites.h"

#include <QJsonObject>

// Our queries and writes as the messages of Firestore's REST API.
namespace Zintu {

QJsonObject ToStructuredQuery(const Query& query);
QJsonObject ToWriteMessage(const DocumentWrite& write, const QString& documentName);

} // namespace Zintu
