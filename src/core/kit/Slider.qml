import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// A slider. `text` is its accessible name.
T.Slider {
    id: slider

    property string text

    implicitWidth: 4 * Theme.touchTarget
    implicitHeight: Theme.touchTarget
    snapMode: T.Slider.SnapAlways

    background: ProgressBar {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: implicitHeight
        value: (slider.handle.x + slider.handle.width / 2 - x) / width
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        implicitWidth: 60
        implicitHeight: 60
        radius: width / 2
        color: Theme.text
    }

    Accessible.name: text
}
