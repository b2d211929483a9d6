#pragma once

#include "legacy/reader/PageInput.h"

namespace Zintu::Legacy {

/// Turns the first finger into steps: a tap is one, a finger held still keeps stepping, and a drag does nothing.
class MobileInput : public Zintu::Legacy::PageInput {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
    void touchEvent(QTouchEvent* event) override;
    // Where a desktop stands in for a phone, the mouse is the finger.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (IsFromTouch(event))
            event->ignore();
        else
            Follow(event->point(0));
    }
    void mouseMoveEvent(QMouseEvent* event) override { Follow(event->point(0)); }
    void mouseReleaseEvent(QMouseEvent* event) override { Follow(event->point(0)); }

private:
    void Follow(const QEventPoint& finger);
    Routine StepWhileStill();

    int m_finger = 0;
    QPointF startPos;
    QPointF m_point;
    bool isSwipe = false;
    bool isHold = false;
};

} // namespace Zintu::Legacy
