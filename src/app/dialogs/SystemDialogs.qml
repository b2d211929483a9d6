import QtQuick

// Shows the current one of the desktop's dialogs. Each is loaded only when it is asked for.
Loader {
    id: overlay

    required property QtObject dialogs
    readonly property var views: ({
        "": "",
        "alert": "SystemAlert.qml",
        "share": "ShareSheet.qml",
        "gallery": "GallerySheet.qml",
        "account": "AccountChooser.qml"
    })

    // Keys go to the dialog, and not to a field behind it.
    onLoaded: item.forceActiveFocus()
    Keys.onEscapePressed: dialogs.Dismiss()

    Connections {
        target: overlay.dialogs

        function onCurrentChanged() {
            overlay.setSource(overlay.views[overlay.dialogs.current.kind], { dialogs: overlay.dialogs })
        }
    }
}
