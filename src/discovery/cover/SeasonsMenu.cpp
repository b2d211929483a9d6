/*
 * Keeps one row per season, tracks the chosen one, and feeds the cover page with its episodes and
 * the total count. Choosing a row only marks it and names it on the page; its episodes are drawn
 * when the picker closes or when that row's own read answers. The rows load independently, so the
 * total grows as they answer.
 */
#include "discovery/cover/SeasonsMenu.h"

#include "config/AppState.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "platform/runtime/Items.h"

namespace Zintu {

void SeasonsMenu::SetSeasons(const QString& storyID, const DocumentList& list)
{
    // The rows are kept where they stand, and the season chosen stays chosen while the story has it.
    const QString chosenID = selectedSeasonItem ? selectedSeasonItem->SeasonID : QString();
    // The chosen row may be among those destroyed here, which is why its id was copied first.
    while (seasonItems.size() > list.size())
        Destroy(seasonItems.takeLast());
    for (qsizetype index = 0; index < list.size(); ++index) {
        if (index == seasonItems.size())
            seasonItems.append(AddRow());
        seasonItems[index]->SetData(storyID, list[index]);
    }
    // Without seasons no row will ever answer, so the page is told directly that the total is 0
    // and the list is empty.
    if (seasonItems.isEmpty()) {
        selectedSeasonItem = nullptr;
        SetTotalEpisodes();
        return storyCoverMenu->InitEpisodes(storyID, {}, {});
    }
    // Before any row has its episodes the total would be 0, and the tab would claim that there are
    // none.
    if (std::ranges::any_of(seasonItems, [](const SeasonItem* row) { return row->episodeList.has_value(); }))
        SetTotalEpisodes();
    const auto chosen = std::ranges::find(seasonItems, chosenID, &SeasonItem::SeasonID);
    (chosen != seasonItems.end() && !chosenID.isEmpty() ? *chosen : seasonItems.first())->SetSelected();
}

SeasonItem* SeasonsMenu::AddRow()
{
    auto* row = Instantiate<SeasonItem>(seasonItemPrefab, contentParent);
    connect(row, &SeasonItem::selected, this, [=, this] { OnSeasonSelected(row); });
    connect(row, &SeasonItem::answered, this, [=, this] { OnEpisodesAnswered(row); });
    return row;
}

void SeasonsMenu::Clean()
{
    selectedSeasonItem = nullptr;
    DestroyAll(seasonItems);
}

// With no season selected, SetEpisodesData does nothing and the picker just hides.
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

// Any row's episodes change the total, but only the chosen row may change the list on the page.
void SeasonsMenu::OnEpisodesAnswered(const SeasonItem* seasonItem)
{
    if (seasonItem->episodeList)
        SetTotalEpisodes();
    if (seasonItem->isOn)
        SetEpisodesData(seasonItem);
}

void SeasonsMenu::SetTotalEpisodes()
{
    // Of the seasons whose episodes have arrived.
    qsizetype total = 0;
    // Seasons with 8 and 5 episodes and a third still loading give 13.
    for (const SeasonItem* row : std::as_const(seasonItems))
        total += row->episodeList ? row->episodeList->size() : 0;
    storyCoverMenu->SetTotalEpisodes(int(total));
}

void SeasonsMenu::SetEpisodesData(const SeasonItem* seasonItem)
{
    if (!seasonItem)
        return;
    // The list is tested before the failure, so a repeated read that fails keeps the episodes
    // already shown. With neither, the rows are cleared while the answer is awaited.
    if (seasonItem->episodeList)
        storyCoverMenu->InitEpisodes(seasonItem->StoryID, seasonItem->SeasonID, *seasonItem->episodeList);
    else if (seasonItem->hasFailed)
        storyCoverMenu->OnEpisodesUnavailable();
    else
        storyCoverMenu->episodeListViewer->Clean();
}

} // namespace Zintu
