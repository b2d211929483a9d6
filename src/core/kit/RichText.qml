import QtQuick
import Zintu.Core
import Zintu.Runtime

// Text with the app's own tags. Set `markup`, not `text`.
Label {
    property string markup

    text: Markup.ToHtml(markup)
    textFormat: Text.RichText
    elide: Text.ElideNone

    Accessible.name: Markup.ToPlainText(markup)
}
