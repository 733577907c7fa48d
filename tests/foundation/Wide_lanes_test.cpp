// The choice of the model's wide loops: a scope switches them off and back on, never on where the
// processor lacks them, and the environment's ZELK_WIDE_LANES=0 switches them off for the whole run
// (ctest runs these tests once more with it set).

#include "platform/core/Processors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
bool switchedOffByEnvironment() {
	const char* setting = std::getenv("ZELK_WIDE_LANES");
	return setting && std::string(setting) == "0";
}
} // namespace

TEST(WideLanes, AScopeChoosesThemOnlyWhereTheProcessorHasThemAndPutsTheChoiceBack) {
	const bool before = useWideLanes();
	EXPECT_EQ(before, hasWideVectorLanes() && !switchedOffByEnvironment());
	{
		const WideLanesScope off(false);
		EXPECT_FALSE(useWideLanes());
		{
			const WideLanesScope on(true);
			EXPECT_EQ(useWideLanes(), hasWideVectorLanes());
		}
		EXPECT_FALSE(useWideLanes());
	}
	EXPECT_EQ(useWideLanes(), before);
}
