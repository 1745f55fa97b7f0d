/*
 * Simulates auctions and full-screen shows. A request settles its price and outcome at once and
 * delivers them after a delay. A presented ad becomes m_Show, of which there is one at a time:
 * BeginShow fills it, reports to its listener and pauses the app, PlayVideo counts down to a
 * reward, and CloseAd ends it. The script is asked at the start of a request or show and can fail
 * it or withhold its answer.
 */
#include "services/local/ads/local_ad_network.h"

#include <utility>
#include <vector>

#include "common/json_fields.h"
#include "engine/core/engine.h"
#include "services/ecpm.h"

namespace sumweave {
namespace {

constexpr double kLowestEcpm = 2;
constexpr double kHighestEcpm = 120;
constexpr int kNoFillCode = 1;
constexpr int kDisplayFailedCode = 2;

struct FloorTable {
  struct Unit {
    std::string aid;
    double ecpm = 0;

    void ReadFields(JsonFields& fields) {
      fields.Read("aid", aid);
      fields.Read("ecpm", ecpm);
    }
  };

  std::vector<Unit> units;

  void ReadFields(JsonFields& fields) {
    fields.Read("interstitial", units);
    fields.Read("rewarded", units);
  }
};

}  // namespace

// Inverting the bits keeps this seed unequal to the launch's, while the same launch seed still
// gives the same prices.
LocalAdNetwork::LocalAdNetwork() : m_Random(~Engine::Get().GetHost().seed) {}

void LocalAdNetwork::SetFloors(std::string_view floorsJson) {
  // Text that cannot be parsed gives an empty table, which leaves the floors as they were.
  const FloorTable table = ParseJsonRecord<FloorTable>(floorsJson).value.value_or(FloorTable());
  for (const auto& [aid, ecpm] : table.units) m_Floors[aid] = ecpm;
}

// Cubing makes most prices low and a few high, as in a real auction.
double LocalAdNetwork::DrawEcpm() {
  const double draw = m_Random.Value();
  // A draw of 0.5 gives 2 + 118 * 0.125 = 16.75, and one of 0.9 gives about 88.
  return kLowestEcpm + (kHighestEcpm - kLowestEcpm) * draw * draw * draw;
}

void LocalAdNetwork::Request(const Object& owner, const std::string& unitId, std::string_view format,
                             Listener onAnswer) {
  const LoadFault fault = script.load ? script.load(unitId) : LoadFault::None;
  // Leaves before a price is drawn, so a silent request does not advance the generator. A NoFill
  // one does, unless the script sets the price.
  if (fault == LoadFault::Silence) return;

  const double ecpm = script.ecpm ? script.ecpm(unitId) : DrawEcpm();
  const auto floor = m_Floors.find(unitId);
  AdEvent answer{AdEventType::LoadFailed, {.unitId = unitId}, {kNoFillCode, "No fill"}};
  // A price equal to the floor fills: with a floor of 16.75, a price of 16.75 loads and 16.74 does
  // not.
  if (fault == LoadFault::None && (floor == m_Floors.end() || ecpm >= floor->second)) {
    answer = {AdEventType::Loaded,
              {.unitId = unitId,
               .revenue = ecpm / kImpressionsPerEcpm,
               .networkName = script.networkName,
               .format = std::string(format),
               .waterfall = "Simulated"}};
  }
  // The outcome is already fixed, so floors changed during the delay do not affect this answer.
  CallAfter(owner, kLoadSeconds, [answer, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
}

void LocalAdNetwork::Present(FullScreenAdKind kind, MediatedAd ad, bool isLoaded, Listener listener) {
  Engine::Get().Post(*this, [this, kind, ad = std::move(ad), isLoaded, listener = std::move(listener)] {
    BeginShow(kind, ad, isLoaded, listener);
  });
}

void LocalAdNetwork::BeginShow(FullScreenAdKind kind, const MediatedAd& ad, bool isLoaded,
                               const Listener& listener) {
  const ShowFault fault = script.show ? script.show() : ShowFault::None;
  if (fault == ShowFault::Silence) return;
  // A show already running is left untouched; only the new one fails.
  if (fault == ShowFault::DisplayFailure || !isLoaded || m_Show) {
    return listener({AdEventType::DisplayFailed, ad, {kDisplayFailedCode, "The ad could not be displayed"}});
  }

  m_Show = std::make_unique<Show>();
  Show& show = *m_Show;
  show.kind = kind;
  show.ad = ad;
  show.listener = listener;
  show.fault = fault;
  if (m_View) m_View->ShowFullScreen(kind, Guard([this] { CloseAd(); }));
  show.Report(AdEventType::Displayed);
  show.Report(AdEventType::RevenuePaid);
  Engine::Get().SetPaused(PauseReason::Ad, true);
  // Run on the show, not on the network, so that it counts while the app is paused and ends if the
  // ad is closed early, without a reward.
  if (kind == FullScreenAdKind::Rewarded) RunRoutine(show, PlayVideo());
}

Routine LocalAdNetwork::PlayVideo() {
  // With three seconds the view gets 3, 2 and 1, a second apart, then 0 together with the reward.
  for (int left = kVideoSeconds; left > 0; --left) {
    if (m_View) m_View->SetSecondsToReward(left);
    co_await WaitForSeconds{1};
  }
  if (m_View) m_View->SetSecondsToReward(0);
  m_Show->Report(AdEventType::RewardReceived);
}

std::optional<FullScreenAdKind> LocalAdNetwork::AdOnScreen() const {
  return m_Show ? std::optional(m_Show->kind) : std::nullopt;
}

void LocalAdNetwork::CloseAd() {
  if (!m_Show) return;
  const ShowFault fault = m_Show->fault;
  // Copies the listener and the ad, because the show that holds them is destroyed before this
  // runs.
  const Action reportClose = [listener = m_Show->listener, ad = m_Show->ad] {
    listener({AdEventType::Hidden, ad});
  };
  m_Show.reset();
  if (m_View) m_View->HideFullScreen();

  // LostClose matches neither line: the ad goes away and the app resumes, but Hidden is never
  // reported.
  if (fault == ShowFault::None) Engine::Get().Post(*this, reportClose);
  if (fault == ShowFault::LateClose) CallAfter(*this, kLateCloseSeconds, reportClose);
  // Looks at m_Show when it runs, not now, so the app stays paused if another ad has begun by
  // then.
  Engine::Get().Post(*this, [this] { Engine::Get().SetPaused(PauseReason::Ad, m_Show != nullptr); });
}

}  // namespace sumweave
