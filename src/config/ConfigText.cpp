/*
 * Turns stored values and message markup into text. `ToStringList` and `DictionaryToString` hand
 * their elements to `TextForm`, which calls them again for lists and maps, so nested values are
 * written out at any depth. The markup steps each replace their own tags and leave other text as
 * it is.
 */
#include "config/Config.h"
#include "config/Fields.h"

#include <QLocale>
#include <QRegularExpression>

namespace Zintu {

QStringList Config::ToStringList(const QVariant& value)
{
    QStringList texts;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        break;
    case QMetaType::QString:
        // "abc" gives "a", "b" and "c"; an empty text gives no element.
        for (const QChar character : value.toString())
            texts.append(character);
        break;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        for (const QVariant& element : value.toList())
            texts.append(TextForm(element));
        break;
    default:
        texts.append(TextForm(value));
    }
    return texts;
}

QString Config::DictionaryToString(const QVariantMap& map)
{
    QString line = "{";
    for (const auto& [key, value] : map.asKeyValueRange())
        line += key + " : " + TextForm(value) + ", ";
    // Drops the separator after the last entry, as in "{a : 1, b : 2}". It also takes commas and
    // spaces that end the last value itself. An empty map gives "{}".
    while (line.endsWith(',') || line.endsWith(' '))
        line.chop(1);
    return line + '}';
}

QString Config::DictionaryToString(const QMap<QString, QString>& map)
{
    QVariantMap values;
    for (const auto& [key, text] : map.asKeyValueRange())
        values.insert(key, text);
    return DictionaryToString(values);
}

QString Config::GetNumberWithComma(const QString& text)
{
    bool isNumber = false;
    // "1234567" becomes "1,234,567". A number beyond the range of `int` fails to parse, so it too
    // comes back unchanged.
    const int number = text.toInt(&isNumber);
    return isNumber ? QLocale(QLocale::English, QLocale::UnitedStates).toString(number) : text;
}

QString Config::CleanString(const QString& text)
{
    static const QRegularExpression others("[^A-Za-z_]");
    return QString(text).remove(others);
}

QString Config::ApplyDecoration(const QString& text)
{
    return LineBreak(Italic(Bold(Coloring(text))));
}

QString Config::Coloring(QString text)
{
    // Only the first colour of a text takes effect; stories are written with that in mind.
    static const QRegularExpression colorTag(R"(\[([0-9a-fA-F]{6})\])");
    const QRegularExpressionMatch first = colorTag.match(text);
    // Without a closing "[-]" the text stays as it is, so that no colour tag is left open.
    if (!first.hasMatch() || !text.contains("[-]"))
        return text;
    const QString digits = first.captured(1);
    // "[ff0000]Hi[-]" becomes "<color=#ff0000>Hi</color>". Later tags with the same digits are
    // replaced too; those of another colour stay visible as text.
    return text.replace('[' + digits + ']', "<color=#" + digits + '>').replace("[-]", "</color>");
}

QString Config::Bold(QString text)
{
    return text.replace("[b]", "<b>").replace("[/b]", "</b>");
}

QString Config::Italic(QString text)
{
    return text.replace("[i]", "<i>").replace("[/i]", "</i>");
}

QString Config::LineBreak(QString text)
{
    return text.replace("[n]", "\n");
}

} // namespace Zintu
