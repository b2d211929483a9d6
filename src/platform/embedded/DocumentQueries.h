#pragma once

#include "platform/services/DocumentStore.h"

#include <compare>

namespace Zintu {

/// Firestore's order of values: by kind, then within the kind. The integer 1 and the double 1.0 are equivalent.
std::weak_ordering CompareValues(const QVariant& left, const QVariant& right);

/// What `query` finds among the documents of its collection.
QList<Document> RunQuery(const Query& query, QList<Document> documents);

} // namespace Zintu
