/*
 * Mirrors Qt's accessibility activation in one flag, which stays false until FollowListening() has
 * installed the observer and Qt reports a change to it.
 */
#include "platform/runtime/accessibility/base/Listening.h"

#include <QAccessible>

namespace Zintu::Accessibility {

namespace {

bool isOn = false;

class Listener : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { isOn = active; }
};

} // namespace

bool IsOn()
{
    return isOn;
}

void FollowListening()
{
    static Listener listener;
    QAccessible::installActivationObserver(&listener);
}

} // namespace Zintu::Accessibility
