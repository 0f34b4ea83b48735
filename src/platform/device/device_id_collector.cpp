/*
 * Reads the app-set id and then the advertising id, and hands both to DeviceIdStore, from where
 * lookups and logs take them. A failed read is logged and does not stop the other.
 */
#include "platform/device/device_id_collector.h"

#include "base/log.h"
#include "platform/device/device_id_store.h"
#include "platform/sdk/device_sdks.h"

namespace Pourwell::Platform
{
namespace
{
/// A read can fail as it is asked for, or in its answer.
Task<std::string> ReadOrEmpty(Task<std::string> (IDeviceIdSdk::*read)(), const char* setupFailure,
                              const char* answerFailure)
{
    Task<std::string> answer;
    try
    {
        answer = (Sdk<IDeviceIdSdk>::Get().*read)();
        co_return co_await answer;
    }
    catch (const std::exception& error)
    {
        // The task is still unassigned when the call itself threw, which tells a failed setup from
        // a failed answer.
        Log::Warning("[DeviceId] {0}: {1}", answer.IsValid() ? answerFailure : setupFailure, error);
        co_return "";
    }
}
} // namespace

Task<> DeviceIdCollector::CollectAsync(std::stop_token cancel)
{
    const std::string asid = co_await ReadOrEmpty(&IDeviceIdSdk::ReadAppSetId, "ASID JNI setup failed", "ASID failed");
    const std::string gaid =
        co_await ReadOrEmpty(&IDeviceIdSdk::ReadAdvertisingId, "GAID JNI failed", "GAID JNI failed");
    // Checked after both reads and before either write, so a cancelled collection leaves the
    // stored ids as they were.
    ThrowIfCancelled(cancel);
    DeviceIdStore::Set(DeviceIdStore::AsidKey, asid);
    DeviceIdStore::Set(DeviceIdStore::GaidKey, gaid);
    Log::Info("[DeviceId] AOS gaid={0}, asid={1}", DeviceIdStore::Short(gaid), DeviceIdStore::Short(asid));
}
} // namespace Pourwell::Platform
