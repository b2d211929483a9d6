#pragma once

#include "platform/desktop/Journal.h"
#include "platform/services/Device.h"

namespace Zintu {

/// A data folder and a window that stand in for a phone.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const QString& dataFolder, Platform platform, bool online);

    Platform GetPlatform() const override { return m_platform; }
    QString UniqueId() const override { return m_uniqueId; }
    QString DataFolder() const override { return m_dataFolder; }
    bool IsOnline() const override { return m_online; }
    void Recheck(std::function<void()> then) override;

    int ScreenHeight() const override;
    int KeyboardHeight() const override { return m_keyboardHeight; }
    QMargins SafeAreaInsets() const override { return {}; }

    /// Recorded as "device" / "OpenUrl". Only web addresses go on to the desktop's browser.
    void OpenUrl(const QUrl& url) override;
    /// Recorded as "haptics" / the name of the kind.
    void Vibrate(Haptic kind) override;

    void SetOnline(bool online);
    /// What asks again whether the backend can be reached, and calls the function it is given once it knows.
    void SetRecheck(std::function<void(std::function<void()>)> recheck) { m_recheck = std::move(recheck); }
    void SetKeyboardHeight(int height);

private:
    QString m_dataFolder;
    QString m_uniqueId;
    Platform m_platform;
    bool m_online;
    std::function<void(std::function<void()>)> m_recheck;
    int m_keyboardHeight = 0;
    Journal m_journal;
};

} // namespace Zintu
