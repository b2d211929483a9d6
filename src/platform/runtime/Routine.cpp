#include "platform/runtime/Routine.h"

namespace Zintu {

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(m_handle, other.m_handle);
    return *this;
}

Routine::~Routine()
{
    if (!m_handle)
        return;
    // A routine may stop itself, say by hiding its owner. It then runs on to its next wait, and ends there.
    if (m_handle.promise().isExecuting)
        m_handle.promise().isAbandoned = true;
    else
        m_handle.destroy();
}

void Routine::Resume(Handle handle)
{
    handle.promise().isExecuting = true;
    handle.resume();
    handle.promise().isExecuting = false;
    if (handle.promise().isAbandoned)
        handle.destroy();
}

void Wait::await_suspend(Routine::Handle handle) const
{
    handle.promise().wakeUp = Clock::Current().After(m_seconds, [handle] { Routine::Resume(handle); });
}

void NextFrame::await_suspend(Routine::Handle handle)
{
    handle.promise().wakeUp = Clock::Current().OnNextFrame([this, handle](double seconds) {
        m_seconds = seconds;
        Routine::Resume(handle);
    });
}

} // namespace Zintu
