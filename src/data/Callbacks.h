#pragma once

#include <functional>

namespace Zintu {

/// Receives what a read found.
template <typename T>
using Reply = std::function<void(const T&)>;
/// Learns whether a write succeeded.
using Outcome = std::function<void(bool)>;
/// Learns that something happened, such as the failure of a read.
using Notice = std::function<void()>;

/// Calls `callback` unless the caller left it out.
template <typename Callback, typename... Arguments>
void Notify(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace Zintu
