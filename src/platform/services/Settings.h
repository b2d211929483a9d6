#pragma once

#include <QString>

namespace Zintu {

/// The values that belong to a deployment. `--config` overrides them under the same names.
struct Settings {
    /// The Firebase project. Without a `projectId` the backend is the embedded one.
    struct Firebase {
        QString projectId;
        QString apiKey;
        QString storageBucket;
    } firebase;

    /// The web address at which the bucket serves its XML listing and, below it, its files.
    QString bucketUrl = "http://bucket.localhost/";

    QString storeTitle = "Zintu: Stories, Tap by Tap";
    QString androidAppLink = "market://details?id=example.zintu";
    QString iosAppLink = "itms-apps://apps.apple.com/app/zintu";
    QString playStoreLink = "https://play.google.com/store/apps/details?id=example.zintu";
    QString appStoreLink = "https://apps.apple.com/app/zintu";

    QString googleWebClientId;
    QString attributionDevKey;
    QString inviteTemplateId = "zntu";

    /// The account of the sign-in test, which is the sample's reader.
    QString testEmail = "reader@zintu.example";
    QString testPassword = "read-with-zintu";

    /// The reading position before anything has set it.
    QString firstStoryId = "lighthouse";
    QString firstSeasonId = "s1";
    QString firstEpisodeId = "e1";
};

} // namespace Zintu
