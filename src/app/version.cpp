/*
 * Hands out the version text that the build defines as SUMWEAVE_VERSION.
 */
#include "app/version.h"

namespace sumweave {

std::string AppVersion() { return SUMWEAVE_VERSION; }

}  // namespace sumweave
