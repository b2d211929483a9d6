#pragma once

#include "discovery/cover/SeasonItem.h"

Q_MOC_INCLUDE("discovery/cover/StoryCoverMenu.h")

namespace Zintu {

class StoryCoverMenu;

/// The season picker of the cover page.
class SeasonsMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SeasonsMenuBase)
    SHOWN(QString, storyNameText)
    WIRED(QQmlComponent, seasonItemPrefab)
    WIRED(QQuickItem, contentParent)
    WIRED(Zintu::StoryCoverMenu, storyCoverMenu)

public:
    /// Keeps the rows, and the season chosen, of a picker that lists the story already.
    void SetSeasons(const QString& storyID, const DocumentList& list);
    void Clean();
    /// Hides the picker, and has the page list the selected season.
    Q_INVOKABLE void Close();

protected:
    void OnEnable() override;

private:
    SeasonItem* AddRow();
    void OnSeasonSelected(SeasonItem* selectedSeason);
    void OnEpisodesAnswered(const SeasonItem* seasonItem);
    void SetTotalEpisodes();
    void SetEpisodesData(const SeasonItem* seasonItem);

    QList<SeasonItem*> seasonItems;
    SeasonItem* selectedSeasonItem = nullptr;
};

} // namespace Zintu
