/*
 * Reads lines of a name and a colour into two tables, one for main characters and one for the
 * others, and answers a speaker's side and colour from them.
 */
#include "reader/chat/script/Cast.h"

#include "reader/chat/script/ScriptLine.h"

namespace Zintu {

Cast Cast::Parse(const QString& styleFile)
{
    constexpr int colorDigits = 6;
    Cast cast;
    for (const QString& line : styleFile.split('\n')) {
        const QStringList parts = RemoveSpaceFromStartAndEnd(line).split(':');
        QString name = parts.first();
        if (parts.size() < 2 || name.isEmpty())
            continue;
        const QString color = parts[1].left(colorDigits);
        // "!Mia:ff8800" is stored as "Mia" among the main characters. A repeated name takes its
        // last colour.
        if (name.startsWith('!'))
            cast.mainCharacters.insert(name.remove('!'), color);
        cast.charactersColors.insert(name, color);
    }
    return cast;
}

Block::Side Cast::SideOf(const QString& character) const
{
    if (character.isEmpty())
        return Block::Centre;
    return mainCharacters.contains(character) ? Block::Right : Block::Left;
}

QColor Cast::ColorOf(const QString& character) const
{
    if (character.isEmpty())
        return {};
    // The main table wins if a name is in both. A name in neither leaves a bare "#", which gives
    // an invalid colour.
    return QColor::fromString(QString('#' + mainCharacters.value(character, charactersColors.value(character))));
}

} // namespace Zintu
