/*
 * Offers the way back once the progress has finished or a failure has come, and follows the
 * dialogs open over the cover through their signals.
 */
#include "reader/EpisodeLoadingScreen.h"

#include "platform/services/Services.h"

namespace Zintu {

EpisodeLoadingScreen::EpisodeLoadingScreen()
{
    steps = 125;
    waitFotSecondsSpeed = 0.02;
    connect(this, &LoadinScrenWithProgress::finished, this, [this] { offersBack = true; });
}

void EpisodeLoadingScreen::Fail(const QString& message, const QString& title)
{
    if (!failureText.value().isEmpty())
        return;
    StopRoutines();
    failureText = message;
    offersBack = true;
    Alert(title, message);
}

// `dialog` must be visible by now: a hidden one is dropped from the list at once, and showing it
// later does not add it again.
void EpisodeLoadingScreen::LieBehind(QQuickItem* dialog)
{
    m_dialogs.append(dialog);
    // A dialog is hidden when it closes, and deleted a little later.
    connect(dialog, &QQuickItem::visibleChanged, this, &EpisodeLoadingScreen::FollowDialogs);
    connect(dialog, &QObject::destroyed, this, &EpisodeLoadingScreen::FollowDialogs);
    FollowDialogs();
}

void EpisodeLoadingScreen::FollowDialogs()
{
    m_dialogs.removeIf([](const QPointer<QQuickItem>& dialog) { return !dialog || !dialog->isVisible(); });
    isBehindDialog = !m_dialogs.isEmpty();
}

} // namespace Zintu
