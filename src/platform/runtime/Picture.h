#pragma once

#include "platform/runtime/SceneComponent.h"

#include <QImage>

namespace Zintu {

/// Shows a decoded picture. It rounds the corners itself, so that it looks the same on every Qt Quick backend.
class Picture : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class FillMode { Cover, Fit };
    Q_ENUM(FillMode)

    SHOWN(Zintu::Picture::FillMode, fillMode)
    SHOWN(qreal, radius)
    SHOWN(bool, hasImage)
    SHOWN(qreal, aspectRatio, 1) // Width over height of the picture shown.

public:
    explicit Picture(QQuickItem* parent = nullptr);

    const QImage& Image() const { return m_image; }
    /// A null picture shows nothing.
    void SetImage(const QImage& image);

signals:
    void imageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& before) override;

private:
    /// What a texture was made from. While this stays the same, the texture serves.
    struct TextureKey {
        qint64 image = 0;
        QSize pixels;
        qreal radius = 0;
        bool operator==(const TextureKey&) const = default;
    };

    TextureKey m_textureKey;
    QImage m_image;
    std::array<QPropertyNotifier, 3> m_repaintOnChange;
};

} // namespace Zintu
