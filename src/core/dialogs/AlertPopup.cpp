/*
 * Fills the dialog's texts, then reports the pressed button and destroys the dialog.
 */
#include "core/dialogs/AlertPopup.h"

#include "platform/runtime/Items.h"

namespace Zintu {

void AlertPopup::Show(const QString& title, const QString& message, const QString& okText, const QString& cancelText,
                      std::function<void(int)> callback)
{
    titleText = title;
    detailText = message;
    okbtnText = okText;
    cancelBtnText = cancelText;
    clickCallback = std::move(callback);
}

void AlertPopup::OnBtnClick(int index)
{
    // The callback is taken out before it runs, so it is called once at most.
    if (const auto callback = std::exchange(clickCallback, {}))
        callback(index);
    Destroy(this);
}

} // namespace Zintu
