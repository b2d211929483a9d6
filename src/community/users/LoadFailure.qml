import QtQuick
import Zintu.Core

// Stands in for what could not be read, and offers another try.
EmptyState {
    id: failure

    signal retried

    iconName: "cloud_off"
    title: "Check internet connection"

    RetryButton {
        anchors.horizontalCenter: parent.horizontalCenter
        onRetried: failure.retried()
    }
}
