#include "shell/Options_file.h"

#include "tests/shell/Expect_options.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsFile, WrittenOptionsReadBackTheSameAndTheFileHasItsFiveLines) {
	TempDir dir;
	GameOptions written;
	written.sound = 0;
	written.hoverHelp = 1;
	written.fiveColourMap = 1;
	written.showChanges = 0;
	ASSERT_TRUE(writeOptionsFile(written, dir.file("options.kvx")));
	EXPECT_EQ(dir.read("options.kvx"), "// sound\r\n0\r\n1\r\n1\r\n0\r\n");
	expectOptions(readOptionsFile(dir.file("options.kvx")), 0, 1, 1, 0);
}

TEST(OptionsFile, DamagedFilesFallBackToTheDefaultsValueByValue) {
	TempDir dir;
	struct Case {
		const char* bytes;
		int sound, hoverHelp, fiveColour, showChanges;
	};
	const Case cases[] = {
	    {"// sound\n0\n0\n1\n1\n", 0, 0, 1, 1},
	    {"", 1, 1, 0, 0},
	    {"0\n", 0, 1, 0, 0},
	    {"x\n0\n", 1, 0, 0, 0},
	    {"7\n-2\n0\n12abc\n", 1, 1, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.bytes);
		expectOptions(readOptionsFile(dir.write("options.kvx", c.bytes)), c.sound, c.hoverHelp, c.fiveColour,
		              c.showChanges);
	}
	expectOptions(readOptionsFile(dir.file("missing.kvx")), 1, 1, 0, 0);
}

TEST(OptionsFile, AWriteIntoAMissingFolderFails) {
	TempDir dir;
	EXPECT_FALSE(writeOptionsFile(GameOptions{}, dir.file("no/such/folder/options.kvx")));
}

} // namespace
