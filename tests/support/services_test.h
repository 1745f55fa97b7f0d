#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "services/local/local_services.h"
#include "support/engine_test.h"

namespace sumweave {

// The fixture of tests that reach outside services: the stand-ins are installed, and what the analytics
// stand-ins received can be read back.
class ServicesTest : public EngineTest {
 protected:
  // Keeps the question open until the test answers it.
  struct FakeStoreSheet : StoreSheetView {
    void Show(const StoreProduct& shown, std::function<void(bool)> onAnswered) override {
      product = shown;
      answer = std::move(onAnswered);
    }

    StoreProduct product;
    std::function<void(bool)> answer;
  };

  ServicesTest() { InstallServices(); }

  // Needed again after each launch.
  void InstallServices() { LocalServices::Install().store.SetView(sheet); }
  void RelaunchWithServices(double secondsAway = 0) {
    Relaunch(secondsAway);
    InstallServices();
  }
  static LocalServices& Services() { return Service<LocalServices>(); }

  // Runs enough frames for any chain of answers to end.
  void Settle() { Wait(10 * kFrame); }
  void AnswerStoreSheet(bool isConfirmed) {
    ASSERT_TRUE(sheet.answer) << "the store shows no sheet";
    CallOnce(sheet.answer, isConfirmed);
    Settle();
  }
  void WriteRemoteConfig(std::string_view json) { std::ofstream(dataDir / "remote-config.json") << json; }

  // The names of what was sent to "analytics", "social" or "attribution" since ForgetSent, in order.
  std::vector<std::string> SentNames(std::string_view to = "analytics") const {
    std::vector<std::string> names;
    for (const Json& record : SentRecords(to)) names.push_back(record.at("name"));
    return names;
  }
  // The parameters, as compact JSON, of each event of that name.
  std::vector<std::string> SentParams(std::string_view name, std::string_view to = "analytics") const {
    std::vector<std::string> params;
    for (const Json& record : SentRecords(to)) {
      if (record.at("name") == name) params.push_back(WriteJson(record.at("params")));
    }
    return params;
  }
  void ForgetSent() { std::ofstream(dataDir / "analytics.jsonl", std::ios::trunc); }

  FakeStoreSheet sheet;

 private:
  std::vector<Json> SentRecords(std::string_view to) const {
    std::vector<Json> records;
    std::ifstream file(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      if (Json record = ParseJson(line); record.at("to") == to) records.push_back(std::move(record));
    }
    return records;
  }
};

}  // namespace sumweave
