#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "services/service_params.h"

namespace sumweave {

// What the analytics stand-ins received, one JSON line each. When the file outgrows its limit, the older half
// is dropped. A file that cannot be written loses its lines and disturbs nothing else.
class AnalyticsLog {
 public:
  static constexpr std::uintmax_t kUsualMaxBytes = 4 << 20;

  explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes = kUsualMaxBytes);

  void Write(std::string_view to, std::string_view name, const ServiceParams& params);

 private:
  void Open();
  void DropOlderHalf();

  std::filesystem::path m_File;
  std::uintmax_t m_MaxBytes;
  std::uintmax_t m_Bytes = 0;
  std::ofstream m_Stream;
};

}  // namespace sumweave
