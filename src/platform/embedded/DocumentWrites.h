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
    /// A document merged in the same step, whose `FieldValue::GainOf` fields grow by what this one gained.
    QString tallyPath;
    DocumentMap tally;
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

/// The merge into the tallied document, by what `write` made of `before`: each gain becomes an increment.
DocumentWrite TallyOf(const DocumentWrite& write, const MaybeDocument& before, const MaybeDocument& after);

} // namespace Zintu
