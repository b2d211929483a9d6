pragma Singleton
import QtQuick

// Every colour, size and duration of the app. Sizes are in units of the canvas, which is 1080 wide.
QtObject {
    readonly property color background: "#0C0C0F"
    readonly property color surface: "#18181D"
    readonly property color raised: "#25252C"
    readonly property color outline: "#35353E"
    readonly property color scrim: "#B8000000"
    readonly property color glass: "#990C0C0F" // Behind a control that lies on a picture.
    readonly property color highlight: "#1FFFFFFF" // Over a control while it is pressed.

    readonly property color accent: "#FF7300"
    readonly property color accentSoft: "#2EFF7300"
    readonly property color danger: "#FF5A52"

    readonly property color text: "#FFFFFF"
    readonly property color textSecondary: "#B4B4BE"
    readonly property color textMuted: "#85858F"
    readonly property color textInactive: Qt.rgba(0.5, 0.5, 0.5, 1) // A tab that is not selected.
    readonly property color textOnAccent: "#170A00"

    // The readers, which have a light theme too.
    readonly property color paper: "#F4F0E8"
    readonly property color ink: "#1B1A1F"
    readonly property color inkOnDark: "#E6E2DA" // Softer than white, for whole pages of text.
    readonly property color narration: "#D9141419"
    readonly property color narrationLight: "#F2FCFAF5"
    readonly property color track: "#66909098" // Shows on a picture of any colour.

    readonly property string fontFamily: "Inter"
    readonly property string bookFamily: "Charis SIL"
    readonly property string iconFamily: "Material Icons"

    readonly property int displaySize: 80
    readonly property int titleSize: 60
    readonly property int headingSize: 48
    readonly property int bodySize: 40
    readonly property int captionSize: 33
    readonly property int smallSize: 28
    readonly property int iconSize: 60

    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int gapLarge: 40
    readonly property int margin: 48 // Between the content and the edge of the screen.
    readonly property int sectionGap: 72

    readonly property int radiusSmall: 20
    readonly property int radius: 32
    readonly property int radiusLarge: 56
    readonly property int bubbleRadius: 48
    readonly property int hairline: 3

    readonly property int touchTarget: 120
    readonly property int controlHeight: 132
    readonly property int barHeight: 168
    readonly property int avatarSize: 108
    readonly property int badgeSize: 52 // A count on a cover.
    readonly property int markerHeight: 9 // The fill bar on a cover, and the mark under the chosen one.
    readonly property int compactWidth: 440 // A control that stands alone in the middle, like a lone button.

    readonly property real disabledOpacity: 0.4
    readonly property real pressedScale: 0.97

    readonly property int fast: 120
    readonly property int normal: 220
    readonly property int slow: 360
    readonly property int spin: 900
    readonly property int settle: 500 // A panel that comes up by itself takes a tap only after a pause this long.

    readonly property real flickDeceleration: 5000
    readonly property real flickVelocity: 14000
    readonly property real wheelStep: 240
}
