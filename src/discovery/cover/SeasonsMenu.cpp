#include "discovery/cover/SeasonsMenu.h"

#include "config/AppState.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "platform/runtime/Items.h"

namespace Zintu {

void SeasonsMenu::SetSeasons(const QString& storyID, const DocumentList& list)
{
    Clean();
    for (const DocumentMap& season : list) {
        auto* row = Instantiate<SeasonItem>(seasonItemPrefab, contentParent);
        connect(row, &SeasonItem::selected, this, [=, this] { OnSeasonSelected(row); });
        connect(row, &SeasonItem::answered, this, [=, this] { OnEpisodesAnswered(row); });
        row->SetData(storyID, season);
        seasonItems.append(row);
    }
    if (!seasonItems.isEmpty())
        return seasonItems.first()->SetSelected();
    SetTotalEpisodes();
    storyCoverMenu->InitEpisodes(storyID, {}, {});
}

void SeasonsMenu::Clean()
{
    totalEpisode = 0;
    selectedSeasonItem = nullptr;
    DestroyAll(seasonItems);
}

void SeasonsMenu::Close()
{
    SetEpisodesData(selectedSeasonItem);
    setVisible(false);
}

void SeasonsMenu::OnEnable()
{
    storyNameText = AppState::currentStoryName;
}

void SeasonsMenu::OnSeasonSelected(SeasonItem* selectedSeason)
{
    selectedSeasonItem = selectedSeason;
    for (SeasonItem* row : std::as_const(seasonItems))
        row->isOn = row == selectedSeason;
    storyCoverMenu->OnSelectedSeason(selectedSeason);
}

void SeasonsMenu::OnEpisodesAnswered(const SeasonItem* seasonItem)
{
    if (seasonItem->episodeList) {
        totalEpisode += int(seasonItem->episodeList->size());
        SetTotalEpisodes();
    }
    if (seasonItem->isOn)
        SetEpisodesData(seasonItem);
}

void SeasonsMenu::SetTotalEpisodes()
{
    storyCoverMenu->SetTotalEpisodes(totalEpisode);
}

void SeasonsMenu::SetEpisodesData(const SeasonItem* seasonItem)
{
    if (!seasonItem)
        return;
    if (seasonItem->episodeList)
        storyCoverMenu->InitEpisodes(seasonItem->StoryID, seasonItem->SeasonID, *seasonItem->episodeList);
    else if (seasonItem->hasFailed)
        storyCoverMenu->OnEpisodesUnavailable();
    else
        storyCoverMenu->episodeListViewer->Clean();
}

} // namespace Zintu
