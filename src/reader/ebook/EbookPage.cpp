#include "reader/ebook/EbookPage.h"

#include "config/AppState.h"
#include "core/storage/ImageFitter.h"
#include "core/storage/ImageViewer.h"
#include "platform/runtime/Items.h"
#include "reader/ebook/PassageView.h"

#include <QScopedValueRollback>

#include <cmath>

namespace Zintu {

void EbookPage::Build(const QList<EbookParagraph>& paragraphs)
{
    fontSize = AppState::FontSize();
    for (const EbookParagraph& paragraph : paragraphs) {
        if (paragraph.IsPicture())
            AddPicture(paragraph.imageURL);
        for (const Passage& passage : ReadMarkdown(paragraph.markdownText))
            Instantiate<PassageView>(paragraphText, contentParent)->SetData(passage);
    }
}

void EbookPage::OpenAt(double progress)
{
    LayOut();
    m_openingPoint = progress;
    OnResized();
}

void EbookPage::OnResized()
{
    // The fraction was measured on the whole page, so it names the right line only once the pictures are in.
    if (m_openingPoint)
        SetOffset(*m_openingPoint * (scrollRect->property("contentHeight").toReal() - scrollRect->height()));
}

void EbookPage::OnMoved()
{
    if (!m_isPlacing)
        m_openingPoint.reset();
}

void EbookPage::ShowArrivedPictures()
{
    // Moving the page under a finger would make it jump.
    if (scrollRect->property("moving").toBool())
        return;
    for (QQuickItem* holder : std::exchange(m_arrivedPictures, {}))
        ShowPicture(holder);
}

void EbookPage::AddPicture(const QString& url)
{
    QQuickItem* holder = InstantiateItem(inlineImageHolder, contentParent);
    FindAll<ImageViewer>(holder).first()->LoadLiveTextureFromURL(url, Tie([this, holder] {
                                                                     m_arrivedPictures.append(holder);
                                                                     ShowArrivedPictures();
                                                                 }));
}

void EbookPage::ShowPicture(QQuickItem* holder)
{
    FindAll<ImageFitter>(holder).first()->Resize();
    holder->setVisible(true);
    LayOut();

    // The lines in the middle of the screen stay where they are.
    if (!m_openingPoint && Offset() > 0 && holder->y() < Offset() + scrollRect->height() / 2)
        SetOffset(Offset() + holder->height());
}

void EbookPage::LayOut()
{
    QMetaObject::invokeMethod(contentParent, "forceLayout");
}

qreal EbookPage::Offset() const
{
    return scrollRect->property("contentY").toReal();
}

void EbookPage::SetOffset(qreal offset)
{
    const QScopedValueRollback placing(m_isPlacing, true);
    // The view would round it later, which would pass for the reader's scrolling.
    scrollRect->setProperty("contentY", std::round(offset));
}

} // namespace Zintu
