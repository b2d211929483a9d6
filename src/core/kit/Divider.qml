import QtQuick
import Zintu.Core

// A hairline between rows.
Rectangle {
    implicitHeight: Theme.hairline
    color: Theme.raised
}
