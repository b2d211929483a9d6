/*
 * Answers for a phone with what the desktop has: its windows, its input method and its browser.
 * The online flag and the keyboard height are plain state that the setters change, and a signal
 * follows only when the value differs.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/services/Support.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QWindow>

#include <array>
#include <utility>

namespace Zintu {

DesktopDevice::DesktopDevice(const QString& dataFolder, Platform platform, bool online)
    : m_dataFolder(dataFolder), m_uniqueId(LastingId(dataFolder + "/device.json")), m_platform(platform),
      m_online(online), m_journal(dataFolder)
{
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this,
            [this, keyboard] { SetKeyboardHeight(qRound(keyboard->keyboardRectangle().height())); });
}

int DesktopDevice::ScreenHeight() const
{
    // Windows with a transient parent, such as popups, are passed over. The screen's height serves
    // until a main window is visible.
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->transientParent())
            return window->height();
    }
    return QGuiApplication::primaryScreen()->size().height();
}

void DesktopDevice::OpenUrl(const QUrl& url)
{
    m_journal.Record("device", "OpenUrl", {{"url", url.toString()}});
    if (url.scheme() == "http" || url.scheme() == "https")
        QDesktopServices::openUrl(url);
}

void DesktopDevice::Vibrate(Haptic kind)
{
    // The enumerator's value is the index, so this order must follow Haptic's; `at` throws for a
    // value past the end.
    static constexpr std::array names{"Default", "Warning", "Failure", "Success", "Light", "Medium", "Heavy"};
    m_journal.Record("haptics", names.at(qToUnderlying(kind)));
}

void DesktopDevice::Recheck(std::function<void()> then)
{
    // With no recheck set, the present state stands and the caller still gets its call.
    if (m_recheck)
        return m_recheck(std::move(then));
    then();
}

void DesktopDevice::SetOnline(bool online)
{
    // The new value is stored before the signal, so a slot that calls IsOnline reads it.
    if (std::exchange(m_online, online) != online)
        emit onlineChanged();
}

void DesktopDevice::SetKeyboardHeight(int height)
{
    if (std::exchange(m_keyboardHeight, height) != height)
        emit keyboardHeightChanged();
}

} // namespace Zintu
