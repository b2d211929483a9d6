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

} // namespace Zintu
