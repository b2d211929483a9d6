import QtQuick
import Zintu.Core
import Zintu.Legacy

// The oldest way in: one button.
Button {
    kind: Button.Secondary
    text: "Sign up with Google"
    onClicked: account.SignUpWithGoogle()

    FirebaseAccount { id: account }
}
