/*
 * Drives the event functions against the test device, then reads back what was recorded per
 * service and what was stored on the user documents. Each test starts from its own stored user or
 * connection state, fires events and compares the recorded names and values. Between them they pin
 * rounding, numbering, offline behaviour and referrals.
 */
#include "analytics/EventsManager.h"

#include "config/Config.h"
#include "support/DeviceTest.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;
using EventsManagerTest = DeviceTest;

TEST_F(EventsManagerTest, RoundsTheReadingTimeAndClampsTheFraction)
{
    for (const double seconds : {0.0, 15.9, 16.0, 25.0, 96.0})
        EventsManager::EpisodeSessionEvent("Story", "a", "Episode", "b", seconds);
    for (const double fraction : {1.3, -0.2})
        EventsManager::EpisodeTapsEvent("Story", "a", "Episode", "b", fraction);

    QList<double> values;
    for (const JournalEntry& entry : Recorded("analytics", "s_a"))
        values.append(entry.values["e_b"].toDouble());
    // The first five come from the seconds: 0 is raised to 10, 15.9 still gives 10 while 16 gives
    // 20, 25 gives 20 and 96 gives 100. The last two are the fractions, 1.3 cut to 1 and -0.2
    // raised to 0.
    EXPECT_THAT(values, ElementsAre(10, 10, 20, 20, 100, 1, 0));
}

TEST_F(EventsManagerTest, NumbersTheFirstNineEpisodesAndCountsThemAll)
{
    const QString user = "users/" + Config::UserID;
    Put(user);
    // Ten is one past the last numbered event, so the tenth completion must raise episodes_count
    // to 10 yet leave the numbered events at nine.
    for (int episode = 1; episode <= 10; ++episode) {
        EventsManager::EpisodeCompleteEvent("Story", "a", "Episode", QString::number(episode));
        Settle();
    }

    EXPECT_EQ(Read(user)["episodes_count"], 10);
    EXPECT_THAT(RecordedNames("appsflyer"), ElementsAre("first_episode", "third_episode"));
    EXPECT_EQ(RecordedNames("analytics").filter("_episode_complete").size(), 9);
    EXPECT_EQ(Recorded("analytics", "ninth_episode_complete").value(0).values, (QVariantMap{{"s_a", "e_9"}}));
}

TEST_F(EventsManagerTest, OfflineOnlyBrazeHearsAndInTheEditorItNeverDoes)
{
    SetOnline(false);
    EventsManager::EpisodeCompleteEvent("Story", "a", "Episode", "b");
    EventsManager::PageViewEvent("Story", "a");
    EventsManager::StartStoryProperity("Story", "a", "Noir", "g");
    EXPECT_THAT(RecordedNames("analytics"), IsEmpty());
    EXPECT_THAT(faults.Targets(), IsEmpty());
    EXPECT_EQ(Recorded("braze", "Story Start").value(0).values, (QVariantMap{{"StoryTitle", "a"}, {"Genre", "g"}}));

    RestartAs("editor", {"--platform", "editor"});
    EventsManager::changeUser("me");
    EventsManager::StartStoryProperity("Story", "a", "Noir", "g");
    EXPECT_THAT(RecordedNames("braze"), IsEmpty());
}

TEST_F(EventsManagerTest, RecordsAReferralOnBothUsers)
{
    Config::UserID = "me";
    Put("users/me");
    Put("users/ada");
    EventsManager::SettingRefferedBy("ada");
    EXPECT_EQ(Read("users/me")["referred_by"], "ada");
    EXPECT_EQ(Read("users/ada")["referrals"], QVariantList{"me"});
}

} // namespace Zintu::Test
