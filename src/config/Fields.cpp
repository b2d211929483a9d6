/*
 * Reads typed values from a document that may be absent, lack the field or hold it in another
 * type. The number and bool readers parse the text from `TextForm`, so 5 and "5" read the same.
 * What cannot be read becomes `nullopt`, not 0 or false, which leaves the fallback to the caller.
 */
#include "config/Fields.h"

#include "config/Config.h"

#include <QLocale>

#include <cmath>

namespace Zintu {

namespace {

QVariant ValueOf(const MaybeDocument& document, const QString& key)
{
    return document ? document->value(key) : QVariant();
}

// `value` is worked out before the call even when it is unreadable; the flag decides whether it is
// passed on.
template <typename T>
std::optional<T> When(bool isReadable, T value)
{
    return isReadable ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace

QString TextForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    case QMetaType::Double:
        // Plain notation with the fewest digits that read back the same. 1000000.0 gives "1000000"
        // without an exponent, which `Int` can parse; 5.5 gives "5.5", which `Int` rejects.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        // Nested lists keep their brackets: "[a, [b, c]]".
        return '[' + Config::ToStringList(value).join(", ") + ']';
    case QMetaType::QVariantMap:
        return Config::DictionaryToString(value.toMap());
    default:
        return value.toString();
    }
}

std::optional<QString> Fields::Text(const MaybeDocument& document, const QString& key)
{
    const QVariant value = ValueOf(document, key);
    // A field that is present but empty gives "", while an absent or null one gives `nullopt`;
    // `TextOrEmpty` does not tell these apart.
    return When(!value.isNull(), TextForm(value));
}

std::optional<int> Fields::Int(const MaybeDocument& document, const QString& key)
{
    bool isReadable = false;
    const int number = TextOrEmpty(document, key).toInt(&isReadable);
    return When(isReadable, number);
}

std::optional<qint64> Fields::Int64(const MaybeDocument& document, const QString& key)
{
    bool isReadable = false;
    const qint64 number = TextOrEmpty(document, key).toLongLong(&isReadable);
    return When(isReadable, number);
}

std::optional<double> Fields::Number(const MaybeDocument& document, const QString& key)
{
    bool isReadable = false;
    const double number = TextOrEmpty(document, key).toDouble(&isReadable);
    return When(isReadable && std::isfinite(number), number);
}

std::optional<bool> Fields::Bool(const MaybeDocument& document, const QString& key)
{
    // Lower case is needed for real bools too, as `TextForm` writes them "True" and "False".
    const QString text = TextOrEmpty(document, key).trimmed().toLower();
    return When(text == u"true" || text == u"false", text == u"true");
}

std::optional<QStringList> Fields::StringList(const MaybeDocument& document, const QString& key)
{
    const QVariant value = ValueOf(document, key);
    // A field that holds a single text is split into its characters, not wrapped as one element.
    return When(!value.isNull(), Config::ToStringList(value));
}

std::optional<QDateTime> Fields::Time(const MaybeDocument& document, const QString& key)
{
    // Converts the value itself and not its `TextForm`, so a time stamp does not pass through
    // text.
    const QDateTime time = ValueOf(document, key).toDateTime();
    return When(time.isValid(), time);
}

QString Fields::TextOrEmpty(const MaybeDocument& document, const QString& key)
{
    return TextForm(ValueOf(document, key));
}

QString Fields::Id(const MaybeDocument& document)
{
    return TextOrEmpty(document, Config::ID);
}

} // namespace Zintu
