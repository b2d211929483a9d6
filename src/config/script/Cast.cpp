/*
 * Splits a style file into lines and keeps each character's colour digits by name, for ColorOf to
 * turn into a colour.
 */
#include "config/script/Cast.h"

#include "config/script/ScriptLine.h"

namespace Zintu {

Cast Cast::Parse(const QString& styleFile)
{
    Cast cast;
    for (const QString& line : styleFile.split('\n'))
        cast.AddLine(RemoveSpaceFromStartAndEnd(line));
    return cast;
}

void Cast::AddLine(const QString& line)
{
    constexpr int colorDigits = 6;
    const QStringList parts = line.split(':');
    QString name = parts.first();
    if (parts.size() < 2 || name.isEmpty())
        return;
    const QString color = parts[1].left(colorDigits);
    // Removing the mark changes name itself, so "!Ben" enters both tables as "Ben".
    if (name.startsWith('!'))
        mainCharacters.insert(name.remove('!'), color);
    charactersColors.insert(name, color);
}

QColor Cast::ColorOf(const QString& character) const
{
    if (character.isEmpty())
        return {};
    // An unknown name leaves "#" alone, which gives an invalid colour.
    return QColor::fromString(QString('#' + mainCharacters.value(character, charactersColors.value(character))));
}

} // namespace Zintu
