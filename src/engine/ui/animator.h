#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

// Named animations that a template defines and a view sets off without knowing what they look like.
// One plays at a time, and hiding the node stops it.
class Animator : public Component {
 public:
  using Builder = std::function<void(Sequence&)>;

  void Define(std::string trigger, Builder build) { m_Builders[std::move(trigger)] = std::move(build); }

  // An unknown trigger only stops what is playing.
  void SetTrigger(std::string_view trigger) {
    m_Playing.Restart(*this);
    if (const auto found = m_Builders.find(trigger); found != m_Builders.end()) found->second(m_Playing);
  }

 private:
  void OnDisable() override { m_Playing.Kill(); }

  std::map<std::string, Builder, std::less<>> m_Builders;
  Sequence m_Playing;
};

}  // namespace sumweave
