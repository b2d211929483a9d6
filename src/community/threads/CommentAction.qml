import QtQuick
import Zintu.Core

// A small word to tap below a comment.
Pressable {
    id: action

    contentItem: Caption {
        text: action.text
        font.weight: Font.DemiBold
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
