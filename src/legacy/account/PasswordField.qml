import QtQuick
import QtQuick.Layouts
import Zintu.Core

// An input whose hint goes as soon as it is selected. It hides what is typed, unless `isEmail` is set.
TextField {
    property bool isEmail
    property string placeholder: isEmail ? "E-mail" : "Password"

    Layout.fillWidth: true
    iconName: isEmail ? "mail_outline" : "lock_outline"
    placeholderText: activeFocus ? "" : placeholder
    echoMode: isEmail ? TextInput.Normal : TextInput.Password
    inputMethodHints: isEmail ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase : Qt.ImhSensitiveData
    accessibleName: placeholder
}
