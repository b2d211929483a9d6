/*
 * Has Qt parse the Markdown and turns each block of the resulting document into a Passage. Runs of
 * text become escaped markup with only italic and bold kept, while list, heading, quotation and
 * rule come from the block's format.
 */
#include "reader/ebook/Markdown.h"

#include "platform/runtime/Markup.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace Zintu {

namespace {

QString MarkupOf(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    // A picture's own text is only a placeholder character, so its alternative text stands in.
    // Escaping comes before the tags are added, or they would be escaped too.
    QString markup =
        Markup::Escape(format.isImageFormat() ? format.stringProperty(QTextFormat::ImageAltText) : fragment.text());
    if (format.fontItalic())
        markup = "<i>" + markup + "</i>";
    if (format.fontWeight() > QFont::Normal)
        markup = "<b>" + markup + "</b>";
    return markup;
}

QString MarkerOf(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return {};
    return list->format().style() == QTextListFormat::ListDecimal ? list->itemText(block) : QStringLiteral("•");
}

Passage PassageOf(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    Passage passage;
    for (auto part = block.begin(); !part.atEnd(); ++part)
        passage.markup += MarkupOf(part.fragment());
    passage.marker = MarkerOf(block);
    passage.headingLevel = format.headingLevel();
    // Items of an outer list get 1 and those of a list inside it 2.
    passage.listDepth = block.textList() ? block.textList()->format().indent() : format.indent();
    passage.isQuotation = format.intProperty(QTextFormat::BlockQuoteLevel) > 0;
    passage.isRule = format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    return passage;
}

} // namespace

QList<Passage> ReadMarkdown(const QString& markdown)
{
    // The document only parses. It is never laid out, which is when it would look for pictures.
    QTextDocument document;
    document.setMarkdown(markdown, {QTextDocument::MarkdownDialectCommonMark, QTextDocument::MarkdownNoHTML});

    QList<Passage> passages;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A rule has no text, so it would be dropped as empty without its own test.
        if (const Passage passage = PassageOf(block); passage.isRule || !passage.markup.isEmpty())
            passages.append(passage);
    }
    return passages;
}

} // namespace Zintu
