#pragma once

#include <functional>

// The app-tracking authorisation of another phone platform. Here there is none to ask for, and no answer
// comes.
namespace sumweave::Nuvolo::ATTStatusBinding {

enum class AuthorizationTrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

inline void RequestAuthorizationTracking(const std::function<void(int status)>& /*callback*/ = nullptr) {}
// No request keeps its callback, so there is nobody to tell.
inline void AppTransparencyTrackingRequestCompleted(int /*status*/) {}

constexpr AuthorizationTrackingStatus GetAuthorizationTrackingStatus() {
  return AuthorizationTrackingStatus::NOT_DETERMINED;
}

}  // namespace sumweave::Nuvolo::ATTStatusBinding
