#pragma once

#include "core/storage/StorageManager.h"
#include "platform/runtime/Picture.h"

namespace Zintu {

/// Plays a GIF's frames in a picture, for as long as it is shown itself.
class GifImage : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::Picture, uITexture) // Unless it is set, the picture that this lies in.

public:
    /// Starts at the first frame.
    void ShowGif(const QString& path, const QList<StorageManager::GIF>& framesList, bool loop);
    /// Gives up the GIF. The picture keeps the frame that it shows.
    void Stop();

    QList<StorageManager::GIF> gifs;
    int mCurFrame = 0;
    double mTime = 0;
    bool isLoop = true;
    bool isLoaded = false; ///< The animation runs.
    QString m_path;

protected:
    void OnFrame(double seconds) override;

private:
    void ShowFrame(int frame);
};

} // namespace Zintu
