#pragma once

#include <QMargins>
#include <QObject>
#include <QUrl>

namespace Zintu {

/// Whose behaviour the app follows.
enum class Platform { Desktop, Android, Ios, Editor };

/// The kinds of haptic feedback.
enum class Haptic { Default, Warning, Failure, Success, Light, Medium, Heavy };

/// The phone that the app runs on.
class Device : public QObject {
    Q_OBJECT

public:
    virtual Platform GetPlatform() const = 0;
    bool IsEditor() const { return GetPlatform() == Platform::Editor; }
    bool IsMobile() const { return GetPlatform() == Platform::Android || GetPlatform() == Platform::Ios; }

    virtual QString UniqueId() const = 0;
    /// The folder that holds all that this device keeps.
    virtual QString DataFolder() const = 0;
    virtual bool IsOnline() const = 0;
    /// Asks again at once whether the backend can be reached, where only probes tell, and then calls `then`, on the
    /// main thread. A reader's press that needs the network goes by this rather than by the last probe.
    // Those that override it keep `then` for later.
    virtual void Recheck(std::function<void()> then) { then(); } // NOLINT(performance-unnecessary-value-param)

    // In pixels.
    virtual int ScreenHeight() const = 0;
    virtual int KeyboardHeight() const = 0;
    virtual QMargins SafeAreaInsets() const = 0;

    virtual void OpenUrl(const QUrl& url) = 0;
    virtual void Vibrate(Haptic kind) = 0;

signals:
    void onlineChanged();
    void keyboardHeightChanged();
};

} // namespace Zintu
