/*
 * Compares the wallet with the price on the label at every update and recolours the patch when the
 * answer changes.
 */
#include "screens/offers/coin_price_tag.h"

#include <charconv>
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/consumable_manager.h"

namespace sumweave {
namespace {

// A label that shows no whole number asks for nothing.
int ShownPrice(const Label& label) {
  const std::string& text = label.Text();
  int price = 0;
  // The whole text must be a number that fits an int: "120" gives 120, while "1,200", "120 coins"
  // and an empty label give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  return error == std::errc() && end == text.data() + text.size() ? price : 0;
}

}  // namespace

double CoinPriceTag::IdleSeconds() const { return std::numeric_limits<double>::infinity(); }

void CoinPriceTag::OnUpdate(float /*deltaTime*/) {
  const bool isShort =
      ConsumableManager::Instance().GetCurrencyNum(CurrencyType::Coin) < ShownPrice(*m_PriceText);
  // Empty before the first update, so that one always passes and sets the colour.
  if (m_IsShort == isShort) return;
  m_IsShort = isShort;
  // Read once, before any red is applied, or the red itself would be kept as the colour to return
  // to.
  if (!m_PatchColor) m_PatchColor = m_Patch->GetColor();
  m_Patch->SetColor(isShort ? kShortColor : *m_PatchColor);
}

}  // namespace sumweave
