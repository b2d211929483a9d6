#pragma once

#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace Zintu::Test {

/// What an operation hands to the callback it is given, once all has settled; nothing when that was not called:
/// `Heard<bool>([](auto callback) { FirestoreManager::FollowUser("ada", callback); })`.
template <typename T, typename Operation>
std::optional<T> Heard(Operation operation)
{
    const auto heard = std::make_shared<std::optional<T>>();
    operation([heard](const T& value) {
        EXPECT_FALSE(heard->has_value()) << "Called twice.";
        heard->emplace(value);
    });
    Settle();
    return *heard;
}

} // namespace Zintu::Test
