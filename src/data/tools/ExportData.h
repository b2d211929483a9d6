#pragma once

#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// A developer's tool that tallies how often each episode was started and finished, and saves that as JSON.
/// It starts with one row for each story and episode of the catalogue.
class ExportData : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, path)
    SHOWN(QString, currentUserID)
    SHOWN(QString, statusText, "Loading...")
    SHOWN(bool, hasRows)

public:
    struct Episode {
        QString id;
        QString name;
        QString seasonID; ///< Not saved. It tells apart the episodes of two seasons that share an id.
        int start = 0;
        int complete = 0;
    };
    struct Story {
        QString name;
        QString id;
        QList<Episode> episodes;
    };
    struct Data {
        QList<Story> stories;
    };

    /// Adds one user's reading to the tally.
    Q_INVOKABLE void GetData(const QString& fromID);
    /// Appends the tally to the file at `path`, as one line.
    Q_INVOKABLE void SaveFile();
    /// Counts one progress value in every row that matches; without a `seasonID`, in those of any season.
    void UpdateData(const QString& storyID, const QString& episodeID, const QString& prog,
                    const QString& seasonID = {});
    static void GetStories(Reply<DocumentList> callback, Notice onFailure = {});

    Data d;

protected:
    void OnStart() override;

private:
    void AddStoryRow(const DocumentMap& story);
    void AddEpisodeRows(qsizetype row, const DocumentList& seasons);
    void CountStory(const QString& userID, const QString& storyID);
    void CountSeason(const QString& userID, const QString& storyID, const QString& seasonID);
    void ShowTotals();
    Notice AlertOnFailure();

    int m_storiesToList = 0;
    bool m_hasAlerted = false;
};

} // namespace Zintu
