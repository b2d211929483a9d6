/*
 * Builds a table of the catalogue's stories and episodes, counts users' progress into it and
 * appends it to a file as one line of JSON. The first reads fill `d` story by story; GetData then
 * walks one user's stories, seasons and progress records down to UpdateData, which raises the
 * counters of rows that exist already. So the rows have to be listed before a user is tallied, and
 * hasRows tells when they are.
 */
#include "data/tools/ExportData.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace Zintu {

namespace {

// Put together by hand, since a QJsonObject would sort the fields.

QByteArray ToJson(const QString& text)
{
    // The text is wrapped in an array, so that Qt does the quoting and escaping, and the two
    // brackets are cut off again: ["Dawn"] becomes "Dawn", with its quotes.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QByteArray ToJson(const ExportData::Episode& episode)
{
    return R"({"id":)" + ToJson(episode.id) + R"(,"name":)" + ToJson(episode.name) + R"(,"start":)" +
           QByteArray::number(episode.start) + R"(,"complete":)" + QByteArray::number(episode.complete) + '}';
}

// The template below calls ToJson on its rows, and would not find an overload of this unnamed
// namespace that is declared only after it.
QByteArray ToJson(const ExportData::Story& story);

template <typename Row>
QByteArray ToJson(const QList<Row>& rows)
{
    QByteArrayList elements;
    for (const Row& row : rows)
        elements.append(ToJson(row));
    return '[' + elements.join(',') + ']';
}

QByteArray ToJson(const ExportData::Story& story)
{
    return R"({"name":)" + ToJson(story.name) + R"(,"id":)" + ToJson(story.id) + R"(,"episodes":)" +
           ToJson(story.episodes) + '}';
}

} // namespace

void ExportData::OnStart()
{
    currentUserID = Config::UserID;
    if (path.value().isEmpty())
        path = Services::Current().device->DataFolder() + "/progress.txt";

    const auto addRows = [this](const DocumentList& stories) {
        // Set before any season is asked for, since each story that is fully listed counts it
        // down.
        m_storiesToList = int(stories.size());
        if (stories.isEmpty())
            statusText = "No stories yet";
        for (const DocumentMap& story : stories)
            AddStoryRow(story);
    };
    GetStories(Tie(addRows), AlertOnFailure());
}

void ExportData::GetStories(Reply<DocumentList> callback, Notice onFailure)
{
    FirestoreManager::GetDocumentsListTemp(Config::Stories_Ref, std::move(callback), std::move(onFailure));
}

void ExportData::AddStoryRow(const DocumentMap& story)
{
    // The row is remembered by its index, taken before the append: a reference could dangle once
    // later stories make the list grow.
    const auto addEpisodes = [this, row = d.stories.size()](const DocumentList& seasons) {
        AddEpisodeRows(row, seasons);
    };
    d.stories.append({Fields::TextOrEmpty(story, Config::Name), Fields::Id(story)});
    FirestoreManager::GetSeasonsOfStory(Fields::Id(story), Tie(addEpisodes), AlertOnFailure());
}

void ExportData::AddEpisodeRows(qsizetype row, const DocumentList& seasons)
{
    if (seasons.isEmpty()) {
        // No season is left for this story. With three stories the counter goes 2, 1, 0, and only
        // the last step sets hasRows.
        hasRows = --m_storiesToList == 0;
        if (hasRows)
            ShowTotals();
        return;
    }
    // One season after the other, so that the rows stand in reading order.
    const QString seasonID = Fields::Id(seasons.first());
    const auto add = [=, this](const DocumentList& episodes) {
        for (const DocumentMap& episode : episodes)
            d.stories[row].episodes.append({Fields::Id(episode), Fields::TextOrEmpty(episode, Config::Name), seasonID});
        // The seasons still to list go round again without the one just added, until the empty
        // list ends the chain.
        AddEpisodeRows(row, seasons.sliced(1));
    };
    FirestoreManager::GetEpisodesOfSeason(d.stories[row].id, seasonID, Tie(add), AlertOnFailure());
}

// Counts add up over calls, so tallying the same user twice counts that reading twice.
void ExportData::GetData(const QString& fromID)
{
    m_hasAlerted = false;
    const auto count = [this, fromID](const DocumentList& stories) {
        for (const DocumentMap& story : stories)
            CountStory(fromID, Fields::Id(story));
    };
    FirestoreManager::GetUserStories(fromID, Tie(count), AlertOnFailure());
}

void ExportData::CountStory(const QString& userID, const QString& storyID)
{
    const auto count = [=, this](const DocumentList& seasons) {
        for (const DocumentMap& season : seasons)
            CountSeason(userID, storyID, Fields::Id(season));
    };
    FirestoreManager::GetSeasonsOfStory(storyID, Tie(count), AlertOnFailure());
}

void ExportData::CountSeason(const QString& userID, const QString& storyID, const QString& seasonID)
{
    const auto count = [=, this](const DocumentList& records) {
        for (const DocumentMap& record : records) {
            // The record's id is matched against the episode's id; a record without a progress
            // text is passed over.
            if (const auto progress = Fields::Text(record, Config::Progress)) {
                UpdateData(storyID, Fields::Id(record), *progress, seasonID);
                qInfo() << "1";
            }
        }
    };
    FirestoreManager::GetUserEpisodes(userID, storyID, seasonID, Tie(count), AlertOnFailure());
}

// Text that is no number changes nothing. Otherwise "0.5" adds one start, and "1" adds one start
// and one completion.
void ExportData::UpdateData(const QString& storyID, const QString& episodeID, const QString& prog,
                            const QString& seasonID)
{
    bool isNumber = false;
    const float progress = prog.toFloat(&isNumber);
    if (!isNumber)
        return;
    for (Story& story : d.stories) {
        for (Episode& episode : story.episodes) {
            if (story.id != storyID || episode.id != episodeID || (!seasonID.isEmpty() && episode.seasonID != seasonID))
                continue;
            ++episode.start;
            episode.complete += progress == 1;
        }
    }
    ShowTotals();
}

void ExportData::SaveFile()
{
    const QByteArray line = R"({"stories":)" + ToJson(d.stories) + "}\n";
    QFile writer(path);
    // Writes are buffered, so an error may show only at the flush; without it "Saved" could appear
    // too early.
    if (!writer.open(QIODevice::Append | QIODevice::Text) || writer.write(line) < 0 || !writer.flush())
        return Alert("Error", writer.errorString());
    qInfo() << "Saved";
    statusText = "Saved";
}

void ExportData::ShowTotals()
{
    int started = 0;
    int finished = 0;
    for (const Story& story : std::as_const(d.stories)) {
        for (const Episode& episode : story.episodes) {
            started += episode.start;
            finished += episode.complete;
        }
    }
    statusText = QString("%1 started, %2 finished").arg(started).arg(finished);
}

// One lost connection can fail many reads: the exchange lets the first alert, and the later ones
// set only the status until GetData clears the flag.
Notice ExportData::AlertOnFailure()
{
    return Tie([this] {
        statusText = "The tally is incomplete.";
        if (!std::exchange(m_hasAlerted, true))
            Alert("Error", "Check internet connection");
    });
}

} // namespace Zintu
