/*
 * Lays a JSON file over the default settings and reports the first fault as text, with the file's
 * name in front. The firebase block is handled first, because its bucket gives a bucketUrl that a
 * top-level "bucketUrl" may then override. The texts are written through tables of pointers into
 * one Settings, so some may be set already when a fault is found; ReadSettingsFile then returns
 * the error and drops that Settings.
 */
#include "app/SettingsFile.h"

#include "platform/services/Support.h"

#include <QMap>
#include <QRegularExpression>
#include <QUrl>

namespace Zintu {

namespace {

using Fault = std::optional<QString>;

/// Sets each of `texts` that `object` names.
Fault Assign(const QJsonObject& object, const QMap<QString, QString*>& texts, const QString& prefix = {})
{
    // The prefix only shapes the message: an unknown "key" in the firebase block is reported as
    // "firebase.key".
    for (const QString& name : object.keys()) {
        if (!texts.contains(name))
            return QString("\"%1%2\" is not a setting").arg(prefix, name);
        if (!object[name].isString())
            return QString("\"%1%2\" must be a text").arg(prefix, name);
        *texts[name] = object[name].toString();
    }
    return std::nullopt;
}

Fault ReadFirebase(const QJsonValue& block, Settings::Firebase& firebase)
{
    const QMap<QString, QString*> texts{
        {"projectId", &firebase.projectId}, {"apiKey", &firebase.apiKey}, {"storageBucket", &firebase.storageBucket}};
    // toObject gives an empty object when the block is something else, such as a number. Nothing
    // is assigned then, and the loop below judges the texts as they were.
    if (Fault fault = Assign(block.toObject(), texts, "firebase."))
        return fault;
    // Goes over the table and not over the file's names, so a text that is still empty because the
    // block leaves it out is found as well.
    for (const auto& [name, text] : texts.asKeyValueRange()) {
        if (text->isEmpty())
            return QString("\"firebase.%1\" is missing").arg(name);
        // They become parts of host names, addresses and file names.
        if (text->contains(QRegularExpression("[^\\w.-]")))
            return QString("\"firebase.%1\" may hold only letters, digits, \".\", \"-\" and \"_\"").arg(name);
    }
    return std::nullopt;
}

Fault Read(const QJsonDocument& json, Settings& settings)
{
    if (!json.isObject())
        return "it must hold an object";
    QJsonObject object = json.object();
    if (object.contains("firebase")) {
        // take also removes the block from this copy of the object. If it stayed, Assign below
        // would refuse "firebase" as an unknown setting.
        if (Fault fault = ReadFirebase(object.take("firebase"), settings.firebase))
            return fault;
        settings.bucketUrl = "https://storage.googleapis.com/" + settings.firebase.storageBucket + '/';
    }
    const QMap<QString, QString*> texts{
        {"bucketUrl", &settings.bucketUrl},
        {"storeTitle", &settings.storeTitle},
        {"androidAppLink", &settings.androidAppLink},
        {"iosAppLink", &settings.iosAppLink},
        {"playStoreLink", &settings.playStoreLink},
        {"appStoreLink", &settings.appStoreLink},
        {"googleWebClientId", &settings.googleWebClientId},
        {"attributionDevKey", &settings.attributionDevKey},
        {"inviteTemplateId", &settings.inviteTemplateId},
        {"testEmail", &settings.testEmail},
        {"testPassword", &settings.testPassword},
        {"firstStoryId", &settings.firstStoryId},
        {"firstSeasonId", &settings.firstSeasonId},
        {"firstEpisodeId", &settings.firstEpisodeId},
    };
    if (Fault fault = Assign(object, texts))
        return fault;
    // Comes last, so that it covers the final value, whether it is the default, made from the
    // bucket or given in the file. Both http and https pass.
    if (!QUrl(settings.bucketUrl).scheme().startsWith("http") || !settings.bucketUrl.endsWith('/'))
        return "\"bucketUrl\" must be a web address that ends with \"/\"";
    return std::nullopt;
}

} // namespace

Result<Settings> ReadSettingsFile(const QString& file)
{
    const Result<QJsonDocument> json = ReadJsonFile(file);
    if (!json.Ok())
        return json.Failure();
    Settings settings;
    if (Fault fault = Read(json.Value(), settings))
        return Error{Error::Code::InvalidArgument, file + ": " + *fault};
    return settings;
}

} // namespace Zintu
