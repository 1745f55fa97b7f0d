#pragma once

#include <string>

// What the IAB transparency-and-consent framework has stored: "" or 0 where it has nothing.
namespace sumweave::Nuvolo::PrivacyManager {

// One "1" or "0" for each purpose.
std::string GetPurposeConsents();

int GetCmpSdkID();
int GetCmpSdkVersion();
int GetPolicyVersion();
int GetGDPRApplies();
int GetPurposeOneTreatment();
int GetUseNonStandardTexts();
std::string GetTCFConsentString();
std::string GetPublisherCC();
std::string GetVendorConsents();
std::string GetVendorLegitimateInterests();
std::string GetPurposeLegitimateInterests();
std::string GetSpecialFeaturesOptIns();
std::string GetPublisherRestrictions(int id);
std::string GetPublisherConsent();
std::string GetPublisherLegitimateInterests();
std::string GetPublisherCustomPurposesConsents();
std::string GetPublisherCustomPurposesLegitimateInterests();

// All of them, one "key: value" to a line.
std::string GetHumanReadableTCString();

}  // namespace sumweave::Nuvolo::PrivacyManager
