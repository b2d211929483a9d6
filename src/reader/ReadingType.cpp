/*
 * Opens the scene in steps that each wait for the one before: restore the user, read the story's
 * document, then start the e-book or the chat reader with it. `Back` can cut in at any step.
 */
#include "reader/ReadingType.h"

#include "community/users/UserState.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "reader/Leaving.h"

namespace Zintu {

void ReadingType::OnStart()
{
    // A link leads here past the menu, and the age gate must know the user all the same.
    UserState::Restore(Tie([this] { ReadStory(); }));
}

void ReadingType::ReadStory()
{
    FirestoreManager::GetDocument(Paths::Story(AppState::currentStoryID),
                                  Tie([this](const MaybeDocument& story) { Open(story); }),
                                  Tie([this] { loadingScreen->Fail(EpisodeLoadingScreen::NoConnection); }));
}

void ReadingType::Open(const MaybeDocument& story)
{
    if (!story)
        return loadingScreen->Fail(EpisodeLoadingScreen::NoEpisode, "Failed");
    if (Fields::Bool(story, Config::IsEbook).value_or(false)) {
        ebook->storyData = *story;
        return ebook->setVisible(true);
    }

    // `AwakeNow` takes the title from `storyData`, so that is set first.
    readingScreen->storyData = *story;
    readingScreen->setVisible(true);
    readingScreen->AwakeNow();
}

void ReadingType::Back()
{
    // Otherwise a story that arrives late could still open a reader.
    DropAnswers();
    if (readingScreen->IsActive())
        return readingScreen->Back();
    if (ebook->IsActive())
        return ebook->Back();
    // There is no progress to save, but the callback must still be called: online, leaving waits
    // for it.
    LeaveForMenu([](const Notice& onSaved) { Notify(onSaved); });
}

} // namespace Zintu
