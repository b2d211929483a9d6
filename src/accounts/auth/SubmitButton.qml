import QtQuick
import QtQuick.Layouts
import Zintu.Core

// The button that ends a form.
Button {
    Layout.fillWidth: true
    Layout.topMargin: Theme.gap
}
