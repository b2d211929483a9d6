import QtQuick
import QtQuick.Layouts
import Zintu.Core

// What went wrong with a form.
AlertLabel {
    Layout.fillWidth: true
    color: Theme.danger
}
