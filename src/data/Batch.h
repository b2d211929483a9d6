#pragma once

#include "data/Callbacks.h"
#include "platform/services/Result.h"

#include <memory>

namespace Zintu {

/// Waits for a set of requests, and for those that their answers add, and then tells whether all succeeded.
/// Copies stand for the same set. It needs at least one request.
class Batch {
public:
    explicit Batch(Outcome done) : m_state(std::make_shared<State>(State{.done = std::move(done)})) {}

    /// The answer for one more request. `next` receives its value.
    template <typename T = std::monostate>
    Answer<T> Expect(Reply<T> next = {}) const
    {
        return [end = Step(), next = std::move(next)](const Result<T>& result) {
            if (result.Ok())
                Notify(next, result.Value());
            end(result.Ok());
        };
    }

    /// Adds a step, which ends when what this returns is called.
    Outcome Step() const
    {
        ++m_state->waiting;
        return [state = m_state](bool succeeded) {
            state->succeeded &= succeeded;
            if (--state->waiting == 0)
                Notify(state->done, state->succeeded);
        };
    }

private:
    struct State {
        Outcome done;
        int waiting = 0;
        bool succeeded = true;
    };

    std::shared_ptr<State> m_state;
};

} // namespace Zintu
