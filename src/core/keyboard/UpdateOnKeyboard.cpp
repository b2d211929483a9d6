/*
 * Copies the keyboard's height, never below zero, at creation and again whenever the device
 * reports a change.
 */
#include "core/keyboard/UpdateOnKeyboard.h"

#include "config/Config.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

void UpdateOnKeyboard::OnCreate()
{
    const auto follow = [this] { keyboardHeight = std::max(0, Config::KeyboardHeight()); };
    connect(Services::Current().device.get(), &Device::keyboardHeightChanged, this, follow);
    follow();
}

} // namespace Zintu
