/*
 * Starts the attribution service on a simulated device and checks what it reports about links.
 * OnStart clears both lists and reconnects the signals, so after a restart they hold what the new
 * run reported and nothing older. Links reach a run as start arguments, and RestartAs changes the
 * device while Restart keeps it, which is what separates a first launch from a later one.
 */
#include "platform/services/Attribution.h"

#include "support/DeviceTest.h"

namespace Zintu::Test {

class AttributionTest : public DeviceTest {
protected:
    void OnStart() override
    {
        conversions.clear();
        opens.clear();
        // Both signals are connected before Start, so a report made during Start is caught as
        // well.
        QObject::connect(&Service(), &Attribution::conversionDataReceived, [this](auto data) { conversions << data; });
        QObject::connect(&Service(), &Attribution::appOpenAttributed, [this](auto data) { opens << data; });
        Service().Start({.inviteTemplateId = "zntu"});
        Settle();
    }

    static Attribution& Service() { return *Services::Current().attribution; }

    /// An invite link with what sharing appends to it.
    static QString SharedLink()
    {
        // The title holds "&" and "?", which would cut the value short if the link carried them
        // unescaped.
        const LinkParameters parameters{{"story", "Tide & Time?"}, {"shared_by", "ann"}};
        return ValueOf(Await<QString>([&](auto answer) { Service().GenerateInviteLink(parameters, answer); })) +
               "?af_force_deeplink=true&af_dp=zintu://";
    }

    QList<QVariantMap> conversions;
    QList<QVariantMap> opens;
};

TEST_F(AttributionTest, AnInstallWithoutALinkIsOrganicAndReportedOnceInARun)
{
    Service().Start({});
    Settle();

    EXPECT_EQ(conversions, (QList<QVariantMap>{{{"af_status", "Organic"}, {"is_first_launch", "true"}}}));
    EXPECT_TRUE(opens.isEmpty());
}

TEST_F(AttributionTest, AnInviteIsAFirstLaunchOnANewDeviceAndAnAppOpenFromThenOn)
{
    const QString link = SharedLink();
    RestartAs("second", {link});
    ASSERT_EQ(conversions.size(), 1);
    EXPECT_EQ(conversions[0]["af_status"], "Non-organic");
    EXPECT_EQ(conversions[0]["is_first_launch"], "true");
    EXPECT_EQ(conversions[0]["story"], "Tide & Time?");
    EXPECT_EQ(conversions[0]["shared_by"], "ann");
    EXPECT_TRUE(opens.isEmpty());

    Restart({"Read Now\n" + link});
    // value(0) gives an empty map when nothing was reported, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(conversions.value(0)["is_first_launch"], "false");
    EXPECT_EQ(opens.value(0)["story"], "Tide & Time?");
}

TEST_F(AttributionTest, ALinkOfTheAppsOwnSchemeIsAnAppOpenOnceTheDeviceIsOnline)
{
    RestartAs("second", {"--offline", "zintu://open/story/a%20b/season/s/episode/e"});
    EXPECT_TRUE(conversions.isEmpty() && opens.isEmpty());

    SetOnline(true);
    EXPECT_EQ(opens, (QList<QVariantMap>{{{"host", "open"}, {"path", "/story/a b/season/s/episode/e"}}}));
    EXPECT_EQ(conversions.value(0)["af_status"], "Organic");
}

} // namespace Zintu::Test
