#pragma once

#include "platform/services/DocumentStore.h"

#include <QJsonObject>

// Between a document's values and the typed JSON of Firestore's REST API, such as {"integerValue": "7"}.
namespace Zintu {

/// The kinds of value, in the order in which Firestore sorts them.
enum class ValueType { Null, Boolean, Number, Time, Text, Array, Map, Unsupported };

ValueType TypeOf(const QVariant& value);
bool IsInteger(const QVariant& value);
/// Whether a document can hold the value: it is of the kinds above throughout, with no array directly in an array.
bool IsStorable(const QVariant& value);

QJsonObject EncodeValue(const QVariant& value);
QJsonObject EncodeFields(const DocumentMap& fields);

/// A kind of value that the app has no use for reads as null.
QVariant DecodeValue(const QJsonObject& typed);
DocumentMap DecodeFields(const QJsonObject& typed);

/// The fields as they are kept in a database column, and back.
QString FieldsToText(const DocumentMap& fields);
DocumentMap FieldsFromText(const QString& text);

} // namespace Zintu
