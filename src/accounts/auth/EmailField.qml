import QtQuick
import QtQuick.Layouts
import Zintu.Core

TextField {
    Layout.fillWidth: true
    iconName: "mail_outline"
    placeholderText: "E-mail"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
