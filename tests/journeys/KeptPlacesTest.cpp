#include "accounts/AccountsTest.h"
#include "data/progress/DevicePlace.h"
#include "platform/runtime/Preferences.h"
#include "support/FirebaseServers.h"

// Places that a device kept for episodes of the sample, some of which no reader could have reached.
namespace Zintu::Test {

namespace {

struct KeptPlace {
    QString episode; ///< Below the user's path.
    QString kept;    ///< As the device keeps it: hundredths, index.
    bool isSent;
};

const KeptPlace places[] = {
    {"stories/rain-check/seasons/s1/episodes/e9", "60 1", false}, // No such episode,
    {"stories/rain-check/seasons/s7/episodes/e1", "60 1", false}, // season,
    {"stories/ghost/seasons/s1/episodes/e1", "60 1", false},      // or story.
    {"stories/fox/seasons/s1/episodes/e1", "60 13", false},       // It has 13 blocks.
    {"stories/skywhale/seasons/s1/episodes/e1", "60 3", false},   // A page keeps the index 1.
    {"stories/lighthouse/seasons/s1/episodes/e1", "fifty 5", false},
    {"stories/rain-check/seasons/s1/episodes/e2", "53 8", true}, // 9 of its 17 blocks.
    {"stories/skywhale/seasons/s1/episodes/e2", "60 1", true},
    // Kept at 10 of the 19 blocks that it had then: 10 of its 20 are 50 %.
    {"stories/rain-check/seasons/s1/episodes/e1", "53 9", true},
};

/// Counts the warnings that say a kept place was dropped.
class DroppedPlaces {
public:
    DroppedPlaces()
    {
        count = 0;
        s_previous = qInstallMessageHandler(Count);
    }
    ~DroppedPlaces() { qInstallMessageHandler(s_previous); }
    static inline int count = 0;

private:
    static void Count(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        count += type == QtWarningMsg && message.startsWith("Dropped the place kept at");
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class KeptPlaces : public AccountsTest, public testing::WithParamInterface<bool> {
protected:
    KeptPlaces()
    {
        if (GetParam()) {
            m_servers.emplace();
            m_servers->Fill(SampleCatalogue());
        }
    }

    void Configure(Options& options) override
    {
        if (GetParam())
            UseFirebaseProject(options);
    }

    static void KeepAll(const QString& userID)
    {
        for (const KeptPlace& place : places)
            Preferences::Current().SetString("place:users/" + userID + '/' + place.episode, place.kept);
    }

    /// What the backend holds of the user's reading, and that the device keeps nothing more.
    void ExpectOnlyWhatFits(const QString& userID)
    {
        SCOPED_TRACE(userID.toStdString());
        for (const KeptPlace& place : places)
            EXPECT_EQ(Exists("users/" + userID + '/' + place.episode), place.isSent) << place.episode.toStdString();
        EXPECT_FALSE(Exists("users/" + userID + "/stories/ghost"));
        const DocumentMap grown = Read("users/" + userID + "/stories/rain-check/seasons/s1/episodes/e1");
        EXPECT_EQ(grown["index"], 9);
        EXPECT_DOUBLE_EQ(grown["progress"].toDouble(), 0.5);
        EXPECT_DOUBLE_EQ(Read("users/" + userID + "/stories/rain-check")["progress"].toDouble(), 0.53 + 0.5);
        EXPECT_DOUBLE_EQ(Read("users/" + userID + "/stories/skywhale")["progress"].toDouble(), 0.6);
        EXPECT_THAT(DevicePlace::KeptFor(userID), testing::IsEmpty());
    }

private:
    std::optional<FirebaseServers> m_servers;
};

TEST_P(KeptPlaces, OnlyThoseThatAReaderCouldHaveReachedAreSentAndEachOtherIsDroppedWithOneWarning)
{
    DroppedPlaces dropped;
    const QString guest = Config::UserID;
    KeepAll(guest);
    Launch();
    TapAndWait("Skip");
    phone->Wait(2);
    EXPECT_EQ(DroppedPlaces::count, 6);
    ExpectOnlyWhatFits(guest);
}

TEST_P(KeptPlaces, NoneThatNoReaderCouldHaveReachedGoesIntoTheAccountAtSignUp)
{
    Launch();
    TapAndWait("Skip");
    TapAndWait("Skip"); // The genre picker, as a guest has chosen none.
    const QString guest = Config::UserID;
    KeepAll(guest); // While the menu is open, as a reader that was ended without warning leaves them.
    DroppedPlaces dropped;
    TapAndWait("Profile");
    TapAndWait("Log in");
    Register();
    Fill("Full name", {"Ada Byron"});
    phone->Wait(6); // The merge gives its copies a few seconds.
    ASSERT_NE(Config::UserID, guest);

    EXPECT_EQ(DroppedPlaces::count, 6);
    ExpectOnlyWhatFits(Config::UserID);
}

INSTANTIATE_TEST_SUITE_P(Backend, KeptPlaces, testing::Values(false, true),
                         [](const auto& backend) { return backend.param ? "Firebase" : "Embedded"; });

} // namespace Zintu::Test
