/*
 * Keeps a short sliding window of revenues in memory and mirrors it to the preferences under
 * numbered keys, with the oldest at index 0.
 */
#include "nuvolo/ads/revenue_history.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/enum_util.h"
#include "engine/core/engine.h"

namespace sumweave::Nuvolo {

void RevenueHistory::SetSize(std::int64_t size) {
  m_Size = static_cast<size_t>(std::clamp<std::int64_t>(size, 0, kMaxSize));
}

void RevenueHistory::Add(double revenue) {
  m_Revenues.push_back(revenue);
  // Signed, because an unsigned difference would wrap while the list is shorter than the size.
  // With a size of 3, a fourth value gives 1 and drops the oldest.
  const auto surplus =
      std::max<std::ptrdiff_t>(0, std::ssize(m_Revenues) - static_cast<std::ptrdiff_t>(m_Size));
  m_Revenues.erase(m_Revenues.begin(), m_Revenues.begin() + surplus);

  // More than one goes only when the size was lowered, which leaves keys behind that nothing overwrites.
  if (surplus > 1) {
    // Keys are written from 0 without gaps, so the first missing one ends the stored list.
    for (size_t i = 0; i < kMaxSize && Prefs().HasKey(Key(i)); ++i) Prefs().DeleteKey(Key(i));
  }
  for (size_t i = 0; i < m_Revenues.size(); ++i) Prefs().SetFloat(Key(i), static_cast<float>(m_Revenues[i]));
}

double RevenueHistory::Max() {
  if (m_Revenues.empty()) {
    for (size_t i = 0; i < m_Size; ++i) {
      if (Prefs().HasKey(Key(i))) m_Revenues.push_back(Prefs().GetFloat(Key(i)));
    }
  }
  double max = 0;
  for (const double revenue : m_Revenues) max = std::max(max, revenue);
  return max;
}

std::string RevenueHistory::Key(size_t index) const {
  return fmt::format(fmt::runtime(m_KeyPattern), EnumName(m_Format), index);
}

}  // namespace sumweave::Nuvolo
