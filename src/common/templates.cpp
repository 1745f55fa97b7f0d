/*
 * Keeps a table from path to builder function and turns an entry into a node under a given parent.
 * Find returns a pointer into that table, not a copy of the builder.
 */
#include "common/templates.h"

#include <map>

#include "common/split_util.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace sumweave::Templates {
namespace {

struct TemplateTable {
  // The transparent comparator lets Find search by string_view without building a string.
  std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace

void Register(std::string path, Builder build) {
  PerLaunch<TemplateTable>().builders[std::move(path)] = std::move(build);
}

const Builder* Find(std::string_view path) {
  const auto& builders = PerLaunch<TemplateTable>().builders;
  const auto entry = builders.find(path);
  return entry == builders.end() ? nullptr : &entry->second;
}

Node* Instantiate(std::string_view path, Node& parent) {
  if (const Builder* build = Find(path)) return &parent.Assemble(SplitUtil::GetShortName(path), *build);
  LogError("No template is registered as {}", path);
  return nullptr;
}

}  // namespace sumweave::Templates
