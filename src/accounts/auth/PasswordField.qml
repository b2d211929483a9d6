import QtQuick
import QtQuick.Layouts
import Zintu.Core

TextField {
    id: field

    Layout.fillWidth: true
    iconName: "lock_outline"
    placeholderText: "Password"
    echoMode: TextInput.Password

    // Qt keeps a password field's name from screen readers along with its text, so this carries the name.
    Item {
        anchors.fill: parent

        Accessible.role: Accessible.StaticText
        Accessible.name: field.placeholderText
    }
}
