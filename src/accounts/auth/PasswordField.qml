import QtQuick
import QtQuick.Layouts
import Zintu.Core

TextField {
    Layout.fillWidth: true
    iconName: "lock_outline"
    placeholderText: "Password"
    echoMode: TextInput.Password
}
