/*
 * Asks the attribution service for an invite link that names the story and the sharing user, and
 * passes the finished link on for sharing; a failure is only logged.
 */
#include "accounts/messaging/AppsFlyerShare.h"

#include "config/Config.h"
#include "core/manager/AppManager.h"
#include "platform/services/Attribution.h"
#include "platform/services/Services.h"

namespace Zintu {

void AppsFlyerShare::GenerateShareLink(const QString& storyID, const QString& seasonID, const QString& episodeID)
{
    LinkParameters parameters{
        {"channel", "app_share"}, {storyKey, storyID}, {sharedByKey, Config::UserID}, {"is_retargeting", "true"}};
    // An empty id is left out altogether. `LinkTarget::FromParameters` reads the absent key back
    // as an empty id, so a link to a whole story stays one.
    if (!seasonID.isEmpty())
        parameters.append({seasonKey, seasonID});
    if (!episodeID.isEmpty())
        parameters.append({episodeKey, episodeID});

    const auto onLink = Tie([](const Result<QString>& link) {
        if (!link.Ok()) {
            qWarning().noquote() << "AppsFlyer onInviteLinkGeneratedFailure:" << link.Failure().message;
            return;
        }
        qInfo().noquote() << "AppsFlyer onInviteLinkGenerated:" << link.Value();
        AppManager::ShareLink(link.Value());
    });
    Services::Current().attribution->GenerateInviteLink(parameters, onLink);
}

} // namespace Zintu
