#pragma once

#include "legacy/reader/PageInput.h"

namespace Zintu::Legacy {

/// Turns the mouse into steps: a click is one, and a held button runs through the lines. Off on a phone.
class InputManager : public Zintu::Legacy::PageInput {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { m_point = event->position(); }
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Routine StepWhileHeld();

    QPointF firstPressPos;
    QPointF m_point;
};

} // namespace Zintu::Legacy
