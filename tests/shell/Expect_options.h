#pragma once
// The four options compared one by one, so that a failure names the one that differs.

#include "shell/Options_file.h"

#include <gtest/gtest.h>

inline void expectOptions(const GameOptions& options, int sound, int hoverHelp, int fiveColour, int showChanges) {
	EXPECT_EQ(options.sound, sound);
	EXPECT_EQ(options.hoverHelp, hoverHelp);
	EXPECT_EQ(options.fiveColourMap, fiveColour);
	EXPECT_EQ(options.showChanges, showChanges);
}
