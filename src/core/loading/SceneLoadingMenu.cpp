#include "core/loading/SceneLoadingMenu.h"

#include "platform/runtime/Stage.h"
#include "platform/services/Services.h"

namespace Zintu {

SceneLoadingMenu* SceneLoadingMenu::Current()
{
    return Stage::Current().Find<SceneLoadingMenu>();
}

void SceneLoadingMenu::LoadScene(const QString& sceneName)
{
    setVisible(true);
    StopRoutines();
    // Each scene reads what it shows as it opens, so the cover waits until the network has been tried.
    TryNetwork(Tie([this, sceneName] { StartRoutine(Load(sceneName)); }));
}

Routine SceneLoadingMenu::Load(QString sceneName)
{
    co_await NextFrame(); // Lets the cover show first.
    Stage::Current().LoadScene(sceneName, Tie([this](double progress) {
                                   progressText = QString::number(int(progress * 100)) + '%';
                                   progressImage = progress;
                               }));
}

} // namespace Zintu
