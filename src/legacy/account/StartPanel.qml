import QtQuick
import QtQuick.Layouts
import Zintu.Core

// The first panel of the older account screens: the app's name above the ways in.
ColumnLayout {
    id: panel

    property alias offersGoogle: google.visible
    property alias offersApple: apple.visible
    property alias error: message.text
    readonly property alias titleItem: name // Where a screen reader starts.

    signal signUpPressed
    signal loginPressed
    signal googlePressed
    signal applePressed

    anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.sectionGap }
    spacing: Theme.gap

    Item { Layout.fillHeight: true }
    Wordmark {
        id: name
        Layout.alignment: Qt.AlignHCenter
        size: 1.5 * Theme.displaySize
    }
    Label {
        Layout.fillWidth: true
        text: "Books that you read one tap at a time."
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
    Item { Layout.fillHeight: true }
    ErrorLabel { id: message }
    Button {
        Layout.fillWidth: true
        text: "Sign up with e-mail"
        onClicked: panel.signUpPressed()
    }
    Button {
        id: google
        Layout.fillWidth: true
        kind: Button.Secondary
        text: "Connect with Google"
        onClicked: panel.googlePressed()
    }
    Button {
        id: apple
        Layout.fillWidth: true
        kind: Button.Secondary
        text: "Connect with Apple"
        onClicked: panel.applePressed()
    }
    Button {
        Layout.fillWidth: true
        kind: Button.Secondary
        text: "Log in"
        onClicked: panel.loginPressed()
    }
}
