import QtQuick
import Zintu.Core

// The app's one kind of motion: short, and slowing down towards its end.
NumberAnimation {
    duration: Theme.normal
    easing.type: Easing.OutCubic
}
