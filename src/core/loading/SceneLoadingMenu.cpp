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
    // Of two loads asked for while it is tried, the later alone goes on.
    TryNetwork(Tie([this, sceneName, load = ++m_loads] {
        if (load == m_loads)
            StartRoutine(Load(sceneName));
    }));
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
