#include "core/loading/SceneLoadingMenu.h"

#include "platform/runtime/Stage.h"

namespace Zintu {

SceneLoadingMenu* SceneLoadingMenu::Current()
{
    return Stage::Current().Find<SceneLoadingMenu>();
}

void SceneLoadingMenu::LoadScene(const QString& sceneName)
{
    setVisible(true);
    StopRoutines();
    StartRoutine(Load(sceneName));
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
