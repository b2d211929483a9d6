#pragma once

#include "platform/services/Result.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <optional>

namespace Zintu::Test {

/// Makes a request with the answer it is handed, and waits for the outcome:
/// `Await<QString>([&](auto answer) { documents.Add("users", {}, answer); })`.
template <typename T = std::monostate, typename Request>
Result<T> Await(Request request)
{
    const auto outcome = std::make_shared<std::optional<Result<T>>>();
    request(Answer<T>([outcome](const Result<T>& result) {
        EXPECT_FALSE(outcome->has_value()) << "Answered twice.";
        *outcome = result;
    }));
    EXPECT_FALSE(outcome->has_value()) << "Answered before the request returned.";
    Settle();
    EXPECT_TRUE(outcome->has_value()) << "Never answered.";
    return outcome->value_or(Error{Error::Code::Internal, "Never answered."});
}

/// The value of an outcome that must be a success.
template <typename T>
T ValueOf(const Result<T>& result)
{
    if (result.Ok())
        return result.Value();
    ADD_FAILURE() << result.Failure().message.toStdString();
    return {};
}

/// The code of an outcome's error; none for a success.
template <typename T>
std::optional<Error::Code> CodeOf(const Result<T>& result)
{
    return result.Ok() ? std::nullopt : std::optional(result.Failure().code);
}

} // namespace Zintu::Test
