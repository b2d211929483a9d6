#pragma once

#include "config/Config.h"
#include "legacy/catalogue/LocalCopies.h"
#include "legacy/hub/ChapterMedia.h"
#include "legacy/hub/Popup.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/media/SoundPlayer.h"

#include <QQmlComponent>

#include <array>

namespace Zintu::Legacy {

/// The hub of the older scene: it starts the scene, and holds the catalogue, the files and sounds, and what is read.
class Manager : public Zintu::SceneComponent, public Singleton<Manager> {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, deleteAll) // Erases the preferences at the start.
    SHOWN(QString, progressLabel)
    WIRED(Zintu::Legacy::Popup, popup)
    WIRED(QQuickItem, loadingScreen)
    WIRED(QQuickItem, booksMenu)
    WIRED(QQuickItem, accountScreen)
    WIRED(QQuickItem, episodeEndScreen)
    WIRED(QQmlComponent, readingPanelItem)
    WIRED(QQuickItem, readerLayer) // The parent of each reader.

public:
    static inline bool IsLoggedIn = false;

    static bool isLoopGif(const QString& path) { return path.contains("loop", Qt::CaseInsensitive); }
    static bool isLoopVidoe(const QString& path) { return isLoopGif(path.section('/', -1)); }
    static QString CleanFileName(QString text) { return text.remove('/').remove(QChar::Null); }

    /// Where the app can be had, as in the current generation.
    static QString GetLink() { return Config::GetLink(); }
    static void ShareLink();
    static void ShareScreenshot(const QImage& picture);
    static void ReviewApp() { Config::OpenAppMarket(); }

    void OnLogin();
    /// Opens the books menu on this catalogue, if the user is still signed in.
    void UseCatalogue(const Data& loaded);
    void DownlaodAndLoadFile(const Media& file, LocalCopies::CallBack callback)
    {
        files.Load(file, std::move(callback));
    }

    /// Starts the percentage of a download of so many files.
    void ResetProgress(int fileCount);
    void updateProgress();

    // A name without a sound changes nothing.
    void PlaySceneAudio(const QString& name);
    void PlayBlockAudio(const QString& name);
    void StopSceneAudio() { SceneAudio.Stop(); }

    /// Lets go of the chapter's text, pictures and sounds.
    void CleanData() { media = {}; }

    Data catalogue;
    LocalCopies files;
    ChapterMedia media;
    QHash<QString, QImage> imagesMeta; ///< The chapters' icons, which stay for the whole scene.
    QPointer<QQuickItem> readingPanel;

    QString currentBookName;
    QString currentChapterName;
    int currentBookIndex = 0;
    int currentChapterIndex = 0;

    SoundPlayer SceneAudio;
    std::array<SoundPlayer, 3> BlockAudio; ///< They take turns, so that one sound does not cut off the last.

signals:
    void catalogueWanted();
    void catalogueChanged();

protected:
    void OnStart() override;

private:
    void OnFirebaseInit();

    int total = 0;
    int progress = 0;
    size_t m_blockSoundsPlayed = 0;
};

} // namespace Zintu::Legacy
