#pragma once

#include <string>

// What stands in for a phone's services. Nothing that they are given leaves the machine.
namespace Pourwell::Desktop
{
/// The ads run in test mode only on a tester's device.
void InstallAdsStandIns(bool testDevice);
/// The two analytics services, attribution, the social network and the ad-fraud measurement.
void InstallReportingStandIns();
void InstallCloudServicesStandIn();
void InstallGamesServiceStandIn();
/// Device ids, notifications, the review sheet and the vibration motor.
void InstallPhoneStandIns();
void InstallRewardsAppStandIn();

inline void InstallPlatformStandIns(bool testDevice)
{
    InstallAdsStandIns(testDevice);
    InstallReportingStandIns();
    InstallCloudServicesStandIn();
    InstallGamesServiceStandIn();
    InstallPhoneStandIns();
    InstallRewardsAppStandIn();
}

/// Whom the games service signs in from now on. With an empty name only a sign-in by hand succeeds.
void SwitchGamesAccount(const std::string& name);
/// Makes the campaign database name this campaign for this device.
void AttributeDeviceTo(const std::string& campaign);
/// The name of the link status that the rewards app reports at the next start.
void SetRewardsAppStatus(const std::string& status);
/// Makes the rewards app report something earned.
void ReportEarnGrant(const std::string& grantId);
/// The same for as long as the data folder lasts.
std::string AdvertisingId();
} // namespace Pourwell::Desktop
