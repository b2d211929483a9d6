/*
 * Draws one image as a scene graph texture, cropped to cover the item or fitted inside it.
 * Property changes, `SetImage` and resizes merely request an update; `updatePaintNode` then works
 * out the rectangles, and makes a new texture only when there is no node yet or the texture's key
 * has changed.
 */
#include "platform/runtime/Picture.h"

#include "platform/runtime/Stage.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Zintu {

namespace {

QRectF CentredIn(const QSizeF& size, const QRectF& frame)
{
    QRectF rect({}, size);
    rect.moveCenter(frame.center());
    return rect;
}

QImage Rounded(const QImage& image, const QRectF& source, const QSize& pixels, qreal radius)
{
    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Aligning to whole pixels can reach past the edge, and `copy` would fill that part with blank
    // pixels, hence the intersection.
    painter.setBrush(image.copy(source.toAlignedRect() & image.rect())
                         .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

} // namespace

Picture::Picture(QQuickItem* parent) : SceneComponent(parent)
{
    // Without this flag Qt never calls `updatePaintNode`.
    setFlag(ItemHasContents);
    const auto repaint = [this] { update(); };
    m_repaintOnChange = {fillMode.addNotifier(repaint), radius.addNotifier(repaint),
                         Stage::Current().pixelsPerUnit.addNotifier(repaint)};
}

void Picture::SetImage(const QImage& image)
{
    m_image = image;
    // Set before `hasImage`, so that whoever reacts to that flag already reads the new ratio. A
    // null picture leaves the old ratio in place.
    if (!image.isNull())
        aspectRatio = qreal(image.width()) / image.height();
    hasImage = !image.isNull();
    update();
    emit imageChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    if (m_image.isNull() || size().isEmpty()) {
        delete previous;
        return nullptr;
    }

    QRectF source = m_image.rect();
    QRectF target = boundingRect();
    // For a 400x200 image in a 100x100 item, Cover takes the middle 200x200 of the image, from x =
    // 100. Fit draws the whole image at 100x50, from y = 25.
    if (fillMode == FillMode::Cover)
        source = CentredIn(size().scaled(source.size(), Qt::KeepAspectRatio), source);
    else
        target = CentredIn(source.size().scaled(size(), Qt::KeepAspectRatio), target);

    const qreal density = Stage::Current().pixelsPerUnit;
    const QSize pixels = (target.size() * density).toSize().expandedTo({1, 1});
    const bool isRounded = radius > 0;
    // The target size counts only for rounded corners, which are painted at that size. Without
    // them a resize keeps the texture and moves only the rectangles.
    const TextureKey key{m_image.cacheKey(), isRounded ? pixels : QSize(), radius};

    auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
    // The exchange comes first, so the key is stored even when the node is new. The key outlives a
    // deleted node, so an equal key alone does not prove that a texture exists.
    if (std::exchange(m_textureKey, key) != key || !previous) {
        // Linear filtering alone flickers and skips pixels on strong reduction: 3000 source pixels
        // on 1000 get mipmaps, 1200 do not.
        const bool isMuchReduced = !isRounded && source.width() > 1.5 * pixels.width();
        const QImage image = isRounded ? Rounded(m_image, source, pixels, radius * density) : m_image;
        node->setTexture(window()->createTextureFromImage(image, isMuchReduced ? QQuickWindow::TextureHasMipmaps
                                                                               : QQuickWindow::CreateTextureOption()));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(isMuchReduced ? QSGTexture::Linear : QSGTexture::None);
    }
    // A rounded texture already holds just the crop, so all of it is shown.
    node->setSourceRect(isRounded ? QRectF({}, pixels) : source);
    node->setRect(target);
    return node;
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& before)
{
    SceneComponent::geometryChange(geometry, before);
    // A mere move changes nothing that is drawn within the item.
    if (geometry.size() != before.size())
        update();
}

} // namespace Zintu
