import QtQuick
import QtQuick.Layouts
import Zintu.Community
import Zintu.Core
import Zintu.Runtime

// Where a comment or a reply is typed, above the keyboard. Anchor it to the bottom of its screen.
UpdateOnKeyboard {
    id: bar

    required property ThreadList list
    readonly property alias input: input
    property string postName: "comment" // What one is called: it names the field.

    width: parent.width
    isHeight: true
    baseHeight: content.height + 2 * content.y

    Connections {
        target: bar.list
        function onReplyRequested() { input.forceActiveFocus() }
        function onPosted() { input.focus = false }
    }
    Backdrop { color: Theme.surface; ScreenReader.covers: false }
    GridLayout {
        id: content
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 0

        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapLarge
            Layout.topMargin: -Theme.gap
            visible: bar.list.isReplying
            text: "Replying to " + (bar.list.replyTargetName || "a comment")
            wrapMode: Text.NoWrap
            Accessible.ignored: true // The field says whom it replies to.
        }
        IconButton {
            Layout.topMargin: -Theme.gap
            Layout.alignment: Qt.AlignHCenter
            visible: bar.list.isReplying
            text: "Cancel reply"
            iconName: "close"
            iconSize: Theme.headingSize
            color: Theme.textSecondary
            onClicked: bar.list.CancelReply()
        }
        TextField {
            id: input
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(implicitHeight, Math.min(3 * implicitHeight, contentHeight + 2 * padding))
            enabled: bar.list.isSignedIn
            clip: true
            placeholderText: "Write a " + bar.postName
            accessibleName: bar.list.isReplying ? "Reply to " + (bar.list.replyTargetName || "a comment") : placeholderText
            wrapMode: TextInput.Wrap
            text: bar.list.commentInput
            onTextEdited: bar.list.commentInput = text
            onAccepted: bar.list.Submit()
        }
        IconButton {
            Layout.alignment: Qt.AlignBottom
            Layout.preferredWidth: Theme.controlHeight
            Layout.preferredHeight: Theme.controlHeight
            text: "Send"
            iconName: "send"
            iconSize: Theme.headingSize
            color: input.length > 0 ? Theme.textOnAccent : Theme.textMuted
            fill: input.length > 0 ? Theme.accent : Theme.raised
            onClicked: bar.list.Submit()
        }
    }
}
