#pragma once

#include "legacy/account/popup/AccountPopup.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"

namespace Zintu::Legacy {

/// Lets the tools show the account pop-up, which nothing in the app opens.
class AccountPopupOpener : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQmlComponent, accountPopup)

public:
    Q_INVOKABLE void Open() { Instantiate<AccountPopup>(accountPopup, Stage::Current().SceneLayer())->Show({}); }
};

} // namespace Zintu::Legacy
