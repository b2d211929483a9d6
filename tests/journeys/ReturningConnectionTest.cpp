/*
 * Checks that the app recovers when Firestore falls silent and then answers again. The app is
 * pointed at a proxy in front of the real Firestore port, and the fixture drops answers with `Cut`
 * or keeps them back with `Hold`. After a cut the app believes itself offline, so the first test
 * presses something and wants the result before the next probe could have helped. The second test
 * holds answers during a start and compares what the device kept with what arrives later.
 */
#include "accounts/AccountsTest.h"
#include "community/profile/OtherUserProfileMenu.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "discovery/home/HomeExploreMenu.h"
#include "platform/services/DocumentStore.h"
#include "reader/chat/ReadingScreen.h"
#include "support/FirebaseServers.h"
#include "support/LosingProxy.h"

namespace Zintu::Test {

namespace {

// Takes what follows the last colon, so "host:8080" gives 8080. Without the variable the result is
// 0.
quint16 FirestorePort()
{
    return quint16(QString(qgetenv("FIRESTORE_EMULATOR_HOST")).section(':', -1).toUInt());
}

} // namespace

/// The sample on the Firebase servers, with Firestore behind a proxy through which the connection can be lost.
class ReturningConnection : public SampleTest {
protected:
    ReturningConnection()
    {
        m_servers.Fill(SampleCatalogue());
        // The members are built before this body runs, so the proxy has already read the real port
        // when its own takes that place in the variable.
        qputenv("FIRESTORE_EMULATOR_HOST", "127.0.0.1:" + QByteArray::number(m_proxy.Port()));
    }
    void Configure(Options& options) override { UseFirebaseProject(options); }

    /// Every answer from Firestore is lost, the probes' too, until `Restore`.
    void Cut()
    {
        m_proxy.LoseAnswers("/", std::numeric_limits<int>::max());
        // Gives the app a request that fails. With `ServerOnly` a copy on the device cannot stand
        // in for the lost answer, and the answer itself is of no interest.
        Services::Current().documents->Get("stories/none", Source::ServerOnly, [](const auto&) {});
        // Long enough for a few probes, so that the next one is 20 seconds off.
        clock.Advance(40);
        // A fatal failure returns from this function alone, which is why the test wraps the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(IsOnlineByLastProbe());
    }
    // Lets answers through again without telling the app, which still holds itself offline until
    // something it sends succeeds.
    void Restore() { m_proxy.LoseAnswers("/", 0); }
    /// Firestore says nothing until `Release`, and then all it held back, as a server that was stopped goes on.
    void Hold() { m_proxy.HoldAnswers(); }
    void Release() { m_proxy.ReleaseAnswers(); }

    void OpenTheCover()
    {
        phone->Open("MenuScene");
        phone->Wait(2);
        DocumentMap story = Read("stories/lighthouse");
        story.insert("id", "lighthouse");
        StoryCoverMenu::Open(story, 0);
        phone->Wait(2);
        ASSERT_TRUE(phone->Shows("The Twelfth Lighthouse"));
    }

    bool ShowsTheProfile() const
    {
        const auto* profile = phone->Find<OtherUserProfileMenu>();
        return profile && profile->isVisible() && !profile->loadingScreen && !profile->hasFailed;
    }

private:
    FirebaseServers m_servers;
    LosingProxy m_proxy{FirestorePort()};
};

// Each case starts under a name of its own, loses the connection, gets it back and then presses
// once. The next probe is some 20 seconds off and the result is wanted within 3, so the press
// itself must have reached the network.
TEST_F(ReturningConnection, AReadersPressTriesTheNetworkAtOnceThoughTheLastProbeFoundNone)
{
    struct Press {
        QString name;
        std::function<void()> beforeTheCut;
        std::function<void()> whileCut;
        std::function<void()> press; ///< Once the connection has returned.
        std::function<bool()> hasWorked;
    };
    const auto openTheCover = [this] { OpenTheCover(); };
    const auto nothing = [] {};
    const std::vector<Press> presses{
        {"an episode", openTheCover, nothing, [this] { phone->Tap("1. The Twelfth Lighthouse"); },
         [this] { return phone->SceneName() == "ReadingScene" && ReadingScreen::Instance()->c > 0; }},
        {"a profile", openTheCover, nothing, [this] { phone->Tap("Isla Marrin"); },
         [this] { return ShowsTheProfile() && phone->Shows("Activity (3)"); }},
        {"a cover page that comes back into view",
         [this] {
             // The cover is hidden before the cut, so that showing it again can serve as the
             // press.
             OpenTheCover();
             StoryCoverMenu::Current()->setVisible(false);
         },
         nothing, [] { StoryCoverMenu::Current()->setVisible(true); },
         [this] { return StoryCoverMenu::Current()->isVisible() && phone->Shows("The Twelfth Lighthouse"); }},
        {"a list's Try again", nothing,
         [this] {
             // Opened while the answers are lost and with nothing read before, the home has no
             // list to show and offers the button instead.
             phone->Open("MenuScene");
             phone->Wait(5); // Until the home's cover lifts.
             ASSERT_TRUE(phone->Shows("Try again"));
         },
         [this] { phone->Tap("Try again"); }, [this] { return phone->Shows("Skerrow Light"); }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name.toStdString());
        RestartAs(press.name); // Which has read nothing yet.
        ASSERT_NO_FATAL_FAILURE(press.beforeTheCut());
        ASSERT_NO_FATAL_FAILURE(Cut());
        ASSERT_NO_FATAL_FAILURE(press.whileCut());
        Restore();
        press.press();
        phone->Wait(3); // Well before the next probe that was due.
        EXPECT_TRUE(press.hasWorked()) << phone->Labels().join(" / ").toStdString();
        // The answer to the press has to correct the app's idea of the connection too, without a
        // probe.
        EXPECT_TRUE(IsOnlineByLastProbe());
        EXPECT_THAT(Alerts(), testing::IsEmpty());
    }
}

TEST_F(ReturningConnection, AStartOnASilentConnectionShowsTheHomeFromTheDeviceAndFillsItInWhenItAnswers)
{
    phone->Open("MenuScene");
    phone->Wait(5);
    ASSERT_TRUE(phone->Shows("Skerrow Light"));
    // Another start changes the name on the server, so what the first one keeps on its device is
    // now out of date and the two sources can be told apart.
    RestartAs("another");
    DocumentMap story = Read("stories/lighthouse");
    story.insert("name", "Skerrow Light Relit");
    Put("stories/lighthouse", story);
    // Read back from the server itself, to be sure that the new name has arrived there before the
    // answers are held.
    const auto atTheServer = Await<MaybeDocument>(
        [](auto answer) { Services::Current().documents->Get("stories/lighthouse", Source::ServerOnly, answer); });
    ASSERT_EQ(ValueOf(atTheServer).value_or(DocumentMap()).value("name"), "Skerrow Light Relit");

    // Without drawing the phone, which would wait for every answer on its way.
    const auto showsInTheLibrary = [this](const QString& name) {
        const auto* home = phone->Find<HomeExploreMenu>();
        return home && !home->loadingScreen &&
               std::ranges::any_of(home->storyList->storyItems,
                                   [&](const StoryItem* card) { return card->nameText == name; });
    };
    // Held before the restart, so that the start gets no answer from its first request on.
    Hold();
    RestartAs("first");
    phone->Open("MenuScene");
    EXPECT_LT(clock.RunUntil([&] { return showsInTheLibrary("Skerrow Light"); }), 3)
        << "What the device keeps shows whatever the network does.";

    Release();
    // Nothing is checked here, since running out of time shows in the next line. By now the
    // answers flow, so the phone can be drawn again.
    clock.RunUntil([&] { return showsInTheLibrary("Skerrow Light Relit"); });
    EXPECT_TRUE(phone->Shows("Skerrow Light Relit")) << "The home fills in as the server answers.";
    EXPECT_THAT(Alerts(), testing::IsEmpty());
}

} // namespace Zintu::Test
