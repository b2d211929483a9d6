#pragma once

#include "data/progress/StoryProgress.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Opens the reader straight at a story or an episode, for a link, a push message or a new user's genre.
class DeepLinkStory : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, isHomeScreen)
    SHOWN(bool, isReadingScreen)
    WIRED(QQuickItem, loadingScreen) // Hidden again when the target cannot be opened.

public:
    /// The opener of the open scene, if any: one that is shown, for choice.
    static DeepLinkStory* Current();

    /// Opens an episode at its first block.
    void LoadData(const QString& story, const QString& season, const QString& episode);
    /// Opens a story where the user stopped.
    void LoadData(const QString& storyID);
    /// Opens what a link or a push message has parked in `AppState`, behind the `loadingScreen`.
    void OpenParkedTarget();

signals:
    /// The login scene is about to be left for the reader.
    void leavingLoginScene();
    /// The target has no episode to open, and the user has been told.
    void failed();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnDataLoaded(const QString& storyID, const StoryProgress& found);

    bool m_isBackFromReader = false;
};

} // namespace Zintu
