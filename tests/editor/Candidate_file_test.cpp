/*
 * Checks that candidate, running mate and party files keep their content through the editor's
 * writers, readers and line edits. The candidate tests start from one sample, turn it into lines,
 * strip the comments from a copy and hand that to the parser, then compare field by field or
 * expect a FileError. Others try the normalising, the search for values a file cannot hold, and
 * edits of a party's raw lines. Several tests pick a line by its index in the cleaned list, so a
 * field added to the file layout shifts them.
 */
#include "editor/Candidate_file.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

namespace {

// The single-valued fields all differ, so two that are swapped on reading show up. Tests also look
// lines up by these values, such as "120000" for the funds, and rely on regionalBonuses being left
// unset.
Candidate sampleCandidate() {
	Candidate c;
	c.title = "Dr.";
	c.firstName = "Ada";
	c.lastName = "Quill";
	c.largePortrait = "quilllarge_user.bmp";
	c.smallPortrait = "quillsmall_user.bmp";
	c.sex = "female";
	c.age = 47;
	c.homeRegionName = "Saltmere";
	c.homeRegion = 3;
	c.attributes = {1, 2, 3, 4, 5, 1, 2};
	// The values run 1, 2, 3, 4, 5, 1 and so on, so a platform read one line off no longer
	// matches.
	for (int i = 0; i < kCandidateIssues; ++i)
		c.platform[i] = 1 + i % 5;
	c.runningMates = {"rm_a.txt", "rm_b.txt"};
	c.blurb = "A harbour pilot.";
	c.crusaders = {"One", "Two", "Three", "Four", "Five"};
	c.funds = 120000;
	c.frenchDebateBonus = -2;
	return c;
}

// Takes the lines by value, so the caller keeps the raw list with its comments while the parser
// gets the stripped copy.
LineList cleaned(LineList lines) {
	cleanUpLines(lines);
	return lines;
}

// Uses EXPECT rather than ASSERT so that one run reports each field that differs. A field added to
// Candidate must be added here too, or the round trips will not check it.
void expectSameCandidate(const Candidate& a, const Candidate& b) {
	EXPECT_EQ(a.title, b.title);
	EXPECT_EQ(a.firstName, b.firstName);
	EXPECT_EQ(a.lastName, b.lastName);
	EXPECT_EQ(a.largePortrait, b.largePortrait);
	EXPECT_EQ(a.smallPortrait, b.smallPortrait);
	EXPECT_EQ(a.sex, b.sex);
	EXPECT_EQ(a.age, b.age);
	EXPECT_EQ(a.homeRegionName, b.homeRegionName);
	EXPECT_EQ(a.homeRegion, b.homeRegion);
	EXPECT_EQ(a.attributes, b.attributes);
	EXPECT_EQ(a.platform, b.platform);
	EXPECT_EQ(a.runningMates, b.runningMates);
	EXPECT_EQ(a.blurb, b.blurb);
	EXPECT_EQ(a.crusaders, b.crusaders);
	EXPECT_EQ(a.funds, b.funds);
	EXPECT_EQ(a.frenchDebateBonus, b.frenchDebateBonus);
	EXPECT_EQ(a.regionalBonuses, b.regionalBonuses);
}

} // namespace

// What the editor writes it reads back unchanged, with and without regional bonuses, and the
// comment lines it writes shift no position.
TEST(CandidateFile, WrittenFileReadsBackTheSameCandidate) {
	Candidate plain = sampleCandidate();
	Candidate withBonuses = sampleCandidate();
	// The bonuses are held as lines of the file, with their opening and closing keywords, and the
	// mixed case must come back as it was written.
	withBonuses.regionalBonuses = LineList{"@Regional_Bonuses", "Saltmere", "4", "@end regional_bonuses"};
	for (const Candidate& written : {plain, withBonuses}) {
		const LineList lines = candidateFileLines(written);
		// In the raw lines the age comment stands at 6 and the age after it; once comments are
		// gone the age itself is at 6, which is where the damaged layouts replace it.
		EXPECT_EQ(lines[6], "// age");
		expectSameCandidate(parseCandidateFile(cleaned(lines)), written);
	}
	// The five example lines close the file when there are no bonuses.
	const LineList lines = candidateFileLines(plain);
	EXPECT_EQ(LineList(lines.end() - 5, lines.end()),
	          (LineList{"// regional bonuses can go here, for example", "// @regional_bonuses", "// Bayern", "// 5",
	                    "// @end regional_bonuses"}));
}

// A hand-written file may leave out the blurb and the French bonus, which the game does not need,
// and place the bonus anywhere after the platform, as the game reads it.
TEST(CandidateFile, OptionalSectionsMayBeMissingOrMoved) {
	LineList moved = cleaned(candidateFileLines(sampleCandidate()));
	const auto bonus = std::find(moved.begin(), moved.end(), "@french debate bonus");
	moved.erase(bonus, bonus + 2);
	// Sixteen lines come before the platform: seven from title to age, two for the home region and
	// seven attributes. Adding kCandidateIssues gives the first place after the platform. The
	// value 1 differs from the sample's -2, so the check proves that the moved section was the one
	// read.
	moved.insert(moved.begin() + 16 + kCandidateIssues, {"@french debate bonus", "1"});
	const Candidate read = parseCandidateFile(moved);
	EXPECT_EQ(read.frenchDebateBonus, 1);
	EXPECT_EQ(read.runningMates, sampleCandidate().runningMates);
	EXPECT_EQ(read.blurb, sampleCandidate().blurb);

	LineList lines = cleaned(candidateFileLines(sampleCandidate()));
	// Removes the keyword line and the lines after it, count in all. The keyword must be present,
	// since the end iterator cannot be advanced.
	auto drop = [&lines](const std::string& keyword, int count) {
		lines.erase(std::find(lines.begin(), lines.end(), keyword), std::find(lines.begin(), lines.end(), keyword) + count);
	};
	drop("@candidate blurb", 3);
	drop("@french debate bonus", 2);
	const Candidate bare = parseCandidateFile(lines);
	EXPECT_EQ(bare.blurb, "");
	EXPECT_EQ(bare.frenchDebateBonus, 0);
	EXPECT_EQ(bare.crusaders, sampleCandidate().crusaders);
	EXPECT_EQ(bare.funds, 120000);
}

// A layout the readers cannot follow is a FileError naming the line, never a guess.
TEST(CandidateFile, DamagedLayoutIsRefused) {
	const LineList good = cleaned(candidateFileLines(sampleCandidate()));
	// Erases only the first line equal to the text, from a fresh copy, so the cases do not affect
	// one another.
	auto without = [&good](const std::string& line) {
		LineList lines = good;
		lines.erase(std::find(lines.begin(), lines.end(), line));
		return lines;
	};
	auto replaced = [&good](int index, const std::string& text) {
		LineList lines = good;
		lines[index] = text;
		return lines;
	};
	// Each entry damages the good file in one way. The funds line is found by its value because
	// its index depends on how many issues, running mates and other lines precede it.
	const std::pair<const char*, LineList> cases[] = {
	    {"age not a number", replaced(6, "forty")},
	    {"short file", LineList(good.begin(), good.begin() + 20)},
	    {"no running mates keyword", without("@running mates")},
	    {"no crusaders keyword", without("@crusaders")},
	    {"funds not a number", replaced(static_cast<int>(std::find(good.begin(), good.end(), "120000") - good.begin()), "lots")},
	    {"bonuses without end", [&] {
		     // The sample has no bonuses, so this opens the only such section and leaves it
		     // unclosed at the end of the file.
		     LineList lines = good;
		     lines.insert(lines.end(), {"@regional_bonuses", "Saltmere", "4"});
		     return lines;
	     }()},
	};
	for (const auto& [what, lines] : cases)
		EXPECT_THROW(parseCandidateFile(lines), FileError) << what;
}

TEST(CandidateFile, NormalisingFillsBlanksAndJoinsTheBlurb) {
	Candidate c = sampleCandidate();
	c.title = "   ";
	c.firstName = "";
	c.lastName = " Quill ";
	c.blurb = "Line one\r\nline two\nline three\rend";
	c.crusaders[2] = "  Three  ";
	normaliseCandidate(c);
	EXPECT_EQ(c.title, "none");
	EXPECT_EQ(c.firstName, "_");
	EXPECT_EQ(c.lastName, "Quill");
	// Line breaks are removed, not turned into blanks, so "one\r\nline" becomes "oneline".
	EXPECT_EQ(c.blurb, "Line oneline twoline threeend");
	EXPECT_EQ(c.crusaders[2], "Three");

	Candidate empty = sampleCandidate();
	// Without its line breaks this blurb is two blanks, which counts as having no text.
	empty.blurb = "\r\n  \r\n";
	normaliseCandidate(empty);
	EXPECT_EQ(empty.blurb, "This candidate has no description.");
}

// Every value a reader would drop or take for a keyword is refused, naming the field.
TEST(CandidateFile, UnwritableValuesAreNamed) {
	struct Case {
		const char* what;
		void (*change)(Candidate&);
		const char* named; // "" : writable
	};
	// A leading "//" or "@" is refused, even behind blanks, but "@" inside a name is allowed.
	// Fewer than five crusaders are refused, while a sixth is not.
	const Case cases[] = {
	    {"sample", [](Candidate&) {}, ""},
	    {"comment title", [](Candidate& c) { c.title = "//Dr."; }, "The title"},
	    {"keyword first name", [](Candidate& c) { c.firstName = "@end"; }, "The first name"},
	    {"indented comment last name", [](Candidate& c) { c.lastName = "  // x"; }, "The last name"},
	    {"keyword blurb", [](Candidate& c) { c.blurb = "@crusaders"; }, "The blurb"},
	    {"no running mate", [](Candidate& c) { c.runningMates.clear(); }, "no running mate"},
	    {"keyword running mate", [](Candidate& c) { c.runningMates[1] = "@end"; }, "The running mate file"},
	    {"four crusaders", [](Candidate& c) { c.crusaders.pop_back(); }, "Need 5 crusaders"},
	    {"blank crusader", [](Candidate& c) { c.crusaders[3] = "  "; }, "blank"},
	    {"keyword crusader", [](Candidate& c) { c.crusaders[0] = "@end"; }, "The crusader name"},
	    {"six crusaders", [](Candidate& c) { c.crusaders.push_back("Six"); }, ""},
	    {"name with @ inside", [](Candidate& c) { c.lastName = "Quill@home"; }, ""},
	};
	for (const Case& c : cases) {
		Candidate candidate = sampleCandidate();
		c.change(candidate);
		const std::string message = findUnwritableValue(candidate);
		// The two outcomes need separate checks, because searching any message for an empty text
		// succeeds at once.
		if (*c.named == '\0')
			EXPECT_EQ(message, "") << c.what;
		else
			EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
	}
}

// The base name ends at the first dot, so "a.b.c" gives "a" and ".hidden" gives nothing. Portrait
// names add their ending to that base.
TEST(CandidateFile, FileNamesAndRunningMates) {
	const std::pair<const char*, const char*> bases[] = {
	    {"alpha.old", "alpha"}, {"alpha", "alpha"}, {".hidden", ""}, {"a.b.c", "a"}, {"", ""}};
	for (const auto& [name, base] : bases)
		EXPECT_EQ(fileBaseName(name), base) << name;
	EXPECT_EQ(largePortraitName("alpha.old"), "alphalarge_user.bmp");
	EXPECT_EQ(smallPortraitName("alpha.txt"), "alphasmall_user.bmp");

	RunningMate mate{"Lena", "_", "Tollmarsh", 1, IssueFamiliarity};
	// After the names and the region's name and number come seven lines of 0, except for a 1 in
	// the fourth, the place of IssueFamiliarity.
	EXPECT_EQ(runningMateFileLines(mate),
	          (LineList{"Lena", "_", "Tollmarsh", "1", "0", "0", "0", "1", "0", "0", "0"}));
	EXPECT_EQ(findUnwritableRunningMate(mate, "rm_lena"), "");
	const std::pair<RunningMate, const char*> refused[] = {{{"//Lena", "Marsh", ""}, "rm.txt"},
	                                                       {{"Lena", "@end", ""}, "rm.txt"},
	                                                       {{"Lena", "Marsh", ""}, "@rm.txt"},
	                                                       {{"Lena", "Marsh", ""}, " "}};
	for (const auto& [refusedMate, file] : refused)
		EXPECT_NE(findUnwritableRunningMate(refusedMate, file), "") << refusedMate.firstName << " " << file;
}

// The party list is edited on the raw lines: lines compare trimmed, comments and blank lines stay,
// and a list the edit cannot find or close changes nothing.
TEST(CandidateFile, PartyListEdits) {
	// Index 3 is the padded first name and index 7 the "@end" that closes the candidates; the
	// expected lists below are built from these positions.
	const LineList party = {"// a party", "Party", "@candidates", "  first.txt ", "", "// retired: old.txt",
	                        "second.txt", "@end", "@incumbent", "0"};
	struct Case {
		const char* what;
		LineList lines;
		bool add;
		const char* name;
		PartyListEdit result;
		LineList after; // empty: unchanged
	};
	LineList added = party;
	added.insert(added.begin() + 7, "third.txt");
	LineList removed = party;
	removed.erase(removed.begin() + 3);
	// A name is added just before the section's "@end". Another section's keyword also stops the
	// search, so the "@end" after "@free_ad_credits" does not close the candidates. The last
	// remaining candidate cannot be removed, even with a comment beside it.
	const Case cases[] = {
	    {"add new", party, true, "third.txt", PartyListEdit::Changed, added},
	    {"add listed with blanks", party, true, "first.txt", PartyListEdit::Unchanged, {}},
	    {"add commented name", party, true, "old.txt", PartyListEdit::Changed, [] {
		     // A name that occurs only in a comment does not count as listed, so it is added.
		     LineList l = {"// a party", "Party", "@candidates", "  first.txt ", "", "// retired: old.txt",
		                   "second.txt", "old.txt", "@end", "@incumbent", "0"};
		     return l;
	     }()},
	    {"remove trimmed", party, false, "first.txt", PartyListEdit::Changed, removed},
	    {"remove unlisted", party, false, "old.txt", PartyListEdit::Unchanged, {}},
	    {"remove only", {"@candidates", "only.txt", "// none else", "@end"}, false, "only.txt",
	     PartyListEdit::OnlyCandidate, {}},
	    {"no section", {"Party", "first.txt", "@end"}, true, "x.txt", PartyListEdit::NoSection, {}},
	    {"no end", {"@candidates", "first.txt", "second.txt"}, true, "x.txt", PartyListEdit::NoEnd, {}},
	    {"next section before end", {"@candidates", "a.txt", "@free_ad_credits", "TV", "@end"}, true, "x.txt",
	     PartyListEdit::NoEnd, {}},
	    {"no end on remove", {"@candidates", "first.txt", "second.txt"}, false, "first.txt", PartyListEdit::NoEnd, {}},
	};
	// Each edit works on a copy, so the case's own lines are still there to compare with when
	// nothing should change.
	for (const Case& c : cases) {
		LineList lines = c.lines;
		const PartyListEdit result =
		    c.add ? addCandidateToPartyLines(lines, c.name) : removeCandidateFromPartyLines(lines, c.name);
		EXPECT_EQ(result, c.result) << c.what;
		EXPECT_EQ(lines, c.after.empty() ? c.lines : c.after) << c.what;
	}
	EXPECT_EQ(partyCandidateNames(party), (LineList{"first.txt", "second.txt"}));
	EXPECT_THROW(partyCandidateNames({"@candidates", "a.txt"}), FileError);
}

// A file that begins with a byte-order mark is read as Unicode. A first value that begins with the
// mark's bytes (as a title read from " \x01" and the mark does, once the blank and control byte are
// trimmed) is written after a blank, so that the file reads back the same as 8-bit text; so is a
// running mate's first name.
TEST(CandidateFile, AWrittenFileNeverBeginsWithAByteOrderMark) {
	TempDir dir;
	// The literal is split after the mark because "D" is a hexadecimal digit and would otherwise
	// be read as part of the escape.
	const std::string title = dir.write("read.txt", " \x01\xEF\xBB\xBF" "Dr.\r\n" + [] {
		std::string rest;
		const LineList lines = candidateFileLines(sampleCandidate());
		for (size_t i = 1; i < lines.size(); ++i)
			rest += lines[i] + "\r\n";
		return rest;
	}());
	Candidate read = parseCandidateFile(cleaned(loadTextFile(title)));
	ASSERT_EQ(read.title, "\xEF\xBB\xBF" "Dr.");
	// These are the UTF-8 mark and the two UTF-16 marks, little-endian and big-endian.
	for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
		SCOPED_TRACE(testing::PrintToString(std::string(mark)));
		read.title = std::string(mark) + "Dr.";
		// A lone 0xFC byte is not valid UTF-8, so this name would not survive if the file were
		// taken for Unicode.
		read.lastName = "Gr\xFC" "n";
		ASSERT_TRUE(saveTextFileSafely(dir.file("written.txt"), candidateFileLines(read)));
		expectSameCandidate(parseCandidateFile(cleaned(loadTextFile(dir.file("written.txt")))), read);

		RunningMate mate;
		mate.firstName = std::string(mark) + "Anna";
		mate.lastName = "M\xFCller";
		mate.homeRegionName = "Saltmere";
		ASSERT_TRUE(saveTextFileSafely(dir.file("mate.txt"), runningMateFileLines(mate)));
		const LineList mateLines = cleaned(loadTextFile(dir.file("mate.txt")));
		ASSERT_GE(mateLines.size(), 2u);
		EXPECT_EQ(mateLines[0], mate.firstName);
		EXPECT_EQ(mateLines[1], mate.lastName);
	}
}
