import QtQuick
import QtQuick.Layouts
import Zintu.Core

// What went wrong with a form. It takes no room while nothing has.
Label {
    Layout.fillWidth: true
    visible: text !== ""
    color: Theme.danger
    horizontalAlignment: Text.AlignHCenter
}
