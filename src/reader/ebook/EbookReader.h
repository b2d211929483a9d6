#pragma once

#include "data/progress/ProgressSaver.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "reader/EpisodeLoadingScreen.h"
#include "reader/OpenEpisode.h"
#include "reader/ebook/EbookPage.h"
#include "reader/endscreen/Ebook_EpisodeEnd.h"

namespace Zintu {

/// Opens an e-book episode as one page, and measures and saves its progress by how far that is scrolled.
class EbookReader : public Zintu::SceneComponent, public OpenEpisode {
    Q_OBJECT
    QML_NAMED_ELEMENT(EbookReaderBase)
    SHOWN(QString, storyNameText)
    SHOWN(bool, isOpen) // The age gate has let the reader through.
    SHOWN(qreal, currentProgress)
    WIRED(Zintu::EbookPage, page)
    WIRED(Zintu::Ebook_EpisodeEnd, episodeEndScreen)
    WIRED(Zintu::StoryCoverMenu, storyCoverMenu) // For the author's other stories.
    WIRED(Zintu::EpisodeLoadingScreen, loadingScreen)

public:
    using Paragraph = EbookParagraph;

    /// The e-book reader of the open scene, if it has one.
    static EbookReader* Instance();

    /// `delta.y` is 1 at the top of the page and 0 at its bottom.
    Q_INVOKABLE void OnSroll(QPointF delta);
    /// Saves what was read past the opening point, and reports the reading in any case.
    void SaveProgress(const Notice& onSaved = {});
    /// Saves, and leaves for the menu.
    Q_INVOKABLE void Back();
    /// Saves this episode as read, and opens the one that follows.
    Q_INVOKABLE void OpenNextEpisode();
    Q_INVOKABLE void ShowNavigationBar() {}

    DocumentMap storyData;
    DocumentMap episodeData;
    QList<Paragraph> paragraphs;
    double previousProgress = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ReadStory(double savedProgress);
    void ReadEpisode(const DocumentMap& story);
    void BuildPage(const MaybeDocument& episode);
    void HideLoading();
    void ShowPage();
    /// Saves what was read, without reporting it.
    void WriteProgress(const Notice& onSaved = {});
    void TakeReadingPosition() const;
    Notice FailureNotice();

    std::optional<ProgressSaver> m_saver;
    bool progressSaved = false; ///< The save at the end of the page has been made.
    bool m_isReading = false;   ///< From the page's showing until the reader leaves.
    double m_openedAt = 0;      ///< On the clock.
};

} // namespace Zintu
