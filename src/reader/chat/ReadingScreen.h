#pragma once

#include "data/progress/ProgressSaver.h"
#include "reader/EpisodeLoadingScreen.h"
#include "reader/OpenEpisode.h"
#include "reader/chat/blocks/BlockColumn.h"
#include "reader/chat/blocks/TextSceneHandler.h"
#include "reader/chat/input/InputHandler.h"
#include "reader/chat/media/BlockMedia.h"
#include "reader/chat/reactions/BlockActions.h"
#include "reader/chat/script/EpisodeLoader.h"

namespace Zintu {

/// The chat reader's hub: it opens the episode, keeps the reader's place in it, and saves that place.
class ReadingScreen : public Zintu::SceneComponent, public OpenEpisode {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReadingScreenBase)
    SHOWN(QString, storyNameText)
    SHOWN(QString, episodeNameText)
    SHOWN(qreal, progressImages)
    SHOWN(bool, hasNextEpisode) // Set by whoever offers the next episode.
    WIRED(Zintu::ScriptReader, scriptReader)
    WIRED(Zintu::BlockColumn, parentContainer)
    WIRED(Zintu::BlockMedia, media)
    WIRED(Zintu::TextSceneHandler, textSceneHandler)
    WIRED(Zintu::InputHandler, inputHandler)
    WIRED(Zintu::BlockActions, blockActions)
    WIRED(Zintu::StoryItem, storyItem) // Never shown: it opens the about page.
    WIRED(Zintu::EpisodeLoadingScreen, episodeLoadingScreen)

public:
    /// The chat reader of the open scene, if it has one.
    static ReadingScreen* Instance();

    /// Opens the episode at the app's reading position.
    void AwakeNow();

    Q_INVOKABLE void MoveNext(bool InputFromUser);
    Q_INVOKABLE void MoveBack();

    Q_INVOKABLE void ShowBlockActions(Zintu::BlockViewer* view);
    /// Points the app's reading position at this episode again: a card on the about page may have moved it.
    Q_INVOKABLE void ReclaimPosition();

    /// Saves what was read past the opening point, and reports the reading in any case.
    void SaveProgress(const Notice& onSaved = {});
    /// Saves, and leaves for the menu.
    Q_INVOKABLE void Back();

    DocumentMap storyData;
    int currentEpisodeIndex = 0;
    int c = 0;      ///< How many blocks are revealed.
    int scene = -1; ///< The current screen.

signals:
    /// `AwakeNow` has taken over the reading position.
    void opened();
    /// The reader has stepped past the last block. Nothing is saved yet.
    void episodeEnded();
    /// In place of `episodeEnded` when the next episode plays automatically, once this one is saved.
    void nextEpisodeDue();

protected:
    void OnDisable() override;

private:
    // ReadingScreenStart.cpp
    void StartNow();
    void OnEpisodeDetail(const MaybeDocument& episode);
    void DataLoaded();
    void PositionWhenReady();
    Routine MoveToCurrentPosition(int count, bool isShowBlockComments);

    // ReadingScreenLoop.cpp
    void CountNext();
    void UpdateAssets(int i);
    /// Takes a screen reader to what block `view` brought, so that it is heard at once, and a press there goes on.
    void Tell(BlockViewer& view) const;
    void EndEpisode();

    void Halt();
    /// Saves what was read, without reporting it.
    void WriteProgress(const Notice& onSaved = {});
    double Fraction() const; ///< Of the episode that is revealed.

    std::optional<EpisodeLoader> m_loader;
    std::optional<ProgressSaver> m_saver;
    QString m_linkedBlockID;
    bool m_hasPassedGate = false;
    bool m_hasContent = false;
    bool m_hasEnded = false;
    int m_blockIndex = 0; ///< The opening point.
    int m_countAtLastSave = 0;
    double m_progressAtOpening = 0;
    double m_openedAt = 0; ///< On the clock.
};

} // namespace Zintu
