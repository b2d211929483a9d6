import QtQuick
import Zintu.Core
import Zintu.Legacy
import Zintu.Runtime

LineViewBase {
    id: root

    // The page's area as seen from this line, for a picture that fills the screen.
    property real pageTop
    property real pageHeight
    property Item next // A press on the line steps on, as a tap on the page does.

    height: isQuoted ? bubble.height : isPlanetext ? narration.height : isInline ? inlinePicture.height : 0
    visible: false
    avatarTexture: face
    inlineImageTexture: inlinePicture
    fullScreenImageTexture: fullPicture

    Ease on opacity { running: root.visible; from: 0; to: 1 }

    Rectangle {
        x: root.isLeft ? Theme.gap : root.width - width - Theme.gap
        anchors.bottom: parent.bottom
        width: Theme.avatarSize
        height: width
        radius: width / 2
        color: root.color
        visible: root.hasAvatar && root.isNewest

        Heading {
            anchors.centerIn: parent
            visible: text !== ""
            text: root.avatarLabel
            Accessible.ignored: true // The bubble says who speaks.
        }
        Picture {
            id: face
            anchors.fill: parent
            radius: width / 2
        }
    }
    TextBubble {
        id: bubble

        readonly property int inset: Theme.avatarSize + Theme.gap + Theme.gapSmall

        x: root.isLeft ? inset : root.width - width - inset
        visible: root.isQuoted
        widest: root.width - 2 * inset
        markup: root.isQuoted ? root.label : ""
        speaker: root.speaker
        color: root.color
        isLeft: root.isLeft
        hasCorner: root.isNewest
        pressesAs: root.next
    }
    Rectangle {
        id: narration
        x: Theme.margin
        width: root.width - 2 * x
        height: told.height
        radius: Theme.radius
        color: Theme.narration
        visible: root.isPlanetext

        RichText {
            id: told
            width: parent.width
            padding: Theme.radius
            markup: root.isPlanetext ? root.label : ""
            font.family: Theme.bookFamily
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            ScreenReader.pressesAs: root.next
        }
    }
    InlineImage {
        id: inlinePicture
        width: root.width
        visible: root.isInline
        Accessible.role: Accessible.Graphic
        Accessible.name: "Picture"
        ScreenReader.pressesAs: root.next
    }
    Rectangle {
        y: root.pageTop
        width: root.width
        height: root.pageHeight
        color: Theme.background
        visible: root.isFullScreen

        MediaView {
            id: fullPicture
            anchors.fill: parent
            Accessible.role: Accessible.Graphic
            Accessible.name: "Picture"
            ScreenReader.pressesAs: root.next
        }
    }
}
