#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace sumweave {

struct TextPage {
  struct Section {
    std::string heading;
    std::string text;
  };

  std::string title;
  std::vector<Section> sections;
};

// What the local web view shows in place of a browser.
class PageView : public Object {
 public:
  // Stays until the player closes it.
  virtual void Show(const TextPage& page, Action onClosed) = 0;
};

}  // namespace sumweave
