/*
 * Shows the dialog and passes the pressed button to its callback.
 */
#include "legacy/hub/Popup.h"

#include "data/Callbacks.h"

namespace Zintu::Legacy {

void Popup::Show(const QString& title, const QString& OkText, const QString& canceltext, CallBack callBack)
{
    titleLabel = title;
    positiveLabel = OkText;
    nagitiveLabel = canceltext;
    callingback = std::move(callBack);
    setVisible(true);
}

void Popup::Close(int button)
{
    setVisible(false);
    // The callback is taken out first, so it may itself call Show with a new one.
    Notify(std::exchange(callingback, {}), button);
}

} // namespace Zintu::Legacy
