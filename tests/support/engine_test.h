#pragma once

#include <gmock/gmock.h>

#include "support/test_rig.h"

namespace sumweave {

// The fixture of every test that needs an engine. It fails on any warning or error that the test has not
// collected with TakeProblems.
class EngineTest : public testing::Test, public TestRig {
 protected:
  ~EngineTest() override { EXPECT_THAT(TakeProblems(), testing::IsEmpty()); }
};

}  // namespace sumweave
