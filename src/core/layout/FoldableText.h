#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A description that shows its first lines and unfolds on a tap. It folds anew whenever its width changes.
class FoldableText : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(FoldableTextBase)
    WIRED(QQuickItem, descriptionText) // Shows `shownText`, and thereby measures it.
    SHOWN(QString, shownText)
    SHOWN(QString, moreText, "... <b>more (+)</b>")
    SHOWN(QString, lestText, "... <b>Less (-)</b>")
    SHOWN(qreal, initialHeight) // The height while folded.
    SHOWN(qreal, maxHeight)     // What unfolding adds to it; 0 for a text that fits.
    SHOWN(bool, isExpanded)
    SHOWN(bool, isTweening)

public:
    /// Takes plain text.
    Q_INVOKABLE void SetText(const QString& text);
    qreal GetMaxHeight() const { return maxHeight; }

    Q_INVOKABLE void DesctriptionTextClick();
    Q_INVOKABLE void OnFinishExpand();
    /// Works out how much of the text fits, and shows it folded at once.
    Q_INVOKABLE void Fold();

protected:
    void OnEnable() override;

private:
    qreal HeightOf(const QString& markup);
    QString WordsThatFit();
    void ShowFolded();

    QString originalText;
    QString croppedText;
};

} // namespace Zintu
