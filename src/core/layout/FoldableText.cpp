/*
 * Escapes a plain text and measures it by putting candidates into `shownText` and reading the
 * item's implicit height. `Fold` keeps the two heights and the longest run of whole words that
 * fits; taps then only switch between the stored texts, without measuring again.
 */
#include "core/layout/FoldableText.h"

#include "platform/runtime/Markup.h"

namespace Zintu {

namespace {
constexpr qreal foldedHeight = 160;
constexpr qreal roomBelowUnfolded = 8;
} // namespace

void FoldableText::SetText(const QString& text)
{
    originalText = Markup::Escape(text);
    Fold();
}

void FoldableText::DesctriptionTextClick()
{
    if (maxHeight <= 0)
        return;
    isTweening = true;
    isExpanded = !isExpanded;
    if (isExpanded)
        shownText = originalText + lestText.value();
}

void FoldableText::OnFinishExpand()
{
    isTweening = false;
    // When folding, the long text stays until now, so the crop does not replace it while the
    // height still moves.
    if (!isExpanded)
        ShowFolded();
}

void FoldableText::Fold()
{
    isTweening = false;
    isExpanded = false;
    if (!descriptionText || descriptionText->width() <= 0)
        return;

    const qreal wholeHeight = originalText.isEmpty() ? 0 : HeightOf(originalText);
    const bool fits = wholeHeight <= foldedHeight;
    initialHeight = std::min(wholeHeight, foldedHeight);
    // If the text with its suffix measures 300, this is 300 - 160 + 8 = 148. The 0 of a text that
    // fits also makes taps do nothing.
    maxHeight = fits ? 0 : HeightOf(originalText + moreText.value()) - foldedHeight + roomBelowUnfolded;
    croppedText = fits ? QString() : WordsThatFit();
    ShowFolded();
}

void FoldableText::OnEnable()
{
    isTweening = false;
    isExpanded = false;
    ShowFolded();
}

qreal FoldableText::HeightOf(const QString& markup)
{
    shownText = markup;
    return descriptionText->implicitHeight();
}

QString FoldableText::WordsThatFit()
{
    QList<qsizetype> wordEnds;
    for (qsizetype blank = -1; (blank = originalText.indexOf(' ', blank + 1)) >= 0;)
        wordEnds.append(blank + 1);

    // A binary search, which relies on the height never shrinking as words are added. The whole
    // text is not among the candidates, unless it ends in a blank.
    const auto firstTooMany = std::ranges::partition_point(wordEnds, [this](qsizetype end) {
        return HeightOf(originalText.left(end) + moreText.value()) <= foldedHeight;
    });
    return firstTooMany == wordEnds.begin() ? QString() : originalText.left(*std::prev(firstTooMany));
}

void FoldableText::ShowFolded()
{
    shownText = maxHeight > 0 ? croppedText + moreText.value() : originalText;
}

} // namespace Zintu
