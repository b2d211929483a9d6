import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Reader

ReadingSettingsBase {
    id: root

    component Rule: Divider { Layout.fillWidth: true }
    component Toggle: Switch { Layout.fillWidth: true }
    component Level: RowLayout {
        id: level

        property string text
        property real to
        property real value

        signal moved(real value)

        spacing: Theme.gap

        Label {
            Layout.preferredWidth: 260
            text: control.text
            Accessible.ignored: true
        }
        Slider {
            id: control
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.controlHeight
            stepSize: 1
            text: level.text
            to: level.to
            value: level.value
            onMoved: level.moved(value)
        }
    }

    anchors.fill: parent
    visible: false

    Backdrop {}
    Scroller {
        anchors.fill: parent
        contentHeight: groups.height + 2 * groups.y

        ColumnLayout {
            id: groups
            x: Theme.margin
            y: Theme.gapLarge
            width: root.width - 2 * x
            spacing: Theme.gapLarge

            SettingsGroup {
                title: "Look"

                TextSizePicker {
                    step: root.foneSlider
                    size: root.previewText
                    onMoved: step => root.OnTextSizeChange(step)
                }
                Rule {}
                Level {
                    text: "Brightness"
                    to: root.sliderSteps
                    value: root.brightnessSlider
                    onMoved: value => root.OnBrightnessChange(value)
                }
                Rule {}
                Toggle {
                    text: "Dark mode"
                    checked: root.darkModeToggle
                    onToggled: root.DarkMode(checked)
                }
            }
            SettingsGroup {
                title: "Sound"

                Level {
                    text: "Volume"
                    to: root.sliderSteps
                    value: root.volumeSlider
                    onMoved: value => root.OnVolumeChange(value)
                }
                Rule {}
                Toggle {
                    text: "Music"
                    checked: root.musicToggle
                    onToggled: root.OnPlayMusic(checked)
                }
                Rule {}
                Toggle {
                    text: "Sound effects"
                    checked: root.soundToggle
                    onToggled: root.OnSoundEffects(checked)
                }
            }
            SettingsGroup {
                title: "Moving on"

                Toggle {
                    text: "Continue after a sound or video"
                    checked: root.autoTapToggle
                    onToggled: root.OnAutoTap(checked)
                }
                Rule {}
                Toggle {
                    text: "Play next episode automatically"
                    checked: root.autoPlayToggle
                    onToggled: root.OnAutoPlaynextEpisode(checked)
                }
            }
        }
    }
}
