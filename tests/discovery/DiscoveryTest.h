/*
 * Gives the discovery tests a catalogue written straight into the document store, and ways to open
 * the home page and see where the reader would start. The Put helpers have to run before the scene
 * or page that reads their documents is opened. Documents of the user go under Me(), which follows
 * the current user id.
 */
#pragma once

#include "config/AppState.h"
#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "discovery/home/HomeExploreMenu.h"
#include "support/AppTest.h"

namespace Zintu::Test {

/// A test with a small catalogue of its own making.
class DiscoveryTest : public AppTest {
protected:
    /// A story named as its id, with seasons "s1", "s2"… of so many episodes "e1", "e2"…
    void PutStory(const QString& id, DocumentMap fields = {}, const QList<int>& seasons = {1})
    {
        // A name given in `fields` wins; without one the id serves as the name.
        fields.insert("name", fields.value("name", id));
        Put("stories/" + id, fields);
        for (int season = 1; season <= seasons.size(); ++season) {
            const QString path = QString("stories/%1/seasons/s%2").arg(id).arg(season);
            Put(path, {{"index", season}, {"name", QString("Season %1").arg(season)}});
            for (int episode = 1; episode <= seasons[season - 1]; ++episode)
                Put(path + QString("/episodes/e%1").arg(episode),
                    {{"index", episode}, {"name", QString("%1 %2.%3").arg(id).arg(season).arg(episode)}});
        }
    }

    /// `episode` is "story/season/episode".
    void PutProgress(const QString& episode, double progress, int index = 0)
    {
        // All three parts must be there, as they are indexed without a check.
        const QStringList ids = episode.split('/');
        Put(Me() + QString("/stories/%1/seasons/%2/episodes/%3").arg(ids[0], ids[1], ids[2]),
            {{"progress", progress}, {"index", index}});
    }

    void PutList(const QString& section, const QStringList& stories)
    {
        Put("explore_screen/" + section, {{"stories", QVariant(stories).toList()}});
    }

    HomeExploreMenu* OpenHome()
    {
        // The categories field marks the genre as settled; without it the genre picker would come
        // first. The wait just outlasts the cover, which stays four seconds the first time.
        Put(Me(), {{"categories", ""}});
        phone->Open("MenuScene");
        phone->Wait(4.1);
        return phone->Find<HomeExploreMenu>();
    }

    /// Once the reader is asked for: "story/season/episode block progress". Else the name of the scene.
    QString ReaderPosition()
    {
        // AppState may still hold the position of an earlier reading, so it counts only while the
        // loading menu shows or the reader is open. A test that expects "MenuScene" thus says that
        // no episode was asked for.
        if (!SceneLoadingMenu::Current()->isVisible() && phone->SceneName() != "ReadingScene")
            return phone->SceneName();
        return QString("%1/%2/%3 %4 %5")
            .arg(AppState::currentStoryID, AppState::currentSeasonID, AppState::currentEpisodeID)
            .arg(AppState::blockIndex)
            .arg(AppState::progress);
    }

    static QString Me() { return "users/" + Config::UserID; }
    static DocumentMap InGenres(const QVariantList& genres) { return {{"categories", genres}}; }

    // Compared with the whole list of alerts, so it also demands that there was exactly one.
    static inline const QStringList connectionError{"Error: Check internet connection"};
};

} // namespace Zintu::Test
