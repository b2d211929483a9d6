import QtQuick
import Zintu.Accounts
import Zintu.App
import Zintu.Core

// Shows the id with which to send this device a test campaign.
AppScene {
    id: scene

    EngagementId { id: engagementId }

    TopBar {
        title: "Braze token"
        onBack: scene.loader.LoadScene("LoginScene")
    }
    EmptyState {
        anchors.centerIn: parent
        width: parent.width
        iconName: "notifications_none"
        title: engagementId.text
        detail: "The engagement service knows this device by this id."
    }
}
