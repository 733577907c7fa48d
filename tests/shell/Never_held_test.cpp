// A pipe or a folder in the place of a file the game reads at start-up or at the end of a campaign
// must not hold it: each reader treats it as the file it cannot read. A reader that waited would
// hang here, so these tests are bounded by the test runner's time limit for them.

#include "platform/Test_hook.h"
#include "shell/Highscore_file.h"
#include "shell/Quotation_files.h"
#include "tests/shell/Expect_options.h"
#include "tests/support/Non_files.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shownMessages() {
	std::vector<std::string> texts;
	for (const auto& message : gui::testhook::shownMessages())
		texts.push_back(message.title + ": " + message.text);
	gui::testhook::clearShownMessages();
	return texts;
}

} // namespace

TEST(NeverHeld, TheGamesFilesTakeOnlyARegularFile) {
	for (const NonFile& nonFile : nonFiles()) {
		SCOPED_TRACE(nonFile.kind);
		TempDir dir;
		gui::testhook::clearShownMessages();

		// The options read as the defaults, as when there is no options file.
		const std::string options = dir.file("options.kvx");
		placeNonFile(nonFile, options);
		expectOptions(readOptionsFile(options), 1, 1, 0, 0);
		EXPECT_EQ(shownMessages(), std::vector<std::string>{});

		// The high-score table is reported unreadable, with what stands in its place, and kept.
		const std::string scores = dir.file("highscore.kvx");
		placeNonFile(nonFile, scores);
		HighScoreTable table;
		EXPECT_EQ(readHighScoreFile(table, scores), 0);
		EXPECT_EQ(shownMessages(), std::vector<std::string>{"File Error: Unable to load the high score file " +
		                                                    scores + " (" + nonFile.why + ")."});
		EXPECT_FALSE(std::filesystem::is_regular_file(scores));

		// No quotation file means no quotation; a counter that cannot be read counts from the first.
		const std::string texts = dir.file("start_text.kvx");
		placeNonFile(nonFile, texts);
		const std::string numbers = dir.write("quotation_number.kvx", "0\r\n");
		EXPECT_TRUE(loadQuotation(numbers, texts).lines.empty());
		std::filesystem::remove_all(texts);
		dir.write("start_text.kvx", "First line\r\n@\r\n");
		const std::string otherNumbers = dir.file("other_number.kvx");
		placeNonFile(nonFile, otherNumbers);
		EXPECT_EQ(loadQuotation(otherNumbers, texts).lines, std::vector<std::string>{"First line"});
	}
}
