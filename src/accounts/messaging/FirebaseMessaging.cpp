/*
 * Keeps the latest push token and deep path in `AppState`, and sends a story named by a message
 * down the same route as an attribution link. Receiving a token does not store it: that takes a
 * call of `UpdateToken`, which needs a token to have arrived.
 */
#include "accounts/messaging/FirebaseMessaging.h"

#include "accounts/messaging/AppsFlyerObjectScript.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "data/FirestoreManager.h"
#include "platform/services/Services.h"

namespace Zintu {

void FirebaseMessaging::UpdateToken()
{
    if (AppState::Token.isEmpty() || AppState::tokenUpdated)
        return;
    const QString userID = Config::UserID;
    // A failed write leaves the flag false, so the next call tries again.
    FirestoreManager::UpdateUser(userID, {{Config::token, AppState::Token}}, [userID](bool isStored) {
        // After a change of user, the next one still needs it.
        if (userID == Config::UserID)
            AppState::tokenUpdated = isStored;
    });
}

void FirebaseMessaging::nextScene()
{
    Stage::Current().LoadScene("BrazeToken");
}

void FirebaseMessaging::OnStart()
{
    Messaging* messaging = Services::Current().messaging.get();
    connect(messaging, &Messaging::tokenReceived, this, [](const QString& token) {
        qInfo() << "Received Registration Token";
        AppState::Token = token;
    });
    connect(messaging, &Messaging::messageReceived, this, &FirebaseMessaging::OnMessageReceived);
    messaging->Start();
}

void FirebaseMessaging::OnMessageReceived(const PushMessage& message)
{
    qInfo().noquote() << "Received a new message from:" << message.from;
    qInfo().noquote() << "Notification data:" << Config::DictionaryToString(message.data);
    // A message without this key replaces an earlier path with an empty one.
    AppState::deepPath = message.data.value(Config::DeepPath);

    // Only the story is given, so season and episode are parked empty and the link leads to the
    // story as a whole.
    if (const QString storyID = message.data.value("deeplink_story"); !storyID.isEmpty())
        AppsFlyerObjectScript::Instance()->FollowLink({storyID});
}

} // namespace Zintu
