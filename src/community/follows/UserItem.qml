import QtQuick
import Zintu.Community

UserItemBase {
    id: root

    width: parent.width
    implicitHeight: button.height

    UserButton {
        id: button
        width: parent.width
        text: root.nameText || "Reader"
        photo: root.photo
        detail: root.detailText
        onClicked: root.OnSelectUser()
    }
}
