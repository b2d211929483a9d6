#pragma once

#include "platform/runtime/SceneComponent.h"
#include "reader/ebook/EbookText.h"

#include <optional>

namespace Zintu {

/// The scrolling page of an e-book episode. It keeps the reader's place while pictures arrive.
class EbookPage : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(EbookPageBase)
    SHOWN(QString, episodeNumberText)
    SHOWN(QString, episodeNameText)
    SHOWN(int, fontSize, 50)
    WIRED(QQuickItem, scrollRect)    // A Scroller.
    WIRED(QQuickItem, contentParent) // A Column at the top of its content.
    WIRED(QQmlComponent, paragraphText)
    WIRED(QQmlComponent, inlineImageHolder)

public:
    void Build(const QList<EbookParagraph>& paragraphs);

    /// Scrolls to a fraction of the page, and stays at that fraction as the page grows until the reader scrolls.
    void OpenAt(double progress);

    // The scroll view reports to these.
    Q_INVOKABLE void OnResized();
    Q_INVOKABLE void OnMoved();
    Q_INVOKABLE void ShowArrivedPictures();

private:
    void AddPicture(const QString& url);
    void ShowPicture(QQuickItem* holder);
    void LayOut();
    qreal Offset() const;
    void SetOffset(qreal offset);

    QList<QQuickItem*> m_arrivedPictures; ///< The holders that are still to be shown.
    std::optional<double> m_openingPoint;
    bool m_isPlacing = false;
};

} // namespace Zintu
