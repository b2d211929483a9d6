#pragma once

#include "discovery/cards/StoryItem.h"
#include "discovery/cover/StoryCoverMenu.h"

namespace Zintu {

/// Turns taps into steps, steps by itself after a sound or a video, and runs the heads-up panel and the idle hint.
/// It is shown only while the reader can step.
class InputHandler : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputHandlerBase)
    SHOWN(bool, tapToContinue)
    SHOWN(bool, hudPanel)
    SHOWN(qreal, centreReach, 100) // A tap this near the middle of the screen opens the panel.
    SHOWN(bool, isCoolingDown)     // A tap now steps nowhere.
    WIRED(QQuickItem, settings)
    WIRED(Zintu::StoryItem, storyItem)
    WIRED(Zintu::StoryCoverMenu, storyCoverMenu)
    WIRED(QQuickItem, blockActions)
    WIRED(QQuickItem, topBar) // Of the heads-up panel, where a screen reader goes as it shows.

public:
    /// `y` counts upward from the middle of the screen.
    Q_INVOKABLE void OnTapWithPosition(qreal y);
    Q_INVOKABLE void OnTapTop();
    Q_INVOKABLE void OnTapBottom();
    Q_INVOKABLE void OnTapCenter();

    Q_INVOKABLE void OnAfterAudioClip(double duration);
    void CanceInvokeNextBlock();

    // The buttons of the heads-up panel.
    Q_INVOKABLE void Back() { emit leaveRequested(); }
    Q_INVOKABLE void About();
    Q_INVOKABLE void CloseStoryCover() { storyCoverMenu->Close(); }
    Q_INVOKABLE void Settings();
    Q_INVOKABLE void CloseSettings() { settings->setVisible(false); }

signals:
    void nextRequested();
    void previousRequested();
    void leaveRequested();
    /// The about page is going to open.
    void aboutOpening();

protected:
    void OnCreate() override;

private:
    void OnTapAutoBottom();
    bool CanStep() const;
    bool IsMenuOpen() const;
    void BeginStep();
    void WatchForIdleness();
    void CoolDown(double seconds);
};

} // namespace Zintu
