#pragma once

#include "base/enum.h"

#include <functional>
#include <string>

namespace Pourwell
{
POURWELL_ENUM(Reachability, NotReachable, ViaCarrierData, ViaLocalNetwork);

/// What the game may know about the machine that it runs on.
struct DeviceFacts
{
    std::string platform = "Android";
    int apiLevel = 34;
    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int processorCount = 0;
    /// ISO 639-1, such as "ko".
    std::string languageCode = "en";
    /// ISO 3166-1, such as "KR"; empty when the locale names none.
    std::string countryCode;
};

/// What only the host can do. Without a hook the clipboard is the game's own, and a link is only remembered.
struct DeviceHooks
{
    std::function<std::string()> readClipboard;
    std::function<void(const std::string& text)> writeClipboard;
    std::function<void(const std::string& url)> openUrl;
};

/// The machine and its services.
class Device
{
public:
    /// Read from the system on first use. Tests may change them.
    static DeviceFacts& Facts();
    /// The system language's English name, such as "Korean", or "Unknown".
    static std::string Language();
    /// 32 hexadecimal digits that stay the same for a data folder.
    static std::string UniqueId();

    /// The game's server may be on this machine, so the network counts as reachable until it is set otherwise. While
    /// it is not, requests fail and sockets break.
    static Reachability NetworkReachability();
    static bool IsNetworkReachable() { return NetworkReachability() != Reachability::NotReachable; }
    static void SetNetworkReachability(Reachability reachability);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    static void OpenUrl(const std::string& url);
    static const std::string& LastOpenedUrl();

    static DeviceHooks& Hooks();
};
} // namespace Pourwell
