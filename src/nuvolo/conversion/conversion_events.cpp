/*
 * Holds the rules of this launch and runs them when something happens. Rules parses the remote
 * texts when a list is needed. A trigger then walks its list, lets CheckEventConfig decide whether
 * a rule may run, adds to the rule's stored progress if it gathers any, and hands it to FireRule.
 * Parsed rules and active-day marks last for the launch, while progress is kept in the
 * preferences. MarkActiveDay has to come before TriggerRemoteConfigEvents, which sends what was
 * marked.
 */
#include "nuvolo/conversion/conversion_events.h"

#include <array>
#include <set>

#include "common/enum_util.h"
#include "common/json_fields.h"
#include "engine/core/engine.h"
#include "nuvolo/analytics/analytics_manager.h"
#include "nuvolo/analytics/analytics_preference.h"
#include "nuvolo/analytics/facebook_platform.h"
#include "nuvolo/conversion/ad_event_names.h"
#include "nuvolo/conversion/conversion_rule.h"
#include "nuvolo/remote/firebase_remote_config.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/counters.h"
#include "nuvolo/status/status_manager.h"
#include "services/ecpm.h"

namespace sumweave::Nuvolo::EventManager {
namespace {

constexpr int kHoursPerDay = 24;

// The values index both kRuleTexts and eventDict, so their order must stay that of kRuleTexts.
enum class EventType { tCPA, tROAS, Accrue, Session, Impression };

// The remote text of each type's rules.
constexpr std::array kRuleTexts = {FirebaseRemoteConfig::tCPA, FirebaseRemoteConfig::tROAS,
                                   FirebaseRemoteConfig::Accrue, FirebaseRemoteConfig::Session,
                                   FirebaseRemoteConfig::Impression};

struct Conversions {
  // One list for each EventType. An empty list means that it has not been read yet or that the
  // remote text held no rules.
  std::array<std::vector<EventConfig>, kRuleTexts.size()> eventDict;
  std::optional<ActiveConfig> activeConfig;
  bool activeEventStatus = false;
  bool conActiveEventStatus = false;
};

Conversions& State() { return PerLaunch<Conversions>(); }

// A list that is still empty is tried again each time, since a later fetch may bring it.
void InitializeEventConfig() {
  for (size_t type = 0; type < kRuleTexts.size(); ++type) {
    std::vector<EventConfig>& rules = State().eventDict[type];
    const std::string text = rules.empty() ? kRuleTexts[type]() : "";
    if (text.empty()) continue;

    // A text that does not parse leaves its list empty, so the next trigger reads it again.
    auto [parsed, error] = ParseJsonList<EventConfig>(text);
    if (!parsed) return NuvoLogger::LogError("Parse event remote config failed. " + error);
    rules = std::move(*parsed);
  }
}

// The reference points into the launch's state. Reading again fills empty lists only, so a list
// being walked stays put, but OnConfigUpdated must not run during the walk.
const std::vector<EventConfig>& Rules(EventType type) {
  InitializeEventConfig();
  return State().eventDict[static_cast<size_t>(type)];
}

// A value of 0 or less means that the rule has no fixed value, and the caller decides what to send
// instead.
std::optional<double> FixedValue(const EventConfig& rule) {
  return rule.event_value > 0 ? std::optional<double>(rule.event_value) : std::nullopt;
}

// Returns the revenue that the rule has gathered, once that reaches its threshold.
std::optional<float> GatherRevenue(const EventConfig& rule, double revenue) {
  // Revenue that arrives while the rule may not fire is not gathered. The check must come before
  // the sum is read, since it may clear it.
  if (!CheckEventConfig(rule)) return std::nullopt;
  const std::string key = EventCounterKeys(rule.event_name).value;
  // With a threshold of 0.05, three impressions of 0.02 give sums of 0.02, 0.04 and 0.06, and the
  // third returns 0.06. A negative stored sum counts as 0.
  const float sum = std::max(Prefs().GetFloat(key), 0.0f) + static_cast<float>(revenue);
  Prefs().SetFloat(key, sum);
  return sum >= rule.thresold_float ? std::optional(sum) : std::nullopt;
}

// A mapping other than these two sends nothing.
void SendMappedSocialEvent(const EventConfig& rule) {
  if (rule.fb_map_event == "AddedToWishlist") FacebookPlatform::SendDailyInterstitialEvent();
  if (rule.fb_map_event == "AddedToCart") FacebookPlatform::SendDailyRewardVideoEvent();
}

void TriggerLevelEvent(int levelId) {
  for (const EventConfig& rule : Rules(EventType::Accrue)) {
    // The source is compared first because CheckEventConfig can reset counters, which must not
    // happen for rules of another source.
    if (rule.id != EnumName(AccrueEventId::Level) || !CheckEventConfig(rule)) continue;
    // Here the threshold is a level's number, not a count: 10 fires for level 10 and not for 11.
    if (rule.is_id && rule.thresold_int == levelId) FireRule(rule, FixedValue(rule));
  }
}

// Session rules have no threshold and send no value; the checks alone decide.
void TriggerSessionEvent() {
  for (const EventConfig& rule : Rules(EventType::Session)) {
    if (CheckEventConfig(rule)) FireRule(rule, std::nullopt);
  }
}

void TriggerActiveEvent(bool consecutive) {
  std::optional<ActiveConfig>& config = State().activeConfig;
  // Once parsed, the configuration stays for the launch, and OnConfigUpdated does not clear it. A
  // failed parse is tried again at the next call.
  if (!config) config = ParseJsonRecord<ActiveConfig>(FirebaseRemoteConfig::Active()).value;
  if (!config) return;

  const int lastDay = consecutive ? config->consecutive_days_threshold : config->accrue_days_threshold;
  const auto& names = consecutive ? config->gg_consecutive_event_name : config->gg_accrue_event_name;
  const int day = consecutive ? StatusManager::ConsecutiveActiveDays() : StatusManager::ActiveDays();
  // The lists start at day 1, so day 3 sends names[2]. A day beyond the list or with an empty name
  // sends nothing, and the mark then stays set for a later call in this launch.
  if (StatusManager::Days() > lastDay || day < 1 || day > std::ssize(names) || names[day - 1].empty()) return;

  AnalyticsManager::SendEvent(names[day - 1]);
  (consecutive ? State().conActiveEventStatus : State().activeEventStatus) = false;
}

// Returns how many full-screen ads this day since the install has now had.
int CountFullscreenImpression() {
  const EventCounterKeys keys(EventConst::DailyFullScreenIAP);
  const int day = StatusManager::Hours() / kHoursPerDay;
  // The count belongs to one day, so a new day index drops it before this impression is added.
  // Hours 0 to 23 are day 0, and hour 24 starts day 1.
  if (Prefs().GetInt(keys.times) != day) {
    Prefs().SetInt(keys.times, day);
    Prefs().DeleteKey(keys.value);
  }
  return IncrementCounter(keys.value);
}

}  // namespace

void TriggerImpressionEvent(double revenue) {
  for (const EventConfig& rule : Rules(EventType::Impression)) {
    // Compares the revenue of this one impression; nothing is added up between impressions.
    if (CheckEventConfig(rule) && revenue >= rule.thresold_float)
      FireRule(rule, FixedValue(rule).value_or(revenue));
  }
}

void TriggerTcpaEvent(double value) {
  for (const EventConfig& rule : Rules(EventType::tCPA)) {
    // The sum is kept after a firing, so the next impression qualifies again unless the rule is
    // single or resets once sent.
    if (GatherRevenue(rule, value)) FireRule(rule, FixedValue(rule));
  }
}

void TriggerTroasEvent(double value) {
  for (const EventConfig& rule : Rules(EventType::tROAS)) {
    const auto sum = GatherRevenue(rule, value);
    if (!sum) continue;
    // Gathering starts again from 0, so each firing reports just the revenue since the one before.
    // The sum was taken out above and is still there to be sent.
    Prefs().SetFloat(EventCounterKeys(rule.event_name).value, 0);
    FireRule(rule, FixedValue(rule).value_or(*sum));
  }
}

void TriggerAccrueEvent(AccrueEventId source) {
  for (const EventConfig& rule : Rules(EventType::Accrue)) {
    if (rule.id != EnumName(source) || !CheckEventConfig(rule)) continue;
    // The count is not cleared here. With a threshold of 5 the fifth event fires and so does the
    // sixth, unless CheckEventConfig stops the rule or resets it in between.
    if (IncrementCounter(EventCounterKeys(rule.event_name).value) < rule.thresold_int) continue;
    FireRule(rule, FixedValue(rule));
    if (!rule.is_hide) SendMappedSocialEvent(rule);
  }
}

void TriggerFbAdsToPurchaseEvent(float revenue) { FacebookPlatform::SendIAAAdEvent(revenue); }

void AnalyticFillEcpm(int format, double value) {
  std::set<float> countedFloors;
  // The rules' windows and firings are not checked, so fills count even while a rule may not fire.
  for (const EventConfig& rule : Rules(EventType::tROAS)) {
    for (const EventConfig::PreFillEcpm& fill : rule.pre_ecpm) {
      if (fill.format != format || ToEcpm(value) < fill.ecpm) continue;
      // Several rules may name the same floor, and a fill must count once for it. With floors of
      // 5, 10 and 5, an eCPM of 7 adds one to floor 5 and nothing to 10.
      if (!countedFloors.insert(fill.ecpm).second) continue;
      AnalyticsPreference::SetAdFillEcpmCount(format, fill.ecpm);
      NuvoLogger::Log(fmt::format("Ad {} set to ecpm {}", format, fill.ecpm));
    }
  }
}

void HandleLevelSuccessEvent(int levelId) {
  IncrementCounter(StatusConst::Levels);
  TriggerLevelEvent(levelId);
  TriggerAccrueEvent(AccrueEventId::Level);
  FacebookPlatform::SendLevelComplete();
}

void TriggerFullscreenIAPEvent(double revenue, const std::string& currency, bool isPurchase) {
  // The key is never removed here, so unlocking lasts. If remote configuration asks for 3 ads, the
  // first two of a day send nothing, and the third unlocks the event and is itself sent. A
  // purchase skips the count.
  if (!Prefs().HasKey(EventConst::DailyFullScreenIAP)) {
    if (!isPurchase && CountFullscreenImpression() < FirebaseRemoteConfig::FullscreenIAP()) return;
    Prefs().SetInt(EventConst::DailyFullScreenIAP, 1);
  }
  AnalyticsManager::SendEvent(EventConst::DailyFullScreenIAP, {{"currency", currency}, {"value", revenue}});
}

// Only sets marks, since the event names come from remote configuration, which is read when the
// marks are sent.
void MarkActiveDay(bool isConsecutive) {
  State().activeEventStatus = true;
  State().conActiveEventStatus = isConsecutive;
}

// A sent active-day event clears its mark, but session rules have none, so a second call would run
// them again.
void TriggerRemoteConfigEvents() {
  if (State().activeEventStatus) TriggerActiveEvent(/*consecutive=*/false);
  if (State().conActiveEventStatus) TriggerActiveEvent(/*consecutive=*/true);
  TriggerSessionEvent();
}

// Stored progress is left alone, so a rule that comes back under the same event name goes on from
// where it was.
void OnConfigUpdated() { State().eventDict = {}; }

void ABUserProperty(const std::string& name, const std::string& param, const std::string& value) {
  // The value is part of the key, so a player who moves to another group of the same test is
  // reported once for that group too.
  const std::string key = name + "_" + value;
  if (Prefs().HasKey(key)) return;
  Prefs().SetInt(key, 1);
  AnalyticsManager::SendEvent(name, param, value);
  AnalyticsManager::UserProperty(name, value);
}

}  // namespace sumweave::Nuvolo::EventManager
