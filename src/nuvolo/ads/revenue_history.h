#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nuvolo/ads/ad_format.h"

namespace sumweave::Nuvolo {

// The revenues of the latest fills, oldest first, kept across launches in single precision.
class RevenueHistory {
 public:
  static constexpr int kDefaultSize = 3;
  static constexpr int kMaxSize = 100;

  // `keyPattern` is filled with the name of the format and an index, and must outlive the history.
  RevenueHistory(std::string_view keyPattern, AdFormat format) : m_KeyPattern(keyPattern), m_Format(format) {}

  // Takes effect at the next `Add`. Any number is allowed, and held within 0 and `kMaxSize`.
  void SetSize(std::int64_t size);
  size_t Size() const { return m_Size; }

  // One that comes before the launch's first `Max` starts the history afresh.
  void Add(double revenue);
  // Never below 0. While the history is empty, this reads back the stored one first.
  double Max();

  bool IsEmpty() const { return m_Revenues.empty(); }
  const std::vector<double>& Revenues() const { return m_Revenues; }

 private:
  std::string Key(size_t index) const;

  std::string_view m_KeyPattern;
  AdFormat m_Format;
  size_t m_Size = kDefaultSize;
  std::vector<double> m_Revenues;
};

}  // namespace sumweave::Nuvolo
