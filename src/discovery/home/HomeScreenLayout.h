#pragma once

#include "core/layout/LerpRectSize.h"
#include "discovery/genres/CategoryMenu.h"

namespace Zintu {

/// Slides the genre bar open as the home screen scrolls down, and never lets it rest part way.
class HomeScreenLayout : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQuickItem, contentPanel)
    WIRED(Zintu::LerpRectSize, targetPanel)
    WIRED(Zintu::CategoryMenu, categoryMenu)
    SHOWN(qreal, minHeight)
    SHOWN(qreal, maxHeight, 215)

public:
    /// `delta` is a Scroller's `normalizedPosition`.
    Q_INVOKABLE void OnScroll(QPointF delta);
    /// The page has stopped moving. Also called a moment after the last scroll, for the wheel, which ends no movement.
    Q_INVOKABLE void OnScrollRested();
    /// With `val` the bar stays open.
    void UpdateSize(bool val);

signals:
    /// The page should glide to this offset, where the bar is shut or open.
    void settle(qreal offset);

protected:
    void OnEnable() override { OnScroll({1, 1}); }

private:
    void SetBarHeight(qreal barHeight);

    bool isAlwaysShowCategories = false;
};

} // namespace Zintu
