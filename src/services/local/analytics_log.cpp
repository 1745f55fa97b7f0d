/*
 * Appends events to a file as JSON lines and keeps a running byte count to hold it near a limit.
 * The file is opened by the first write, and again after each trim, which also recounts its bytes.
 */
#include "services/local/analytics_log.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "engine/core/files.h"
#include "services/local/text_map_file.h"

namespace sumweave {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : m_File(std::move(file)), m_MaxBytes(maxBytes) {}

void AnalyticsLog::Write(std::string_view to, std::string_view name, const ServiceParams& params) {
  Json record = {{"to", to}, {"name", name}, {"params", Json::object()}};
  for (const auto& [key, value] : params) {
    record["params"][key] = std::visit([](const auto& typed) { return Json(typed); }, value);
  }
  const std::string line = WriteJson(record) + "\n";

  if (!m_Stream.is_open()) Open();
  // With a limit of 100 and 90 bytes written, a line of 20 triggers the trim, which reads back the
  // last 50 bytes.
  if (m_Bytes + line.size() > m_MaxBytes) DropOlderHalf();
  if (m_Stream << line << std::flush) m_Bytes += line.size();
}

void AnalyticsLog::Open() {
  m_Stream.open(m_File, std::ios::binary | std::ios::app);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(m_File, error);
  m_Bytes = error ? 0 : size;
}

void AnalyticsLog::DropOlderHalf() {
  // Closed first, since the file is about to be replaced under this stream.
  m_Stream.close();
  // Only the newer half is read, however large the file has grown.
  std::string lines(std::min<std::uintmax_t>(m_Bytes, m_MaxBytes / 2), '\0');
  std::ifstream stream(m_File, std::ios::binary | std::ios::ate);
  stream.seekg(-static_cast<std::streamoff>(lines.size()), std::ios::end);
  stream.read(lines.data(), static_cast<std::streamsize>(lines.size()));
  lines.resize(stream ? lines.size() : 0);
  // The read may start in the middle of a line, so everything up to the first line break goes.
  // Without one, nothing is kept.
  const size_t cut = lines.find('\n');
  const std::string_view kept = cut == std::string::npos ? "" : std::string_view(lines).substr(cut + 1);
  // Without room for a second copy, start afresh: the limit holds either way.
  std::error_code ignored;
  if (!ReplaceFile(m_File, kept)) std::filesystem::resize_file(m_File, 0, ignored);
  Open();
}

}  // namespace sumweave
