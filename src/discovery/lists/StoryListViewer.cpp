/*
 * Fills a container with cards for story ids and keeps them filtered, counted and in order.
 * `storyItems` holds the order, and `PlaceCards` carries it over to the stacking of the items. The
 * cards report back by signals: an arriving story is filtered again and books a sort for the next
 * frame, and a withheld one loses its card. `SetData` begins with `Clean`, which leaves the filter
 * alone, so a filter outlives a refill.
 */
#include "discovery/lists/StoryListViewer.h"

#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "core/scrolling/StackLayout.h"
#include "data/LateAnswers.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "platform/runtime/Markup.h"

namespace Zintu {

void StoryListViewer::OnCreate()
{
    LateAnswers::Follow(*this, [this] {
        for (StoryItem* card : std::as_const(storyItems))
            card->ReadAgain();
    });
}

void StoryListViewer::SetData(const DocumentMap& data, bool isStack)
{
    if (const auto name = Fields::Text(data, Config::Name))
        titleText = Markup::Escape(*name);
    // A document without the list gives an empty one, so the viewer still counts as filled, with
    // no cards.
    QStringList stories = Fields::StringList(data, Config::Stories_Ref).value_or(QStringList());
    if (isStack)
        std::ranges::reverse(stories);
    SetData(stories);
}

void StoryListViewer::SetData(const QStringList& storiesList)
{
    Clean();
    // A story has one card; a damaged list may name one thousands of times.
    QStringList stories = storiesList;
    stories.removeDuplicates();
    for (const QString& storyID : std::as_const(stories))
        AddCard(storyID);
    count = int(storyItems.size());
    if (isPersonalized) {
        // The list may be filled many times; a unique connection keeps one change of the weights
        // from calling the slot once per filling.
        connect(AppManager::Instance(), &AppManager::categoriesWeightChanged, this, &StoryListViewer::RequestSort,
                Qt::UniqueConnection);
        RequestSort();
    }
    // The sort waits for the next frame, so until then the cards stand in the given order.
    PlaceCards();
    isFilled = true;
}

void StoryListViewer::LoadWithDelay(const DocumentMap& data, bool isStack, double time)
{
    // The lambda keeps its own copy of the document. It is booked under the name that `Clean`
    // cancels, so filling or emptying the list in the meantime drops it.
    Invoke("SetData", time, [=, this] { SetData(data, isStack); });
}

void StoryListViewer::Clean()
{
    CancelInvoke("SetData");
    DestroyAll(storyItems);
    m_shownCards.clear();
    count = 0;
    shownCount = 0;
    isFilled = false;
}

void StoryListViewer::AddCard(const QString& storyID)
{
    auto* card = Instantiate<StoryItem>(storyItemPrefab, parentContent);
    storyItems.append(card);
    // The signals are connected before `SetData`, so a card that answers during that call is heard
    // too.
    connect(card, &StoryItem::withheld, this, [=, this] { RemoveCard(card); });
    connect(card, &StoryItem::loaded, this, [=, this] {
        ApplyFilter(card);
        // A story without a date asks for no date sort, and `|=` keeps what an earlier card of the
        // same frame has asked for.
        m_isDateSortDue |= orderByUpdateDate && card->updatedDate != 0;
        RequestSort();
    });
    connect(card, &StoryItem::fillChanged, this, &StoryListViewer::RequestSort);
    card->SetData(storyID);
    ApplyFilter(card);
}

void StoryListViewer::RemoveCard(StoryItem* card)
{
    storyItems.removeOne(card);
    count = int(storyItems.size());
    // The set holds plain pointers, so the card must leave it before it is destroyed.
    m_shownCards.remove(card);
    shownCount = int(m_shownCards.size());
    Destroy(card);
    PlaceCards();
    RequestSort();
}

StoryItem* StoryListViewer::CardOf(const QString& storyID) const
{
    const auto card = std::ranges::find(storyItems, storyID, &StoryItem::read_StoryID);
    return card != storyItems.end() ? *card : nullptr;
}

void StoryListViewer::SetFilter(Filter filter)
{
    m_filter = std::move(filter);
    for (StoryItem* card : std::as_const(storyItems))
        ApplyFilter(card);
}

void StoryListViewer::ApplyFilter(StoryItem* card)
{
    const bool passes = !m_filter || m_filter(*card);
    card->setVisible(passes);
    if (passes)
        m_shownCards.insert(card);
    else
        m_shownCards.remove(card);
    // Taken from a set, so filtering the same card twice doesn't count it twice.
    shownCount = int(m_shownCards.size());
}

void StoryListViewer::RequestSort()
{
    // Not `OnFrame`, since a hidden list should be in order by the time it is shown.
    if (!m_nextSort && (m_isDateSortDue || isPersonalized))
        m_nextSort = Clock::Current().OnNextFrame([this](double) { SortAsDue(); });
}

void StoryListViewer::SortAsDue()
{
    // Cleared first, so a request made during the sorting books another frame and is not
    // swallowed.
    m_nextSort.reset();
    if (std::exchange(m_isDateSortDue, false))
        SortBuyUpdatedDate();
    // Comes after the date sort. Both sorts are stable, so stories of equal weight keep the order
    // they had, for instance by date.
    if (isPersonalized)
        SortByPersonalize();
}

void StoryListViewer::SortBuyUpdatedDate()
{
    std::ranges::stable_sort(storyItems, std::greater(), &StoryItem::updatedDate);
    PlaceCards();
}

void StoryListViewer::SortByPersonalize()
{
    std::ranges::for_each(storyItems, &StoryItem::CalculateeWeight);
    // Reversed, the best suited card comes last and is painted on top. Only the other order, best
    // first, is published as the featured stories.
    if (isReversedList) {
        std::ranges::stable_sort(storyItems, std::less(), &StoryItem::weight);
    } else {
        std::ranges::stable_sort(storyItems, std::greater(), &StoryItem::weight);
        AppManager::Instance()->featuredStoriesArray = ToStoryIDArray();
    }
    PlaceCards();
}

void StoryListViewer::PlaceCards()
{
    // Restacking an item costs as much as the list is long, so only those that are out of place move.
    QList<QQuickItem*> placed = parentContent->childItems();
    // Before each step, the first `index` children are already right. For cards A, B, C and
    // children C, A, B: A goes before C, giving A, C, B, then B goes before C, and the third step
    // finds C in place. `placed` repeats each move, so the children needn't be read again.
    for (int index = 0; index < storyItems.size(); ++index) {
        StoryItem* card = storyItems[index];
        card->siblingIndex = index;
        if (placed[index] == card)
            continue;
        card->stackBefore(placed[index]);
        placed.move(placed.indexOf(card, index), index);
    }
    parentContent->polish();
    emit arranged();
}

// Changes the stacking alone, not `storyItems` or `siblingIndex`, so the next `PlaceCards` undoes
// it.
void StoryListViewer::MakeItToTop(const QString& id)
{
    const QList<QQuickItem*> children = parentContent->childItems();
    if (children.isEmpty())
        return;
    // A card moved to the top is the new top, so the children are listed once and not for every card.
    QQuickItem* top = children.constLast();
    for (StoryItem* card : std::as_const(storyItems)) {
        if (card->StoryID.value() != id)
            continue;
        if (card != top)
            card->stackAfter(top);
        top = card;
    }
    parentContent->polish();
}

QStringList StoryListViewer::ToStoryIDArray() const
{
    QStringList ids;
    std::ranges::transform(storyItems, std::back_inserter(ids), &StoryItem::read_StoryID);
    return ids;
}

bool StoryListViewer::SelectStory(const QString& id)
{
    StoryItem* card = CardOf(id);
    if (!card)
        return false;
    card->OnSelectStory();
    if (StoryCoverMenu* page = StoryCoverMenu::Current())
        page->ShowReviews();
    return true;
}

int StoryListViewer::GetIndexOfCurrentStory() const
{
    const StoryCoverMenu* page = StoryCoverMenu::Current();
    const StoryItem* card = page ? CardOf(page->ID) : nullptr;
    // The last child lies on top. Of 5 cards, index 4 gives 0 and index 1 gives 3; with no page or
    // no card for it, the answer is 0, the top.
    return card ? count - 1 - card->siblingIndex : 0;
}

void StoryListViewer::ResetLayout()
{
    if (auto* stack = qobject_cast<StackLayout*>(parentContent); stack && isPersonalized)
        stack->ResetLayout(GetIndexOfCurrentStory());
}

void StoryListViewer::UpdateNewEpisodesNotification(const QString& storyID, int viewed)
{
    for (StoryItem* card : std::as_const(storyItems)) {
        if (card->StoryID.value() == storyID)
            card->viewedEpisodes = viewed;
    }
}

} // namespace Zintu
