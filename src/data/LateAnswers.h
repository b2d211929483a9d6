#pragma once

#include "platform/runtime/Clock.h"

#include <QObject>

namespace Zintu {

class SceneComponent;

/// Has a screen that was drawn from the device's copy, while the server kept silent, drawn again once the server
/// has answered otherwise: at once while the screen is shown, or else as it is shown next. The late answers that
/// come as the connection returns draw it once.
class LateAnswers final : public QObject {
public:
    /// `redraw` reads again what the screen shows. It is called only while the screen is shown.
    static void Follow(SceneComponent& screen, std::function<void()> redraw);

private:
    LateAnswers(SceneComponent& screen, std::function<void()> redraw);

    void Arrived();
    void RedrawIfShown();

    SceneComponent& m_screen;
    std::function<void()> m_redraw;
    Clock::Ticket m_gathering;
    bool m_isDue = false;
};

} // namespace Zintu
