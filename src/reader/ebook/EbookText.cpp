/*
 * Cuts the text at picture marks, putting each picture's address ahead of the text that followed
 * it.
 */
#include "reader/ebook/EbookText.h"

#include <QStringList>

namespace Zintu {

QList<EbookParagraph> SplitEbookText(const QString& text)
{
    QList<EbookParagraph> paragraphs;
    for (const QString& untrimmed : text.split("![](")) {
        const QString piece = untrimmed.trimmed();
        // With no address this stays -1, so the whole piece is kept as text.
        const qsizetype addressEnd = piece.startsWith("http") ? piece.indexOf(')') : -1;
        if (addressEnd >= 0)
            paragraphs.append({{}, piece.first(addressEnd)});
        paragraphs.append({piece.sliced(addressEnd + 1).trimmed(), {}});
    }
    return paragraphs;
}

} // namespace Zintu
