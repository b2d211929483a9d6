/*
 * Shrinks a picture to the width of its parent and passes the resulting height on to that parent,
 * once at creation and again on changes if `ExecuteInEdit` is on.
 */
#include "core/storage/ImageFitter.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Picture.h"

namespace Zintu {

QSize ImageFitter::FittedSize(const QSize& picture, int width)
{
    if (picture.width() <= width)
        return picture;
    // Multiplying first keeps the integer division exact enough: 800 by 600 at width 400 gives 600
    // * 400 / 800 = 300.
    return {width, picture.height() * width / picture.width()};
}

void ImageFitter::Resize()
{
    auto* picture = FindAbove<Picture>(this);
    if (!picture || !picture->hasImage)
        return;
    QQuickItem* holder = picture->parentItem();
    picture->setSize(FittedSize(picture->Image().size(), int(holder->width())));
    holder->setImplicitHeight(picture->height());
}

void ImageFitter::OnCreate()
{
    const auto* picture = FindAbove<Picture>(this);
    if (!picture)
        return;
    const auto follow = [this] {
        if (ExecuteInEdit)
            Resize();
    };
    connect(picture, &Picture::imageChanged, this, follow);
    connect(picture->parentItem(), &QQuickItem::widthChanged, this, follow);
    follow();
}

} // namespace Zintu
