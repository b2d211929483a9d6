import QtQuick
import QtQuick.Layouts
import Zintu.Community
import Zintu.Core

ProfileEditMenuBase {
    id: root

    anchors.fill: parent
    visible: false
    profilePhoto: picture

    Backdrop {}
    TopBar {
        id: bar
        title: "Edit profile"
        canGoBack: root.canLeave
        onBack: root.Back()
    }
    Scroller {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: footer.top }
        contentHeight: form.height + Theme.margin

        ColumnLayout {
            id: form
            x: Theme.margin
            width: root.width - 2 * x
            spacing: Theme.gap

            UserPicture {
                id: picture
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                Layout.preferredWidth: 300
                Layout.preferredHeight: 300
                Accessible.name: "Profile picture"
            }
            Row {
                Layout.alignment: Qt.AlignHCenter

                Button {
                    kind: Button.Quiet
                    text: "Choose picture"
                    onClicked: root.Upload()
                }
                Button {
                    visible: picture.hasImage
                    kind: Button.Quiet
                    textColor: Theme.textSecondary
                    text: "Remove picture"
                    onClicked: root.Delete()
                }
            }
            Caption { text: "Name" }
            TextField {
                Layout.fillWidth: true
                placeholderText: "First name"
                text: root.firstNameInput
                onTextEdited: root.firstNameInput = text
            }
            TextField {
                Layout.fillWidth: true
                placeholderText: "Last name"
                text: root.lastNameInput
                onTextEdited: root.lastNameInput = text
            }
            Caption {
                Layout.topMargin: Theme.gap
                text: root.bioTextCounter
            }
            TextField {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(2 * implicitHeight, contentHeight + 2 * padding)
                placeholderText: "Bio"
                maximumLength: root.longestBio
                wrapMode: TextInput.Wrap
                text: root.bioInput
                onTextEdited: root.bioInput = text
            }
            Caption {
                Layout.topMargin: Theme.gap
                text: "Date of birth"
                Accessible.ignored: true // The field below is named so.
            }
            DateField {
                Layout.fillWidth: true
                date: root.dobText
                onClicked: root.UpdateDateofBirth()
            }
        }
    }
    UpdateOnKeyboard {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        isHeight: true
        baseHeight: buttons.height + buttons.y + Theme.margin

        GridLayout {
            id: buttons
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            columns: root.canLeave ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            AlertLabel {
                Layout.fillWidth: true
                Layout.columnSpan: buttons.columns
                text: root.messageText
                color: Theme.danger
            }
            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: root.canLeave
                kind: Button.Secondary
                text: "Cancel"
                onClicked: root.Cancel()
            }
            Button {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Save"
                onClicked: root.Save()
            }
        }
    }
    BusyCover { visible: root.waitingScreen }
}
