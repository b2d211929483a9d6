import QtQuick
import Zintu.Core
import Zintu.Reader

MediaViewerBase {
    id: root

    visible: false
    opacity: hasImage ? 1 : 0
    gifImage: gif

    Behavior on opacity {
        enabled: root.visible
        Ease { duration: Theme.slow }
    }

    GifImage { id: gif }
}
