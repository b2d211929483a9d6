#pragma once

#include "core/storage/StorageManager.h"
#include "support/DeviceTest.h"
#include "support/Phone.h"
#include "support/Pictures.h"

namespace Zintu::Test {

/// A device with a window, whose scenes each have a storage manager.
class StorageTest : public DeviceTest {
protected:
    void OnStart() override
    {
        phone.emplace(clock);
        NextScene();
    }
    void OnStop() override { phone.reset(); }

    void NextScene() { phone->Show("Item {}"); }
    static StorageManager& Storage() { return *StorageManager::Instance(); }
    qsizetype Downloads() const { return faults.Requests(Op::Download).size(); }

    std::optional<Phone> phone;
};

} // namespace Zintu::Test
