#pragma once

#include "config/Config.h"

#include <QQuickItem>

namespace Zintu {

/// Fills the canvas and records its size, by which the keyboard's height is turned into canvas units.
class CanvasSize : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void geometryChange(const QRectF& geometry, const QRectF& before) override
    {
        QQuickItem::geometryChange(geometry, before);
        Config::CanvasSize = geometry.size();
    }
};

} // namespace Zintu
