#pragma once

#include "platform/services/Settings.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace Zintu {

class Analytics;
class AppleSignIn;
class Attribution;
class Auth;
class Bucket;
class Device;
class Dialogs;
class DocumentStore;
class Engagement;
class Facebook;
class Functions;
class GoogleSignIn;
class Messaging;
class Web;

/// Everything outside the app, each behind its interface. While one of these lives, it is the `Current` one.
struct Services {
    Services();
    ~Services();
    Q_DISABLE_COPY_MOVE(Services)

    static Services& Current();

    Settings settings;

    // A service may use those declared before it.
    std::shared_ptr<Device> device;
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<Web> web;
    std::shared_ptr<Auth> auth;
    std::shared_ptr<DocumentStore> documents;
    std::shared_ptr<Bucket> bucket;
    std::shared_ptr<Functions> functions;
    std::shared_ptr<Messaging> messaging;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Engagement> engagement;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<Facebook> facebook;
    std::shared_ptr<GoogleSignIn> google;
    std::shared_ptr<AppleSignIn> apple;
};

/// Opens the system's alert with one button.
void Alert(const QString& title, const QString& message);

/// The device's last word on the network, which may be many seconds old. Only for what runs by itself, as the
/// analytics, the writes that wait and the files fetched ahead: a press goes by `TryNetwork`, and `tools/check-floors`
/// keeps the screens to it.
bool IsOnlineByLastProbe();

/// The one way of a press of the reader's that needs the network: `then` runs at once while the device counts as
/// online, and otherwise once the backend has been asked again, so that the press goes by the network as it is now
/// rather than by the last probe. Where `otherwise` is given, it runs in place of `then` when the network did not
/// answer. A press that follows from another within its `then` or `otherwise` goes by what that one found. Tie both to
/// whatever they touch.
void TryNetwork(std::function<void()> then, std::function<void()> otherwise = {});

} // namespace Zintu
