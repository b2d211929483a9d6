import QtQuick
import QtQuick.Layouts
import Zintu.Accounts
import Zintu.Core

// The first thing that anyone sees: what the app is, and the ways in.
ColumnLayout {
    id: panel

    required property AccountMenuBase menu
    readonly property alias titleItem: name // Where a screen reader starts, before Skip.

    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.sectionGap }
    spacing: Theme.gap

    Item {
        Layout.preferredHeight: Theme.barHeight

        Wordmark {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.titleSize
        }
    }
    Teaser {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    Heading {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        text: panel.menu.isPopup ? "Never lose\nyour place." : "Stories that unfold,\ntap by tap."
        font.pixelSize: 1.15 * Theme.displaySize
        font.weight: Font.ExtraBold
        font.letterSpacing: -2
        lineHeight: 0.95
    }
    Label {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gapLarge
        text: panel.menu.isPopup ? "With a free account your progress and reactions follow you to every device."
                                 : "Thrillers, romance and mysteries, told one message at a time."
        color: Theme.textSecondary
        lineHeight: 1.15
    }
    Button {
        Layout.fillWidth: true
        text: "Sign up with e-mail"
        onClicked: panel.menu.SignUpWithEmailClick()
    }
    Button {
        Layout.fillWidth: true
        visible: panel.menu.loginWithGoogleBtn
        kind: Button.Secondary
        text: "Continue with Google"
        onClicked: panel.menu.LoginWithGoogle()
    }
    Button {
        Layout.fillWidth: true
        visible: panel.menu.loginWithAppleBtn
        kind: Button.Secondary
        text: "Continue with Apple"
        onClicked: panel.menu.LoginWithApple()
    }
    Button {
        Layout.fillWidth: true
        kind: Button.Secondary
        text: "Log in"
        onClicked: panel.menu.LoginClick()
    }
}
