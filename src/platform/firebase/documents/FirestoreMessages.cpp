/*
 * Builds the JSON in which queries and writes are sent, and reads back what a commit's transforms
 * produced. Plain values, deletions and transforms take different routes into a write's message,
 * and TransformedFields alone fixes the order of the transforms. TransformResults relies on that
 * order, as the server's results carry no field names and are matched by position.
 */
#include "platform/firebase/documents/FirestoreMessages.h"

#include "platform/embedded/DocumentCodec.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace Zintu {

namespace {

/// A field's name as a path, in which a dot would otherwise lead into a map.
QString FieldPath(QString name)
{
    static const QRegularExpression simple(R"(\A[A-Za-z_]\w*\z)");
    // A name such as a1 goes as it is, while a.b is put in backquotes. Backslashes are doubled
    // first, or the one that escapes a backquote would be doubled too.
    return simple.match(name).hasMatch() ? name : '`' + name.replace('\\', "\\\\").replace('`', "\\`") + '`';
}

QJsonObject Field(const QString& name)
{
    return {{"fieldPath", FieldPath(name)}};
}

// The last branch takes every kind not tested above it, Delete included, so the caller passes only
// names from TransformedFields, which leaves Delete out.
QJsonObject ToTransform(const QString& name, const FieldValue& change)
{
    QJsonObject transform = Field(name);
    const QJsonObject operand = EncodeValue(change.operand);
    if (change.kind == FieldValue::Kind::Increment)
        transform["increment"] = operand;
    else if (change.kind == FieldValue::Kind::Maximum)
        transform["maximum"] = operand;
    else if (change.kind == FieldValue::Kind::ArrayUnion)
        transform["appendMissingElements"] = operand["arrayValue"];
    else
        transform["removeAllFromArray"] = operand["arrayValue"];
    return transform;
}

/// The fields that a write message changes by a transform, in the order of its `updateTransforms`.
QStringList TransformedFields(const DocumentMap& fields)
{
    QStringList names;
    for (const auto& [name, value] : fields.asKeyValueRange()) {
        if (const FieldValue* change = AsTransform(value); change && change->kind != FieldValue::Kind::Delete)
            names.append(name);
    }
    return names;
}

} // namespace

QJsonObject ToStructuredQuery(const Query& query)
{
    QJsonObject message{{"from", QJsonArray{QJsonObject{{"collectionId", query.collection.section('/', -1)}}}}};
    if (!query.whereField.isEmpty()) {
        const QJsonObject filter{
            {"field", Field(query.whereField)}, {"op", "EQUAL"}, {"value", EncodeValue(query.equals)}};
        message["where"] = QJsonObject{{"fieldFilter", filter}};
    }
    if (!query.orderBy.isEmpty()) {
        const QJsonObject order{{"field", Field(query.orderBy)},
                                {"direction", query.descending ? "DESCENDING" : "ASCENDING"}};
        message["orderBy"] = QJsonArray{order};
    }
    if (query.limit > 0)
        message["limit"] = query.limit;
    return message;
}

QJsonObject ToWriteMessage(const DocumentWrite& write, const QString& documentName)
{
    if (write.kind == DocumentWrite::Kind::Delete)
        return {{"delete", documentName}};

    // With a = 5, b deleted and c incremented, a is sent as a value, the mask names a and b, and c
    // appears only among the transforms. Were c in the mask, the server would delete it first and
    // then increment from nothing.
    DocumentMap values;
    QJsonArray mask; // A field that is named here but not sent is deleted.
    for (const auto& [name, value] : write.fields.asKeyValueRange()) {
        const FieldValue* change = AsTransform(value);
        if (!change)
            values.insert(name, value);
        if (!change || change->kind == FieldValue::Kind::Delete)
            mask.append(FieldPath(name));
    }
    QJsonArray transforms;
    for (const QString& name : TransformedFields(write.fields))
        transforms.append(ToTransform(name, *AsTransform(write.fields[name])));

    QJsonObject message{{"update", QJsonObject{{"name", documentName}, {"fields", EncodeFields(values)}}},
                        {"updateTransforms", transforms}};
    if (write.IsPartial())
        message["updateMask"] = QJsonObject{{"fieldPaths", mask}};
    // Update asks that the document exist and Add that it does not; the remaining kinds set no
    // condition.
    if (write.kind == DocumentWrite::Kind::Update || write.kind == DocumentWrite::Kind::Add)
        message["currentDocument"] = QJsonObject{{"exists", write.kind == DocumentWrite::Kind::Update}};
    return message;
}

DocumentMap TransformResults(const DocumentWrite& write, const QJsonValue& writeResult)
{
    const QJsonArray results = writeResult["transformResults"].toArray();
    const QStringList names = TransformedFields(write.fields);
    DocumentMap values;
    // Stops at the shorter list, so an answer without results gives an empty map.
    for (qsizetype at = 0; at < std::min(names.size(), results.size()); ++at) {
        // Array changes are skipped, as the server answers null for them, but still take up a
        // place: with an ArrayUnion on a and an Increment on b, results[1] belongs to b.
        if (const FieldValue* change = AsTransform(write.fields[names[at]]);
            change->kind == FieldValue::Kind::Increment || change->kind == FieldValue::Kind::Maximum)
            values.insert(names[at], DecodeValue(results[at].toObject()));
    }
    return values;
}

} // namespace Zintu
