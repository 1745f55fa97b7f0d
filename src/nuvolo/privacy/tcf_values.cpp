/*
 * Reads the consent framework's stored values through the consent service, building each key from
 * the name of an enum member. The public getters go through Text, or through Number where the
 * value is an integer. Nothing is cached, so each call sees what is stored at that moment.
 */
#include "nuvolo/privacy/tcf_values.h"

#include "common/enum_util.h"
#include "common/number_text.h"
#include "engine/core/engine.h"
#include "services/consent_service.h"

namespace sumweave::Nuvolo::PrivacyManager {
namespace {

// Each is stored under "IABTCF_" and its name.
enum class Field {
  // These names are part of the storage keys, so renaming a member makes its getter look under
  // another key.
  CmpSdkID,
  CmpSdkVersion,
  PolicyVersion,
  // Starts in lower case because the framework's key is "IABTCF_gdprApplies".
  gdprApplies,
  PublisherCC,
  PurposeOneTreatment,
  UseNonStandardTexts,
  TCString,
  VendorConsents,
  VendorLegitimateInterests,
  PurposeConsents,
  PurposeLegitimateInterests,
  SpecialFeaturesOptIns,
  PublisherRestrictions,
  PublisherConsent,
  PublisherLegitimateInterests,
  PublisherCustomPurposesConsents,
  PublisherCustomPurposesLegitimateInterests,
};

// Publisher restrictions have one entry per purpose, with the number appended: purpose 2 gives
// "IABTCF_PublisherRestrictions2". For the other fields purposeId is ignored.
std::string KeyOf(Field field, int purposeId = 0) {
  const std::string key = fmt::format("IABTCF_{}", EnumName(field));
  return field == Field::PublisherRestrictions ? key + std::to_string(purposeId) : key;
}

std::string Text(Field field, int purposeId = 0) {
  return Service<ConsentService>().FrameworkValue(KeyOf(field, purposeId));
}

// Missing text and text that is no number both become 0, so a caller cannot tell them from a
// stored 0. Where that matters, the text has to be looked at instead.
int Number(Field field) { return ParseInt(Text(field)).value_or(0); }

}  // namespace

std::string GetPurposeConsents() { return Text(Field::PurposeConsents); }

int GetCmpSdkID() { return Number(Field::CmpSdkID); }
int GetCmpSdkVersion() { return Number(Field::CmpSdkVersion); }
int GetPolicyVersion() { return Number(Field::PolicyVersion); }
int GetGDPRApplies() { return Number(Field::gdprApplies); }
int GetPurposeOneTreatment() { return Number(Field::PurposeOneTreatment); }
int GetUseNonStandardTexts() { return Number(Field::UseNonStandardTexts); }
std::string GetTCFConsentString() { return Text(Field::TCString); }
std::string GetPublisherCC() { return Text(Field::PublisherCC); }
std::string GetVendorConsents() { return Text(Field::VendorConsents); }
std::string GetVendorLegitimateInterests() { return Text(Field::VendorLegitimateInterests); }
std::string GetPurposeLegitimateInterests() { return Text(Field::PurposeLegitimateInterests); }
std::string GetSpecialFeaturesOptIns() { return Text(Field::SpecialFeaturesOptIns); }
std::string GetPublisherRestrictions(int id) { return Text(Field::PublisherRestrictions, id); }
std::string GetPublisherConsent() { return Text(Field::PublisherConsent); }
std::string GetPublisherLegitimateInterests() { return Text(Field::PublisherLegitimateInterests); }
std::string GetPublisherCustomPurposesConsents() { return Text(Field::PublisherCustomPurposesConsents); }
std::string GetPublisherCustomPurposesLegitimateInterests() {
  return Text(Field::PublisherCustomPurposesLegitimateInterests);
}

std::string GetHumanReadableTCString() {
  std::vector<std::string> lines;
  // Walking the enum means that a new member shows up here without further work. Numbers are
  // printed as the stored text, so a missing one appears blank and not as 0.
  for (const Field field : EnumMembers<Field>()) lines.push_back(KeyOf(field) + ": " + Text(field));
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace sumweave::Nuvolo::PrivacyManager
