/*
 * Walks a story's seasons, then each season's episodes, then the user's records for them, and sums
 * these into one StoryProgress. The requests overlap, so a Walker counts those still open and
 * reports its state after each answer, whether a list or a failure. The last report comes when the
 * count returns to zero. Percent() and HandOff() then turn the state into a display figure and the
 * app's reading position.
 */
#include "data/progress/StoryProgress.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/progress/DevicePlace.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace Zintu {

namespace {

/// Fractions are summed as whole millionths, so that the order of the answers cannot change the sum.
constexpr qint64 Whole = 1'000'000;

/// One walk over a story. It lives for as long as one of its requests does.
class Walker : public std::enable_shared_from_this<Walker> {
public:
    Walker(const QString& userID, const QString& storyID, Reply<StoryProgress> report)
        : m_userID(userID), m_storyID(storyID), m_report(std::move(report))
    {
    }

    void ReadSeasons()
    {
        FirestoreManager::GetSeasonsOfStory(m_storyID, Expect([this](const DocumentList& seasons) {
                                                for (int position = 0; position < seasons.size(); ++position)
                                                    ReadEpisodes(position, Fields::Id(seasons[position]));
                                            }),
                                            OnFailure());
    }

private:
    void ReadEpisodes(int season, const QString& seasonID)
    {
        const auto count = [=, this](const DocumentList& episodes) {
            // An empty season adds nothing to the total and needs no request for records.
            if (episodes.isEmpty())
                return;
            // Counted before the user's records arrive, so these episodes weigh as unread until
            // then, and the fill may dip between reports.
            m_state.episodesCounted += int(episodes.size());
            // Offered without a record, an episode counts as unread, so this finds the story's
            // first episode even when it is finished.
            m_firstEpisode.CheckContinueIndex(season, 0, seasonID, Fields::Id(episodes.first()), std::nullopt);
            const auto add = [=, this](const DocumentList& records) { AddSeason(season, seasonID, episodes, records); };
            FirestoreManager::GetUserEpisodes(m_userID, m_storyID, seasonID, Expect(add), OnFailure());
        };
        FirestoreManager::GetEpisodesOfSeason(m_storyID, seasonID, Expect(count), OnFailure());
    }

    void AddSeason(int season, const QString& seasonID, const DocumentList& episodes, const DocumentList& records)
    {
        QHash<QString, MaybeDocument> recordsById;
        for (const DocumentMap& record : records)
            recordsById.insert(Fields::Id(record), record);

        for (int position = 0; position < episodes.size(); ++position) {
            const QString episodeID = Fields::Id(episodes[position]);
            // An episode without a record yields an empty one. Raise() then puts in any further
            // place kept on this device, so the fill can run ahead of the backend.
            const MaybeDocument record =
                DevicePlace::Raise(m_userID, m_storyID, seasonID, episodeID, recordsById.value(episodeID));
            const double progress = std::clamp(Fields::Number(record, Config::Progress).value_or(0), 0.0, 1.0);
            m_sum += qRound64(progress * Whole);
            m_state.completedEpisodes += progress == 1;
            m_state.resumePoint.CheckContinueIndex(season, position, seasonID, episodeID, record);
        }
    }

    // Each call counts one request, which must be answered once, here or through OnFailure(). The
    // captured pointer keeps the walker alive for the callbacks that hold only `this`.
    Reply<DocumentList> Expect(Reply<DocumentList> next)
    {
        ++m_waiting;
        return [self = shared_from_this(), next = std::move(next)](const DocumentList& list) {
            // Runs before Answered(), since it may start more requests. With two seasons the count
            // goes from 1 to 3 and then to 2; the other way round it would touch 0 and end the
            // walk early.
            next(list);
            self->Answered();
        };
    }

    Notice OnFailure()
    {
        return [self = shared_from_this()] {
            self->m_state.anyFailed = true;
            self->Answered();
        };
    }

    void Answered()
    {
        const int episodes = m_state.episodesCounted;
        // Episodes at 0.5 and 1 give 1,500,000 of 2,000,000, a fill of 0.75.
        m_state.fill = episodes > 0 ? double(m_sum) / double(episodes * Whole) : 0;
        m_state.allAnswersIn = --m_waiting == 0;
        m_state.isReadThrough =
            m_state.allAnswersIn && !m_state.anyFailed && episodes > 0 && m_state.completedEpisodes == episodes;
        if (m_state.isReadThrough) {
            // With every episode finished, no offer was taken as the resume point, so reading
            // starts over at the first.
            m_state.resumePoint = m_firstEpisode;
            m_state.resumePoint.progress = 1;
        }
        Notify(m_report, m_state);
    }

    const QString m_userID;
    const QString m_storyID;
    const Reply<StoryProgress> m_report;
    StoryProgress m_state;
    ResumePoint m_firstEpisode;
    qint64 m_sum = 0;
    int m_waiting = 0;
};

} // namespace

void StoryProgress::Walk(const QString& userID, const QString& storyID, Reply<StoryProgress> report)
{
    std::make_shared<Walker>(userID, storyID, std::move(report))->ReadSeasons();
}

int StoryProgress::Percent() const
{
    // Back to whole millionths before the division: 0.29 * 100 falls just below 29 as a double,
    // and cutting that off would show 28.
    return int(qRound64(fill * Whole) * 100 / Whole);
}

void StoryProgress::HandOff(const QString& storyID) const
{
    AppState::currentStoryID = storyID;
    AppState::currentSeasonID = resumePoint.firstUnreadSeasonID;
    AppState::currentEpisodeID = resumePoint.firstUnreadEpsiodeID;
    AppState::blockIndex = resumePoint.firstUnreadEpisodeBlockIndex;
    AppState::progress = resumePoint.progress;
    // The fill of the whole story, where the line above hands over the progress of one episode.
    AppState::storyProgress = fill;
}

} // namespace Zintu
