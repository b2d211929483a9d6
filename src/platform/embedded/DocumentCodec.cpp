/*
 * Converts a document's values to typed JSON and back, where a value becomes an object with one
 * key that names its type. Arrays and maps recurse through EncodeValue and DecodeValue. TypeOf
 * sorts values into kinds for both the check and the encoding. Values should have passed
 * IsStorable first, because EncodeValue writes an unsupported one as null. FieldsToText and
 * FieldsFromText wrap the conversion for storage as compact text.
 */
#include "platform/embedded/DocumentCodec.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace Zintu {

namespace {

QJsonObject EncodeNumber(const QVariant& value)
{
    // Written as text because a JSON number is commonly read as a double, exact for whole numbers
    // just up to 2^53: 9007199254740993 would come back as 9007199254740992.
    if (IsInteger(value))
        return {{"integerValue", QString::number(value.toLongLong())}};
    const double number = value.toDouble();
    if (std::isfinite(number))
        return {{"doubleValue", number}};
    // JSON has no numbers for these three, so they go as strings.
    return {{"doubleValue", std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity"}};
}

double DecodeDouble(const QJsonValue& number)
{
    if (number == "Infinity")
        return qInf();
    return number == "-Infinity" ? -qInf() : number.toDouble(qQNaN());
}

QJsonArray EncodeElements(const QVariantList& elements)
{
    QJsonArray typed;
    for (const QVariant& element : elements)
        typed.append(EncodeValue(element));
    return typed;
}

QVariantList DecodeElements(const QJsonArray& typed)
{
    QVariantList elements;
    for (const QJsonValue element : typed)
        elements.append(DecodeValue(element.toObject()));
    return elements;
}

} // namespace

ValueType TypeOf(const QVariant& value)
{
    switch (value.typeId()) {
    // A QVariant without a value, such as a lookup of a missing field gives, counts as null.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return ValueType::Null;
    case QMetaType::Bool:
        return ValueType::Boolean;
    case QMetaType::Float:
    case QMetaType::Double:
        return ValueType::Number;
    case QMetaType::QDateTime:
        // An invalid time has no text to store, so it is refused and not turned into null.
        return value.toDateTime().isValid() ? ValueType::Time : ValueType::Unsupported;
    case QMetaType::QString:
        return ValueType::Text;
    // Both list types are accepted, but decoding gives a QVariantList for either.
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return ValueType::Array;
    case QMetaType::QVariantMap:
        return ValueType::Map;
    default:
        return IsInteger(value) ? ValueType::Number : ValueType::Unsupported;
    }
}

bool IsInteger(const QVariant& value)
{
    const int type = value.typeId();
    // The values of these types fit a qint64. Unsigned 64-bit numbers may not, so they are not
    // listed and TypeOf calls them unsupported.
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Long || type == QMetaType::LongLong;
}

bool IsStorable(const QVariant& value)
{
    switch (TypeOf(value)) {
    case ValueType::Array:
        return std::ranges::all_of(value.toList(), [](const QVariant& element) {
            // Just the direct nesting is refused: [[1]] fails, while [{"a": [1]}] passes because a
            // map stands between the arrays. Empty arrays and maps pass.
            return TypeOf(element) != ValueType::Array && IsStorable(element);
        });
    case ValueType::Map:
        return std::ranges::all_of(value.toMap().values(), IsStorable);
    default:
        return TypeOf(value) != ValueType::Unsupported;
    }
}

QJsonObject EncodeValue(const QVariant& value)
{
    switch (TypeOf(value)) {
    case ValueType::Boolean:
        return {{"booleanValue", value.toBool()}};
    case ValueType::Number:
        return EncodeNumber(value);
    case ValueType::Time:
        // Converted to UTC first, so 14:00 at +02:00 is written as 12:00 with a "Z", and the zone
        // it was given in is lost.
        return {{"timestampValue", value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    case ValueType::Text:
        return {{"stringValue", value.toString()}};
    case ValueType::Array:
        return {{"arrayValue", QJsonObject{{"values", EncodeElements(value.toList())}}}};
    case ValueType::Map:
        return {{"mapValue", QJsonObject{{"fields", EncodeFields(value.toMap())}}}};
    default:
        return {{"nullValue", QJsonValue::Null}};
    }
}

QJsonObject EncodeFields(const DocumentMap& fields)
{
    QJsonObject typed;
    for (const auto& [name, value] : fields.asKeyValueRange())
        typed.insert(name, EncodeValue(value));
    return typed;
}

QVariant DecodeValue(const QJsonObject& typed)
{
    // Covers array elements and fields that were no JSON objects, as toObject makes them empty.
    // Without this, begin() would have no entry to read.
    if (typed.isEmpty())
        return {};
    const QString type = typed.begin().key();
    const QJsonValue value = typed.begin().value();

    if (type == "stringValue")
        return value.toString();
    // Going through QVariant accepts both the text "7" and the number 7.
    if (type == "integerValue")
        return value.toVariant().toLongLong();
    if (type == "doubleValue")
        return DecodeDouble(value);
    if (type == "booleanValue")
        return value.toBool();
    if (type == "timestampValue")
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
    if (type == "arrayValue")
        return DecodeElements(value["values"].toArray());
    if (type == "mapValue")
        return DecodeFields(value["fields"].toObject());
    return {};
}

DocumentMap DecodeFields(const QJsonObject& typed)
{
    DocumentMap fields;
    for (auto field = typed.begin(); field != typed.end(); ++field)
        fields.insert(field.key(), DecodeValue(field.value().toObject()));
    return fields;
}

QString FieldsToText(const DocumentMap& fields)
{
    return QString::fromUtf8(QJsonDocument(EncodeFields(fields)).toJson(QJsonDocument::Compact));
}

DocumentMap FieldsFromText(const QString& text)
{
    // Text that does not parse gives a document without fields, not an error.
    return DecodeFields(QJsonDocument::fromJson(text.toUtf8()).object());
}

} // namespace Zintu
