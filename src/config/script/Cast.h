#pragma once

#include <QColor>
#include <QHash>

namespace Zintu {

/// A story's characters as its style file gives them, a line each: "Anna:FF8800", or "!Ben:3366CC" for a main one.
struct Cast {
    /// Skips the lines that it cannot read.
    static Cast Parse(const QString& styleFile);
    /// Takes one line of a style file as it stands, blanks included.
    void AddLine(const QString& line);

    bool IsMain(const QString& character) const { return mainCharacters.contains(character); }
    /// Invalid for a character without a usable colour.
    QColor ColorOf(const QString& character) const;

    // From a name to hexadecimal digits.
    QHash<QString, QString> charactersColors;
    QHash<QString, QString> mainCharacters;
};

} // namespace Zintu
