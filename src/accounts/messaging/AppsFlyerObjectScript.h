#pragma once

#include "accounts/messaging/LinkTarget.h"
#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"

namespace Zintu {

/// Starts attribution, and follows the links that it reports. A link's target is parked in `AppState`, and is opened
/// and recorded only once it is known who the user is.
class AppsFlyerObjectScript : public Zintu::SceneComponent, public Singleton<AppsFlyerObjectScript> {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, isDebug)
    SHOWN(bool, getConversionData, true)

public:
    static void InitAppFlyer(const QString& usrid);

    /// Parks a target, and opens it as soon as that can be done. `record` runs then, and the user has a document.
    void FollowLink(const LinkTarget& target, Notice record = {});
    /// Opens the parked target as the current user, with the opener of this scene.
    void OpenParkedLink();

    bool isConversionDataloaded = false;

signals:
    void conversionDataLoaded();
    void conversionDataFailed();
    /// A link waits in the login scene, which calls `OpenParkedLink` when it knows the user.
    void linkParked();

protected:
    void OnCreate() override { Persist(); }
    void OnStart() override;

private:
    void Listen();
    void OnConversionData(const QVariantMap& data);
    void OnAppOpenAttribution(const QVariantMap& data);
    void OfferLink();
    void RecordLinks();

    QList<Notice> m_records; ///< One for each link that has not reached an opener yet.
    QPropertyNotifier m_sceneWatch;
};

} // namespace Zintu
