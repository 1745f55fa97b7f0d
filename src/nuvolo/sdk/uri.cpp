/*
 * Splits deep-link addresses into parts and escapes text for use in a query. Parse cuts the
 * address from the outside in, then decodes the query strictly; if any escape is broken, it drops
 * that result and takes the plain pairs from the raw text.
 */
#include "nuvolo/sdk/uri.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "common/split_util.h"

namespace sumweave::Nuvolo {
namespace {

using Query = std::map<std::string, std::string>;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

bool IsUnreserved(char c) {
  return IsUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string LowerCase(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

// What lies before and after the first `separator`; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

// Gives nothing if any escape is broken. A "+" stands for a space, so "%41+b" becomes "A b".
std::optional<std::string> PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    // For a "%" at the very end this is an empty view, not an error, since i + 1 is then exactly
    // the size.
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Both characters must be hexadecimal digits: "%4" and "%4G" each stop after one digit and are
    // refused.
    if (end - digits.data() != 2) return std::nullopt;
    decoded += static_cast<char>(byte);
    i += 2;
  }
  return decoded;
}

std::optional<Query> DecodeQuery(std::string_view text) {
  Query query;
  for (const std::string_view part : SplitUtil::SplitViews(text, '&')) {
    const auto [encodedName, encodedValue] = Cut(part, "=");
    const auto name = PercentDecode(encodedName);
    const auto value = PercentDecode(encodedValue);
    if (!name || !value) return std::nullopt;
    // Keeps the first value of a repeated name: "a=1&a=2" gives "1".
    query.emplace(*name, *value);
  }
  return query;
}

Query SplitQuery(std::string_view text) {
  Query query;
  for (const std::string_view part : SplitUtil::SplitViews(text, '&')) {
    const auto pair = SplitUtil::SplitViews(part, '=', /*removeEmpty=*/false);
    // "a=" has two pieces and is kept with an empty value, while "a=b=c" has three and is dropped.
    // DecodeQuery would read the latter as "b=c".
    if (pair.size() == 2) query.emplace(pair[0], pair[1]);
  }
  return query;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Without the cast, a byte above 0x7F could be a negative char and not format as two digits.
    encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

Uri Uri::Parse(std::string_view address) {
  // The fragment goes first, so that a "?" inside it does not start a query.
  const auto [location, queryText] = Cut(Cut(address, "#").first, "?");
  const auto [scheme, hostAndPath] = Cut(location, "://");
  const auto decoded = DecodeQuery(queryText);
  return {.scheme = LowerCase(scheme),
          .host = LowerCase(hostAndPath.substr(0, hostAndPath.find_first_of(":/"))),
          .query = decoded ? *decoded : SplitQuery(queryText),
          .isQueryMalformed = !decoded};
}

std::string Uri::QueryValue(const std::string& name, std::string_view fallback) const {
  const auto found = query.find(name);
  return found == query.end() ? std::string(fallback) : found->second;
}

}  // namespace sumweave::Nuvolo
