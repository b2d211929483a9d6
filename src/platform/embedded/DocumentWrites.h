#pragma once

#include "platform/services/DocumentStore.h"

namespace Zintu {

/// One change to one document. The kinds are those of `DocumentStore`.
struct DocumentWrite {
    enum class Kind { Set, Update, Merge, Delete, Add }; // Stored as numbers.

    /// Whether the outcome depends on what the document held.
    bool IsPartial() const { return kind == Kind::Update || kind == Kind::Merge; }

    Kind kind = Kind::Set;
    QString path;
    DocumentMap fields;
};

/// Null for a plain value.
const FieldValue* AsTransform(const QVariant& value);

/// An id for a document that is added, like those that Firestore chooses.
QString NewDocumentId();

Error InvalidPathError(const QString& path);

/// Refuses a write that no document could take: a bad path, or a value that cannot be stored.
Result<> CheckWrite(const DocumentWrite& write);

/// What the document is after a checked write, by Firestore's rules.
Result<MaybeDocument> ApplyWrite(const DocumentWrite& write, const MaybeDocument& before);

} // namespace Zintu
