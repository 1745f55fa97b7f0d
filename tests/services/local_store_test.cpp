/*
 * Checks the text of a dollar price against a table of languages, which differ in decimal sign and
 * in the form and place of the currency.
 */
#include "services/local/local_store.h"

#include <gtest/gtest.h>

namespace sumweave {
namespace {

TEST(LocalStoreTest, APriceIsWrittenAsTheReadersLanguageWritesDollars) {
  // The first row's tuple fixes the type for the braced rows. Prices are floats and must come out
  // with two decimals, as 0.5 does in "0,50 $US".
  for (const auto& [language, price, text] : {std::tuple("en", 4.99f, "$4.99"),
                                              {"de", 4.99f, "4,99 $"},
                                              {"fr", 0.5f, "0,50 $US"},
                                              {"es", 4.99f, "4,99 US$"},
                                              {"pt", 12.0f, "US$ 12,00"},
                                              {"it", 4.99f, "4,99 USD"},
                                              {"ja", 4.99f, "$4.99"},
                                              {"ko", 4.99f, "US$4.99"},
                                              {"nl", 4.99f, "$4.99"},
                                              {"", 4.99f, "$4.99"}}) {
    EXPECT_EQ(DollarPriceText(price, language), text) << language;
  }
}

}  // namespace
}  // namespace sumweave
