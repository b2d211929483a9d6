#pragma once

#include "legacy/reader/PageInput.h"

namespace Zintu::Legacy {

/// Turns the mouse into steps: a click is one, a button held still runs through the lines, and a drag does nothing.
/// Off on a phone.
class InputManager : public Zintu::Legacy::PageInput {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Routine StepWhileHeld();

    QPointF firstPressPos;
    QPointF m_point;
    bool m_isHeld = false; ///< It has stepped while held, and goes on where the pointer goes.
};

} // namespace Zintu::Legacy
