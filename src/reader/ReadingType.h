#pragma once

#include "platform/runtime/SceneComponent.h"
#include "reader/EpisodeLoadingScreen.h"
#include "reader/chat/ReadingScreen.h"
#include "reader/ebook/EbookReader.h"

namespace Zintu {

/// The entry of the reading scene: it reads the story, and starts the reader for that kind of story.
class ReadingType : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::ReadingScreen, readingScreen)
    WIRED(Zintu::EbookReader, ebook)
    WIRED(Zintu::EpisodeLoadingScreen, loadingScreen)

public:
    /// Leaves from the loading cover, through the reader if one has started.
    Q_INVOKABLE void Back();

protected:
    void OnCreate() override { loadingScreen->setVisible(true); }
    void OnStart() override;

private:
    void ReadStory();
    void Open(const MaybeDocument& story);
};

} // namespace Zintu
