#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace Zintu {

/// Why a request to a service failed.
struct Error {
    enum class Code { Cancelled, InvalidArgument, NotFound, AlreadyExists, Denied, Unavailable, Internal };

    Code code = Code::Internal;
    QString message; ///< A sentence that a person can act on.
};

/// The outcome of a request: its value, or the error. `Result<>` has no value to speak of.
template <typename T = std::monostate>
class Result {
public:
    Result(T value = {}) : m_outcome(std::move(value)) {}
    Result(Error error) : m_outcome(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(m_outcome); }
    const T& Value() const { return std::get<T>(m_outcome); }
    const Error& Failure() const { return std::get<Error>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

/// Receives the outcome of a request: exactly once, on the main thread, and never before the request has returned.
template <typename T = std::monostate>
using Answer = std::function<void(const Result<T>&)>;

} // namespace Zintu
