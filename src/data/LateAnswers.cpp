/*
 * Turns a burst of late answers into one redraw. Arrived starts a short wait, whose end makes a
 * redraw due; RedrawIfShown carries it out at once, or when the screen next becomes active.
 */
#include "data/LateAnswers.h"

#include "platform/runtime/SceneComponent.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {
// The reads that waited on a silent connection answer within moments of one another as it returns.
constexpr double gatheringSeconds = 0.3;
} // namespace

void LateAnswers::Follow(SceneComponent& screen, std::function<void()> redraw)
{
    // The screen owns it as its QObject parent, and deletes it.
    new LateAnswers(screen, std::move(redraw));
}

LateAnswers::LateAnswers(SceneComponent& screen, std::function<void()> redraw)
    : QObject(&screen), m_screen(screen), m_redraw(std::move(redraw))
{
    if (const auto& documents = Services::Current().documents)
        connect(documents.get(), &DocumentStore::answeredLate, this, &LateAnswers::Arrived);
    connect(&screen, &SceneComponent::activeChanged, this, &LateAnswers::RedrawIfShown);
}

void LateAnswers::Arrived()
{
    // The wait is not restarted, so a steady stream of answers cannot put off the redraw.
    if (m_gathering)
        return;
    m_gathering = Clock::Current().After(gatheringSeconds, [this] {
        m_gathering.reset();
        m_isDue = true;
        RedrawIfShown();
    });
}

void LateAnswers::RedrawIfShown()
{
    if (m_isDue && m_screen.IsActive() && !m_gathering) {
        // Cleared first, so that a call made during the redraw does not start another.
        m_isDue = false;
        m_redraw();
    }
}

} // namespace Zintu
