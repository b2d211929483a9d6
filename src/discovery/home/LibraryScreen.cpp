/*
 * Keeps a single filter on the story list: applying genres empties the search text, and a new
 * search text clears the genre toggles. With no genre or an empty text, the list shows everything
 * and `filtered` is not raised.
 */
#include "discovery/home/LibraryScreen.h"

namespace Zintu {

void LibraryScreen::OnCategoryFilterApply()
{
    searchInput = QString();
    const QStringList genres = categoryMenu->ToggledGenres();
    if (genres.isEmpty())
        return storyList->SetFilter({});
    storyList->SetFilter([genres](const StoryItem& card) {
        return std::ranges::any_of(genres, [&card](const QString& genre) { return card.HasCategory(genre); });
    });
    emit filtered();
}

void LibraryScreen::OnSearchValueChange(const QString& text)
{
    searchInput = text;
    categoryMenu->ClearToggles();
    if (text.isEmpty())
        return storyList->SetFilter({});
    storyList->SetFilter([text](const StoryItem& card) { return card.IsNameHasString(text); });
    emit filtered();
}

void LibraryScreen::OnEnable()
{
    if (!searchInput.value().isEmpty())
        OnSearchValueChange({});
}

} // namespace Zintu
