import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Reader

// Where a review of the story is typed on the end panel.
Sheet {
    id: box

    required property EpisodeEndScreenBase panel

    visible: panel.showsCommentBox
    title: "What did you think?"
    onDismissed: panel.CommentPress()
    onVisibleChanged: input.focus = visible

    TextField {
        id: input
        Layout.fillWidth: true
        Layout.preferredHeight: 2 * Theme.controlHeight
        clip: true
        placeholderText: "Write a comment"
        wrapMode: TextInput.Wrap
        verticalAlignment: TextInput.AlignTop
        text: box.panel.commentInput
        onTextEdited: box.panel.commentInput = text
        onAccepted: box.panel.AddComment()
    }
    Button {
        Layout.fillWidth: true
        text: "Send"
        onClicked: box.panel.AddComment()
    }
    UpdateOnKeyboard { isHeight: true; baseHeight: 0 }
}
