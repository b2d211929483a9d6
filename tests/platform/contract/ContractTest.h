#pragma once

#include "support/DeviceTest.h"
#include "support/FirebaseServers.h"

namespace Zintu::Test {

enum class Backend { Embedded, Firebase };

/// What the app may rely on from any backend. These tests reach it through the service interfaces alone.
class ContractTest : public DeviceTest, public testing::WithParamInterface<Backend> {
protected:
    void Configure(Options& options) override
    {
        if (GetParam() != Backend::Firebase)
            return;
        if (!m_servers)
            m_servers.emplace();
        UseFirebaseProject(options);
    }

    /// The servers that stand in for Firebase fall short of it in a few corners, which their README lists.
    static bool CoversEveryCorner() { return GetParam() != Backend::Firebase; }

private:
    std::optional<FirebaseServers> m_servers;
};

inline void PrintTo(Backend backend, std::ostream* out)
{
    *out << (backend == Backend::Firebase ? "Firebase" : "Embedded");
}

#define RUN_ON_EVERY_BACKEND(Suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, testing::Values(Backend::Embedded, Backend::Firebase),                   \
                             testing::PrintToStringParamName())

} // namespace Zintu::Test
