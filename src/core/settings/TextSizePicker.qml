import QtQuick
import QtQuick.Layouts
import Zintu.Core

// The text size slider, under a sample at the chosen size.
ColumnLayout {
    id: picker

    property alias step: slider.value
    property alias size: sample.font.pixelSize

    signal moved(real step)

    spacing: 0

    Label {
        id: sample
        Layout.fillWidth: true
        Layout.preferredHeight: 1.25 * Theme.controlHeight
        text: "Are you still awake?"
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    RowLayout {
        spacing: Theme.gap

        Icon { name: "text_fields"; size: Theme.bodySize; color: Theme.textSecondary }
        Slider {
            id: slider
            Layout.fillWidth: true
            text: "Text size"
            valueText: ["Smallest", "Small", "Medium", "Large", "Largest"][value] ?? ""
            to: 4
            stepSize: 1
            onMoved: picker.moved(value)
        }
        Icon { name: "text_fields"; color: Theme.textSecondary }
    }
}
