/*
 * Fetches the genres, builds an item for each and turns a pick into an opened story. Refresh and
 * CatchUp lead to OnLoaded, which replaces the items and then runs the onboarding choice or
 * uncovers the bar. SelectedCategory asks the item for a story, which OpenStory loads while
 * recording the user's genre. A failed refresh or pick ends in OnFailure.
 */
#include "discovery/genres/CategoryMenu.h"

#include "analytics/EventsManager.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"
#include "data/Paths.h"
#include "platform/runtime/Items.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

// The pick is counted on the genre and on its story. Increment adds on the server, so simultaneous
// picks don't overwrite each other.
void CountPick(const QString& categoryID, const QString& storyID)
{
    const DocumentMap oneMore{{Config::User_Ref, FieldValue::Increment(1)}};
    const QString genre = Paths::Category(categoryID);
    FirestoreManager::UpdateDocument(oneMore, genre);
    FirestoreManager::UpdateDocument(oneMore, Paths::Child(Paths::Below(genre, Config::Stories_Ref), storyID));
}

} // namespace

void CategoryMenu::OnStart()
{
    Refresh();
    // The picker decides where a new reader goes as its genres arrive, and is not drawn again under them.
    if (!isMain)
        LateAnswers::Follow(*this, [this] { CatchUp(); });
}

void CategoryMenu::CatchUp()
{
    // An unchanged list is skipped, since OnLoaded would rebuild the items and lose their toggles.
    FirestoreManager::GetCategoriesList(Tie([this](const DocumentList& list) {
        if (list != m_genres)
            OnLoaded(list);
    }));
}

void CategoryMenu::Refresh()
{
    // The items stay until their successors arrive, so that a failed refresh takes nothing away.
    DropAnswers();
    FirestoreManager::GetCategoriesList(Tie([this](const DocumentList& list) { OnLoaded(list); }),
                                        Tie([this] { OnFailure(); }));
}

void CategoryMenu::SelectedCategory(const CategoryItem* categoryItem)
{
    AppState::newuser = true;
    ShowLoading(true);

    // The ids are copied because a reload may destroy the item while its story is being fetched. A
    // genre without stories opens its best story, and nothing is counted then.
    const auto open = [this, genre = categoryItem->id, best = categoryItem->bestStoryID](const MaybeDocument& story) {
        OpenStory(genre, story ? Fields::Id(story) : best);
        if (story)
            CountPick(genre, Fields::Id(story));
    };
    categoryItem->GetStory(Tie(open), Tie([this] { OnFailure(); }));
    EventsManager::SubGenrePickEvent(true, categoryItem->id, categoryItem->bestStoryID);
}

void CategoryMenu::Skip()
{
    setVisible(false);
    emit homeRequested();
}

QStringList CategoryMenu::ToggledGenres() const
{
    QStringList genres;
    for (const CategoryItem* item : categoryItems) {
        if (item->isOn)
            genres.append(item->id);
    }
    return genres;
}

void CategoryMenu::ClearToggles()
{
    for (CategoryItem* item : std::as_const(categoryItems))
        item->isOn = false;
}

void CategoryMenu::OnLoaded(const DocumentList& list)
{
    m_genres = list;
    // Read before the items go: their successors start switched off, and listeners hear of that at
    // the end, when the new items are in place.
    const bool hadToggles = !ToggledGenres().isEmpty();
    DestroyAll(categoryItems);
    for (const DocumentMap& genre : list) {
        auto* item = categoryItems.emplace_back(Instantiate<CategoryItem>(categoryItemPrefab, parentContent));
        item->SetData(genre);
        connect(item, &CategoryItem::selected, this, [=, this] { SelectedCategory(item); });
        connect(item, &CategoryItem::toggled, this, &CategoryMenu::togglesChanged);
    }
    EnableOk();

    if (isMain)
        CheckOnboarding();
    else
        ShowLoading(false);
    // The check also shows or hides each item, so all must be visited; a search that stops at the
    // first hit would leave the rest unset.
    if (isExploreScreen)
        hasGenres = std::ranges::count_if(categoryItems, &CategoryItem::CheckActiveStatusInHomeExplore) > 0;
    if (hadToggles)
        emit togglesChanged();
}

// With one active genre the reader goes straight to its story, with none to the home screen; with
// more, the picker waits for a choice.
void CategoryMenu::CheckOnboarding()
{
    QList<CategoryItem*> active;
    std::ranges::copy_if(categoryItems, std::back_inserter(active), &CategoryItem::CheckActiveStatus);

    if (loadingScreen->isVisible())
        return; // A link is being opened.
    if (active.size() == 1) {
        EventsManager::SubGenrePickEvent(true, active.first()->id, active.first()->bestStoryID);
        SelectedCategory(active.first());
    } else if (active.isEmpty()) {
        AppState::newuser = true;
        FirestoreManager::UpdateUserCategory(Config::UserID, "");
        Skip();
    }
}

void CategoryMenu::OpenStory(const QString& categoryID, const QString& storyID)
{
    deepLinkStory->LoadData(storyID);
    FirestoreManager::UpdateUserCategory(Config::UserID, categoryID);
    FirestoreManager::SubscribeToPath(Config::UserID, Paths::Below(Paths::Category(categoryID), Config::Subscribers));
}

void CategoryMenu::OnFailure()
{
    ShowLoading(false);
    EnableOk();
    // A failed reload doesn't hide a bar that still has items.
    hasGenres = hasGenres && !categoryItems.isEmpty();
    if (isMain)
        Alert("Error", "Check internet connection");
}

void CategoryMenu::EnableOk()
{
    okButtonText = "Next";
    isOkEnabled = true;
}

void CategoryMenu::ShowLoading(bool isShown)
{
    if (loadingScreen)
        loadingScreen->setVisible(isShown);
}

} // namespace Zintu
