#pragma once

#include <QList>
#include <QString>

namespace Zintu {

/// One block of Markdown: a paragraph, a heading, an item of a list or a rule.
struct Passage {
    QString markup; ///< In the app's own rich text.
    QString marker; ///< The bullet or number of an item.
    int headingLevel = 0;
    int listDepth = 0;
    bool isQuotation = false;
    bool isRule = false;

    bool operator==(const Passage&) const = default;
};

/// Nothing in the result refers to anything outside: HTML stays as it was typed, and of a link or a picture only the
/// words are left.
QList<Passage> ReadMarkdown(const QString& markdown);

} // namespace Zintu
