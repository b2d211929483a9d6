#pragma once

#include <QtGlobal>

#include <concepts>
#include <memory>

namespace Zintu {

/// Ties callbacks to their owner, and to what it was showing when it asked.
class Tether {
public:
    Tether() = default;
    Q_DISABLE_COPY_MOVE(Tether)

    /// Wraps `call` so that it does nothing once this tether is cut or gone.
    template <typename Call>
    auto Tie(Call call) const
    {
        return [ line = std::weak_ptr(m_line), call = std::move(call) ]<typename... Arguments>(
            Arguments && ... arguments) requires std::invocable<const Call&, Arguments...>
        {
            if (!line.expired())
                call(std::forward<Arguments>(arguments)...);
        };
    }

    /// Drops every callback tied so far.
    void Cut() { m_line = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> m_line = std::make_shared<bool>();
};

} // namespace Zintu
