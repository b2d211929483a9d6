#pragma once

#include <QList>
#include <QString>

namespace Zintu {

/// A piece of an e-book episode: a picture, or else some Markdown.
struct EbookParagraph {
    QString markdownText;
    QString imageURL;

    bool IsPicture() const { return imageURL.size() > 1; }
    bool operator==(const EbookParagraph&) const = default;
};

/// Splits an episode's text at its pictures. Only "![](", an address that begins with "http" and ")" mark one.
QList<EbookParagraph> SplitEbookText(const QString& text);

} // namespace Zintu
