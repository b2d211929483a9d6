/*
 * Fills a genre item and picks the story its next user gets. The genre's document is handed over
 * or fetched by id, and Show draws either. GetStory takes the user count from the document handed
 * over, fetches the stories and lets PickStoryIndex choose.
 */
#include "discovery/genres/CategoryItem.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"

#include <bit>

namespace Zintu {

int PickStoryIndex(qint64 users, qsizetype storyCount)
{
    // Modulo 2^n only the lowest n bits count, so no power need be computed.
    const quint64 turn = quint64(users) + 1;
    // Users 0 to 3 give turns 1 to 4 with lowest bits 0, 1, 0, 2; with two stories, bit 2 is out
    // of range and yields the first story.
    const int lowestBit = std::countr_zero(turn);
    return turn != 0 && lowestBit < storyCount ? lowestBit : 0;
}

void CategoryItem::SetData(const DocumentMap& data)
{
    DropAnswers();
    categoryData = data;
    id = Fields::Id(data);
    Show(data);
}

void CategoryItem::SetData(const QString& categoryID)
{
    DropAnswers();
    id = categoryID;
    FirestoreManager::GetCategory(id, Tie([this](const DocumentMap& genre) { Show(genre); }));
}

void CategoryItem::GetStory(Reply<MaybeDocument> callback, Notice onFailure) const
{
    const auto users = categoryData.contains(Config::User_Ref) ? Fields::Int64(categoryData, Config::User_Ref) : 0;
    auto pick = [users, genre = id, callback = std::move(callback), onFailure](const DocumentList& stories) {
        if (stories.isEmpty())
            return callback(std::nullopt);
        // This tests that a count was read, not that it is above zero: a missing field is 0, a
        // non-integer goes to onFailure.
        if (users)
            return callback(stories[PickStoryIndex(*users, stories.size())]);
        qWarning() << "The count of users of the genre" << genre << "is no integer.";
        onFailure();
    };
    FirestoreManager::GetDocumentsList(Paths::Below(Paths::Category(id), Config::Stories_Ref), std::move(pick),
                                       std::move(onFailure));
}

void CategoryItem::Toggle()
{
    isOn = !isOn;
    emit toggled();
}

void CategoryItem::Show(const DocumentMap& genre)
{
    const QString name = Fields::TextOrEmpty(genre, Config::Name);
    nameText = name;
    categoryImage = name.isEmpty() ? QString() : Config::Story_Categories + '/' + name + ".png";
    bestStoryID = Fields::TextOrEmpty(genre, Config::BestStory);
}

bool CategoryItem::ShowUnlessOff(const QString& flag)
{
    const QVariant value = categoryData.value(flag);
    // Only a stored false hides the item; a missing flag or one of another type leaves it shown.
    const bool isActive = value.typeId() != QMetaType::Bool || value.toBool();
    setVisible(isActive);
    return isActive;
}

} // namespace Zintu
