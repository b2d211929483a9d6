/*
 * Checks how a new user gets from a genre to a first story. The choice among a genre's stories is
 * tested as plain arithmetic, and the rest through the menu scene: what is written on a pick, what
 * happens with no genre or a single one, and how a pick that fails ends. Genres are put before
 * OpenPicker, since the scene reads them as it opens.
 */
#include "discovery/DiscoveryTest.h"

namespace Zintu::Test {

namespace {

class GenrePickerTest : public DiscoveryTest {
protected:
    void PutGenre(const QString& id, DocumentMap fields = {})
    {
        // This insert overwrites, so a name or index passed in `fields` would be lost.
        fields.insert({{"name", id}, {"index", 1}});
        Put("story_categories/" + id, fields);
    }

    void OpenPicker()
    {
        // The user's document goes in without categories, which is what brings up the picker.
        Put(Me());
        phone->Open("MenuScene");
    }
};

} // namespace

TEST(StoryPick, SpreadsNewUsersOverAnyNumberOfStories)
{
    // The index is the number of one bits at the low end of `users`, or 0 if there is no such
    // story. So 7, binary 111, gives 3 among 31 stories but 0 among 3, and 2, binary 10, gives 0.
    // Half of all users get the first story, a quarter the second. A count of -1 gives 0.
    const struct {
        qint64 users;
        int stories;
        int index;
    } cases[] = {{0, 3, 0}, {1, 3, 1},  {2, 3, 0},  {3, 3, 2},   {6, 3, 0},   {7, 3, 0},
                 {5, 1, 0}, {7, 31, 3}, {7, 32, 3}, {7, 500, 3}, {-1, 99, 0}, {(qint64(1) << 40) - 1, 64, 40}};
    for (const auto& [users, stories, index] : cases)
        EXPECT_EQ(PickStoryIndex(users, stories), index) << users << " users, " << stories << " stories";
}

TEST_F(GenrePickerTest, APickOpensAStoryOfTheGenreAndIsRecorded)
{
    // One user so far means index 1, the second story, which is b. Its own count starts from
    // nothing and becomes 1, while the genre's goes from 1 to 2.
    PutGenre("crime", {{"users", 1}});
    // The text "false" does not hide a genre; the boolean does.
    PutGenre("love", {{"active_in_genres", "false"}});
    PutGenre("hidden", {{"active_in_genres", false}});
    Put("story_categories/crime/stories/a", {{"index", 1}});
    Put("story_categories/crime/stories/b", {{"index", 2}});
    PutStory("b");
    OpenPicker();
    EXPECT_TRUE(phone->Shows("love"));
    EXPECT_FALSE(phone->Shows("hidden"));

    phone->Tap("crime");
    EXPECT_EQ(ReaderPosition(), "b/s1/e1 0 0");
    EXPECT_TRUE(AppState::newuser);
    EXPECT_EQ(Read(Me())["categories"], "crime");
    EXPECT_EQ(Read("story_categories/crime")["users"], 2);
    EXPECT_EQ(Read("story_categories/crime/stories/b")["users"], 1);
    EXPECT_TRUE(Exists("story_categories/crime/subscribers/" + Config::UserID));
}

TEST_F(GenrePickerTest, WithNoGenreItGoesHomeAndWithOneItPicksByItself)
{
    OpenPicker();
    EXPECT_TRUE(phone->Find<HomeExploreMenu>()->isVisible());
    // The default tells a field that was recorded from one that is missing.
    EXPECT_EQ(Read(Me()).value("categories", "none"), "");

    PutGenre("crime", {{"best_story", "a"}});
    PutStory("a");
    OpenPicker();
    EXPECT_EQ(ReaderPosition(), "a/s1/e1 0 0");
    EXPECT_EQ(Recorded("analytics", "sub_genre_picker").size(), 2);
    EXPECT_FALSE(Read("story_categories/crime").contains("users")) << "A best story is not counted.";
}

TEST_F(GenrePickerTest, APickThatLeadsNowhereEndsWithAnAlertAndAUsablePicker)
{
    PutGenre("empty", {{"best_story", "missing"}});
    // A count that is not a number ends the pick with the same alert as a failed query.
    PutGenre("broken", {{"users", "many"}});
    Put("story_categories/broken/stories/a", {{"index", 1}});
    PutGenre("unreachable");
    faults.Fail(Op::Query, "story_categories/unreachable/stories");
    OpenPicker();

    const QStringList missing{"Failed: Missing episode data"};
    for (const auto& [genre, alerts] :
         {std::pair{"empty", missing}, {"broken", connectionError}, {"unreachable", connectionError}}) {
        phone->Tap(genre);
        EXPECT_EQ(Alerts(), alerts) << genre;
        phone->Tap("OK");
        // Without this, the next genre's alerts would be compared together with these.
        dialogsShown.clear();
    }
    phone->Tap("Next");
    EXPECT_TRUE(phone->Find<HomeExploreMenu>()->isVisible());
}

} // namespace Zintu::Test
