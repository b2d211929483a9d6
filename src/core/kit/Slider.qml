import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// A slider. `text` is its accessible name, and `valueText`, where the value alone says little, what it stands for.
T.Slider {
    id: slider

    property string text
    property string valueText
    // What Qt Quick tells a screen reader of the range: it knows a slider's ends by these names.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    implicitWidth: 4 * Theme.touchTarget
    implicitHeight: Theme.touchTarget
    snapMode: T.Slider.SnapAlways

    background: ProgressBar {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: implicitHeight
        value: (slider.handle.x + slider.handle.width / 2 - x) / width
        Accessible.ignored: true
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
    Accessible.description: valueText
}
