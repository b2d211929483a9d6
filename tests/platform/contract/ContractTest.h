#pragma once

#include "support/DeviceTest.h"

namespace Zintu::Test {

/// A backend that the contract holds for.
struct Backend {
    std::string name;
    /// Points the options at it, before each start. Each test must find it empty.
    std::function<void(Options&)> configure = [](Options&) {};
};

/// Every backend. One more entry here runs the whole contract against it.
inline std::vector<Backend> Backends()
{
    return {{"Embedded"}};
}

/// What the app may rely on from any backend. These tests reach it through the service interfaces alone.
class ContractTest : public DeviceTest, public testing::WithParamInterface<Backend> {
protected:
    void Configure(Options& options) override { GetParam().configure(options); }
};

#define RUN_ON_EVERY_BACKEND(Suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, testing::ValuesIn(Backends()),                                           \
                             [](const auto& info) { return info.param.name; })

inline void PrintTo(const Backend& backend, std::ostream* out)
{
    *out << backend.name;
}

} // namespace Zintu::Test
