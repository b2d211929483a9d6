#pragma once

#include "legacy/reader/ReadingPanel.h"

namespace Zintu::Legacy {

/// What touch and mouse have in common: the upper half of the page steps back, and the lower half forward.
class PageInput : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    WIRED(Zintu::Legacy::ReadingPanel, readingPanel)

protected:
    static constexpr int topMargin = 170;      ///< The band that calls the top bar.
    static constexpr qreal minSwipeDistX = 10; ///< A press that moves further is a drag, in whichever direction.

    static bool IsDrag(QPointF from, QPointF to) { return QLineF(from, to).length() > minSwipeDistX; }

    /// By the half alone, the top band included.
    void StepAt(QPointF point)
    {
        point.y() < height() / 2 ? readingPanel->MovePrevious() : readingPanel->MoveNext(true);
    }

    /// A mouse event that Qt made out of a touch, as it does for the scrolling page around the inputs. The touch
    /// itself reaches `MobileInput`, so this would be a second step.
    static bool IsFromTouch(const QMouseEvent* event)
    {
        return event->device()->type() == QInputDevice::DeviceType::TouchScreen;
    }

    void TapAt(QPointF point)
    {
        readingPanel->Tap();
        point.y() <= topMargin ? readingPanel->TopPress() : StepAt(point);
    }

    void OnDisable() override { StopRoutines(); }
    void mouseUngrabEvent() override { StopRoutines(); }
    void touchUngrabEvent() override { StopRoutines(); }
};

} // namespace Zintu::Legacy
