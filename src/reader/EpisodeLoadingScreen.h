#pragma once

#include "core/loading/LoadinScrenWithProgress.h"

namespace Zintu {

/// Covers a reader until its episode is ready. It offers the way back when that takes long, or has failed.
class EpisodeLoadingScreen : public Zintu::LoadinScrenWithProgress {
    Q_OBJECT
    QML_NAMED_ELEMENT(EpisodeLoadingScreenBase)
    SHOWN(bool, offersBack)
    SHOWN(QString, failureText) // Empty while there is hope.
    SHOWN(bool, isBehindDialog)

public:
    static inline const QString NoConnection = QStringLiteral("Check internet connection");
    static inline const QString NoEpisode = QStringLiteral("Missing episode data");

    EpisodeLoadingScreen();

    /// Says why the episode cannot be opened. Only the first failure is told.
    void Fail(const QString& message, const QString& title = "Error");
    /// Keeps its own way back out of sight while `dialog` is open over it, which would leave it seen but out of reach.
    void LieBehind(QQuickItem* dialog);

signals:
    void back();

private:
    void FollowDialogs();

    QList<QPointer<QQuickItem>> m_dialogs;
};

} // namespace Zintu
