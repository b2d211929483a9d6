import QtQuick
import QtQuick.Layouts
import Zintu.Community
import Zintu.Core

// A user's picture and name, with a line of detail, to tap for their profile.
Pressable {
    id: button

    property alias photo: picture.source
    property alias detail: caption.text

    verticalPadding: Theme.gap

    contentItem: RowLayout {
        spacing: Theme.gapLarge

        UserPicture {
            id: picture
            Layout.preferredWidth: Theme.touchTarget
            Layout.preferredHeight: Theme.touchTarget
        }
        ColumnLayout {
            spacing: Theme.hairline

            Label {
                Layout.fillWidth: true
                text: button.text
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
            Caption {
                id: caption
                Layout.fillWidth: true
                visible: text !== ""
            }
        }
    }
}
