#pragma once

#include "support/DeviceTest.h"
#include "support/Phone.h"

namespace Zintu::Test {

/// A test on a device with the app's window open. No scene shows until the test opens one, also after a restart.
class AppTest : public DeviceTest {
protected:
    void OnStart() override { phone.emplace(clock); }
    void OnStop() override { phone.reset(); }

    std::optional<Phone> phone;
};

/// The same, on the sample catalogue.
class SampleTest : public AppTest {
protected:
    QString CatalogueFolder() override { return SampleCatalogue(); }
};

} // namespace Zintu::Test
