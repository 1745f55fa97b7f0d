#pragma once

namespace sumweave {

// The tabs of the Home scene, from left to right.
enum class HomeBarType { Home, Daily, Battle };

}  // namespace sumweave
