#pragma once

#include "platform/services/Result.h"

#include <QObject>
#include <QVariant>

#include <optional>

namespace Zintu {

/// The fields of one document. A value is a QString, qint64, double, bool, QDateTime (UTC), QVariantList,
/// QVariantMap or null (an invalid QVariant). Writes also take int, float, QStringList and `FieldValue`.
using DocumentMap = QVariantMap;
using DocumentList = QList<DocumentMap>;
/// A document that may not exist.
using MaybeDocument = std::optional<DocumentMap>;

/// A change that the store works out from what a top-level field holds.
struct FieldValue {
    enum class Kind { Increment, ArrayUnion, ArrayRemove, Delete, Maximum, GainOf }; // Stored as numbers.

    static QVariant Increment(const QVariant& amount) { return Make(Kind::Increment, amount); }
    /// The larger of the number held and `amount`, so that a late write cannot lower it.
    static QVariant Maximum(const QVariant& amount) { return Make(Kind::Maximum, amount); }
    /// Only in a tally: grows by what the field `name` of the document written with it gained.
    static QVariant GainOf(const QString& name) { return Make(Kind::GainOf, name); }
    static QVariant ArrayUnion(const QVariantList& elements) { return Make(Kind::ArrayUnion, elements); }
    static QVariant ArrayRemove(const QVariantList& elements) { return Make(Kind::ArrayRemove, elements); }
    static QVariant Delete() { return Make(Kind::Delete, {}); }

    bool operator==(const FieldValue&) const = default;

    Kind kind = Kind::Delete;
    QVariant operand;

private:
    static QVariant Make(Kind kind, const QVariant& operand) { return QVariant::fromValue(FieldValue{kind, operand}); }
};

/// One document of a query's result.
struct Document {
    bool operator==(const Document&) const = default;

    QString id;
    DocumentMap fields;
};

/// Which documents of a collection to read. Without an order they come by id.
struct Query {
    QString collection;
    QString orderBy; ///< Documents without this field are left out.
    bool descending = false;
    QString whereField;
    QVariant equals;
    int limit = 0; ///< 0 is no limit.
};

/// Where a read may be answered from.
enum class Source { ServerOrCache, ServerOnly };

/// Documents in nested collections, by Cloud Firestore's rules. Writes take effect in the order they were asked for.
class DocumentStore : public QObject {
    Q_OBJECT

public:
    virtual void Get(const QString& path, Source source, Answer<MaybeDocument> answer) = 0;
    virtual void Run(const Query& query, Source source, Answer<QList<Document>> answer) = 0;

    /// Adds a document under a new id, and answers that id.
    virtual void Add(const QString& collection, const DocumentMap& fields, Answer<QString> answer) = 0;
    /// Replaces the whole document.
    virtual void Set(const QString& path, const DocumentMap& fields, Answer<> answer) = 0;
    /// Changes the named fields, and fails with `NotFound` when the document is missing.
    virtual void Update(const QString& path, const DocumentMap& fields, Answer<> answer) = 0;
    /// Changes the named fields, and creates the document when it is missing.
    virtual void Merge(const QString& path, const DocumentMap& fields, Answer<> answer) = 0;
    /// Merges `fields` into the document at `path` and, in the same step, `tally` into the one at `tallyPath`.
    /// What the first gained is worked out from what it held, as no other write comes between.
    virtual void MergeAndTally(const QString& path, const DocumentMap& fields, const QString& tallyPath,
                               const DocumentMap& tally, Answer<> answer) = 0;
    /// Succeeds for a missing document too, and leaves the documents below it.
    virtual void Delete(const QString& path, Answer<> answer) = 0;

signals:
    /// The server has answered a read after it was answered without the server, which had kept silent, and what it
    /// said changed the device's copy: what was drawn from that copy is out of date.
    void answeredLate();
};

} // namespace Zintu
