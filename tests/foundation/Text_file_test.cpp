#include "foundation/Line_list.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tests/support/Current_folder.h"
#include "tests/support/Planted_links.h"
#include "tests/support/Small_disk.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

TEST(TextFiles, LineEndsAndByteOrderMarks) {
	TempDir dir;
	struct Case {
		const char* name;
		std::string bytes;
		LineList want;
	};
	const Case cases[] = {
	    {"crlf.kvx", "a\r\nb\r\n", {"a", "b"}},
	    {"lf.kvx", "a\nb", {"a", "b"}},
	    {"cr.kvx", "a\rb\r", {"a", "b"}},
	    {"mixed.kvx", "a\r\n\nb\rc", {"a", "", "b", "c"}},
	    {"utf8.kvx",
	     "\xEF\xBB\xBF"
	     "caf\xC3\xA9\r\n\xE2\x82\xAC",
	     {"caf\xE9", "\x80"}},
	    {"utf16.kvx",
	     std::string("\xFF\xFE"
	                 "a\0\r\0\n\0\xE9\0",
	                 10),
	     {"a", "\xE9"}},
	    {"empty.kvx", "", {}},
	    // A CR LF that the streamed reader's buffer splits between two reads.
	    {"boundary.kvx", std::string((1 << 20) - 1, 'x') + "\r\ny", {std::string((1 << 20) - 1, 'x'), "y"}},
	};
	for (const Case& c : cases) {
		dir.write(c.name, c.bytes);
		EXPECT_EQ(loadTextFile(dir.file(c.name)), c.want) << c.name;
		// Save games, the streamed files, are never UTF-16.
		if (std::string(c.name) == "utf16.kvx") continue;
		TextLineReader reader(dir.file(c.name), kTextFileLimit);
		LineList streamed;
		std::string line;
		while (reader.next(line))
			streamed.push_back(line);
		EXPECT_EQ(streamed, c.want) << c.name << " streamed";
	}
}

TEST(TextFiles, PathsResolveSlashesAndCase) {
	TempDir dir;
	dir.write("Scenarios/MyLand/Region_Variables.kvx", "@x\n1\n");
	std::string asWrittenOnWindows = dir.path() + "\\scenarios\\myland\\region_variables.KVX";
	EXPECT_EQ(resolvePath(asWrittenOnWindows), dir.file("Scenarios/MyLand/Region_Variables.kvx"));
	EXPECT_TRUE(fileExists(asWrittenOnWindows));
	EXPECT_TRUE(folderExists(dir.path() + "/SCENARIOS/myland"));
	EXPECT_FALSE(fileExists(dir.path() + "/scenarios/nowhere.kvx"));

	LineList lines = loadTextFile(asWrittenOnWindows);
	cleanUpLines(lines);
	EXPECT_EQ(lines, (LineList{"@x", "1"}));
}

TEST(TextFiles, NamedFilesStayInsideTheirFolder) {
	struct Case {
		const char* base;
		const char* name;
		bool inside;
	};
	const Case cases[] = {
	    {"parties/", "lantern.txt", true},
	    {"parties/candidates/", "../lantern.bmp", true},
	    {"parties/candidates/", "..\\..\\flags\\a.bmp", true},
	    {"parties/candidates/", "../../../a.bmp", false},
	    {"", "flags/../../a.bmp", false},
	    {"parties/", "a/./../../../b", false},
	    {"parties/", "/etc/passwd", false},
	    {"parties/", "\\etc\\passwd", false},
	    {"parties/", "c:/a.txt", false},
	};
	for (const Case& c : cases) {
		if (c.inside) {
			EXPECT_EQ(pathInsideFolder("scenarios/x/", c.base, c.name),
			          std::string("scenarios/x/") + c.base + c.name);
			continue;
		}
		try {
			pathInsideFolder("scenarios/x/", c.base, c.name);
			ADD_FAILURE() << c.name << " was let out of the folder";
		} catch (const FileError& e) {
			EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
		}
	}
}

TEST(TextFiles, MissingFileNamesTheFile) {
	TempDir dir;
	try {
		loadTextFile(dir.file("absent.kvx"));
		FAIL() << "no error";
	} catch (const FileError& e) {
		EXPECT_EQ(e.file(), dir.file("absent.kvx"));
		EXPECT_NE(std::string(e.what()).find("absent.kvx"), std::string::npos);
	}
}

// Only a regular file within the limit is read: anything else is refused, naming it, before a
// byte is read (a pipe without a writer or an endless device would otherwise never end).
TEST(TextFiles, OnlyRegularFilesWithinTheLimitAreRead) {
	TempDir dir;
	ASSERT_EQ(::mkfifo(dir.file("pipe.kvx").c_str(), 0600), 0);
	ASSERT_EQ(::symlink("/dev/null", dir.file("device.kvx").c_str()), 0);
	std::filesystem::create_directory(dir.file("folder.kvx"));
	dir.write("eleven.kvx", "0123456789\n");
	const std::string huge = dir.write("huge.kvx", "");
	ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kTextFileLimit + 1)), 0);
	struct Case {
		const char* name;
		std::uint64_t limit;
		const char* why;
	};
	const Case cases[] = {
	    {"pipe.kvx", kTextFileLimit, "is a pipe, not a file"},
	    {"device.kvx", kTextFileLimit, "is a device, not a file"},
	    {"folder.kvx", kTextFileLimit, "is a folder, not a file"},
	    {"huge.kvx", kTextFileLimit, "more than the 67108864 it may hold"},
	    {"eleven.kvx", 10, "the file holds 11 bytes, more than the 10 it may hold"},
	};
	for (const Case& c : cases) {
		try {
			loadTextFile(dir.file(c.name), c.limit);
			ADD_FAILURE() << c.name << " was read";
		} catch (const FileError& e) {
			EXPECT_EQ(e.file(), dir.file(c.name));
			EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
		}
	}
	EXPECT_EQ(loadTextFile(dir.file("eleven.kvx"), 11), LineList{"0123456789"});
}

// The system reads a name up to its first NUL byte: "eleven.kvx<NUL>x" would stand for eleven.kvx.
// Such a name names no file, to ask after, read or write.
TEST(TextFiles, ANameHoldingANulByteNamesNoFile) {
	TempDir dir;
	dir.write("eleven.kvx", "0123456789\n");
	const std::string named = dir.file("eleven.kvx") + std::string(1, '\0') + "x";
	EXPECT_TRUE(fileExists(dir.file("eleven.kvx")));
	EXPECT_FALSE(fileExists(named));
	EXPECT_TRUE(folderExists(dir.path()));
	EXPECT_FALSE(folderExists(dir.path() + std::string(1, '\0') + "x"));
	try {
		loadTextFile(named);
		ADD_FAILURE() << "read";
	} catch (const FileError& e) {
		EXPECT_EQ(e.file(), dir.file("eleven.kvx") + "\\0x");
		EXPECT_NE(std::string(e.what()).find("holds a NUL byte"), std::string::npos) << e.what();
	}
	std::string why;
	EXPECT_FALSE(saveTextFileSafely(named, {"new"}, &why));
	EXPECT_NE(why.find("holds a NUL byte"), std::string::npos) << why;
	EXPECT_EQ(dir.read("eleven.kvx"), "0123456789\n");
}

// A refusal quotes a line of a file in a few dozen bytes, however long the line, and shows its
// control bytes, so that a NUL byte cannot end the message early nor a line end break it.
TEST(TextFiles, ARefusalQuotesAShortPrefixOfALineWithItsControlBytesShown) {
	const std::string sixtyFour(64, 'a');
	struct Case {
		const char* name;
		std::string line;
		std::string quoted;
	};
	const Case cases[] = {
	    {"a plain line", "12x", "12x"},
	    {"an empty line", "", ""},
	    {"64 bytes, whole", sixtyFour, sixtyFour},
	    {"65 bytes, cut", sixtyFour + "b", sixtyFour + "..."},
	    {"16 MiB, cut", std::string(size_t{16} << 20, 'z'), std::string(64, 'z') + "..."},
	    {"a NUL byte", std::string("LANTERN.BMP\0zz", 14), "LANTERN.BMP\\0zz"},
	    {"tab, CR and LF", "a\tb\rc\nd", "a\\tb\\rc\\nd"},
	    {"other control bytes", "\x01\x1B\x1F\x7F", "\\x01\\x1B\\x1F\\x7F"},
	    // Windows-1252 text above 127 and a blank are text, shown as they stand; so is a backslash.
	    {"8-bit text", "caf\xE9 \x80 a\\b", "caf\xE9 \x80 a\\b"},
	    // The cut counts the line's own bytes: each of 64 NUL bytes shows as two, then the marker.
	    {"64 NUL bytes and more", std::string(70, '\0'), [] {
		     std::string shown;
		     for (int i = 0; i < 64; ++i) shown += "\\0";
		     return shown + "...";
	     }()},
	};
	for (const Case& c : cases)
		EXPECT_EQ(quotedLine(c.line), c.quoted) << c.name;
	// A saved line may be UTF-8 text: the cut falls before a character it would split, never inside one.
	// A high byte that starts no valid UTF-8 character is Windows-1252 text, one character a byte.
	const auto ascii = [](size_t count) { return std::string(count, 'a'); };
	const std::string eAcute = "\xC3\xA9", euro = "\xE2\x82\xAC", grin = "\xF0\x9F\x98\x80";
	const Case utf8Cases[] = {
	    {"63 bytes and an e acute", ascii(63) + eAcute, ascii(63) + "..."},
	    {"62 bytes and an e acute, then more", ascii(62) + eAcute + "z", ascii(62) + eAcute + "..."},
	    {"a euro sign one byte in", ascii(63) + euro + "z", ascii(63) + "..."},
	    {"a euro sign two bytes in", ascii(62) + euro + "z", ascii(62) + "..."},
	    {"a euro sign whole", ascii(61) + euro + "z", ascii(61) + euro + "..."},
	    {"four bytes, one in", ascii(63) + grin, ascii(63) + "..."},
	    {"four bytes, two in", ascii(62) + grin, ascii(62) + "..."},
	    {"four bytes, three in", ascii(61) + grin, ascii(61) + "..."},
	    {"four bytes whole", ascii(60) + grin + "z", ascii(60) + grin + "..."},
	    {"four-byte characters before the cut and at it", grin + grin + ascii(54) + grin + "zz",
	     grin + grin + ascii(54) + "..."},
	    // Windows-1252: an e acute, then a lead byte with a plain byte after it, then a lead byte with
	    // too few followers, an overlong form and a surrogate: none is a UTF-8 character, each is cut
	    // after its 64th byte.
	    {"a Windows-1252 e acute", ascii(63) + "\xE9" + "zz", ascii(63) + "\xE9" + "..."},
	    {"a lead byte and a plain byte", ascii(63) + "\xC3" + "z", ascii(63) + "\xC3" + "..."},
	    {"a three-byte lead with one follower", ascii(62) + "\xE2\x82" + "z", ascii(62) + "\xE2\x82" + "..."},
	    {"an overlong form", ascii(63) + "\xC0\xA9", ascii(63) + "\xC0" + "..."},
	    {"an overlong three-byte form", ascii(62) + "\xE0\x82\xAC", ascii(62) + "\xE0\x82" + "..."},
	    {"a surrogate", ascii(62) + "\xED\xA0\x80", ascii(62) + "\xED\xA0" + "..."},
	    {"past U+10FFFF", ascii(61) + "\xF4\x90\x80\x80", ascii(61) + "\xF4\x90\x80" + "..."},
	    {"followers with no lead", ascii(62) + "\xA9\xA9\xA9", ascii(62) + "\xA9\xA9" + "..."},
	};
	for (const Case& c : utf8Cases)
		EXPECT_EQ(quotedLine(c.line), c.quoted) << c.name;
	// A name is shown whole, only its control bytes escaped.
	const std::string longName(100, 'n');
	EXPECT_EQ(withControlBytesShown(longName + std::string(1, '\0') + "\t"), longName + "\\0\\t");
	// The conversions of every reader quote the line they refuse in the same way.
	for (const auto& convert : {+[](std::string_view text) { strToInt(std::string(text)); },
	                            +[](std::string_view text) { strToFloat(text); }}) {
		try {
			convert(std::string(size_t{1} << 20, '7') + "x");
			ADD_FAILURE() << "a line of a mebibyte was read as a number";
		} catch (const FileError& e) {
			EXPECT_EQ(e.reason().substr(0, 69), "'" + std::string(64, '7') + "...'") << e.reason().size();
			EXPECT_LT(e.reason().size(), 120u);
		}
		try {
			convert(std::string("12\0" "3", 4));
			ADD_FAILURE() << "a line holding a NUL byte was read as a number";
		} catch (const FileError& e) {
			EXPECT_EQ(e.reason().substr(0, 8), "'12\\03' ");
		}
	}
}

// The lookup without regard to case compares a name only up to its NUL byte too: "LANTERN.BMP<NUL>zz"
// would find lantern.bmp. The name is never looked up, so every reader refuses it, showing the NUL.
TEST(TextFiles, ANameHoldingANulByteIsNotLookedUpInAnyCase) {
	TempDir dir;
	dir.write("scenarios/lantern.bmp", "BM");
	const std::string nul(1, '\0');
	for (const std::string& name : {"LANTERN.BMP" + nul + "zz", "lantern.bmp" + nul + "zz", "Lantern.bmp" + nul}) {
		const std::string named = dir.file("SCENARIOS/" + name);
		SCOPED_TRACE(named);
		EXPECT_EQ(resolvePath(named), named);
		EXPECT_EQ(copiesOfPath(named), std::vector<std::string>{});
		EXPECT_FALSE(fileExists(named));
		std::string why;
		EXPECT_EQ(resolvePathForWriting(named, &why), named);
		EXPECT_EQ(why, "the name holds a NUL byte, so it names no file");
		for (const auto& read : std::initializer_list<std::function<void()>>{
		         [&] { loadTextFile(named); }, [&] { loadTextFile(resolvePath(named)); },
		         [&] { TextLineReader reader(resolvePath(named), kTextFileLimit); }}) {
			try {
				read();
				ADD_FAILURE() << "read";
			} catch (const FileError& e) {
				std::string shown = named;
				shown.replace(shown.find(nul), 1, "\\0");
				EXPECT_EQ(e.file(), shown);
				EXPECT_EQ(e.reason(), "the name holds a NUL byte, so it names no file");
			}
		}
	}
	// The same name relative to the current folder, where the player's copy is looked for first.
	const CurrentFolder inDir(dir.path());
	EXPECT_EQ(resolvePath("Scenarios/LANTERN.BMP" + nul + "zz"), "Scenarios/LANTERN.BMP" + nul + "zz");
	EXPECT_EQ(resolvePath("Scenarios/LANTERN.BMP"), "scenarios/lantern.bmp");
}

TEST(TextFiles, SafeWriteReplacesWholeOrNothing) {
	TempDir dir;
	std::string target = dir.write("options.kvx", "old\r\n");
	ASSERT_TRUE(saveTextFileSafely(target, {"one", "two"}));
	EXPECT_EQ(dir.read("options.kvx"), "one\r\ntwo\r\n");

	// A folder that refuses new files: the write fails, says so, and the old file stays.
	if (::geteuid() != 0) {
		::chmod(dir.path().c_str(), 0555);
		std::string why;
		EXPECT_FALSE(saveTextFileSafely(target, {"new"}, &why));
		EXPECT_FALSE(why.empty());
		::chmod(dir.path().c_str(), 0755);
		EXPECT_EQ(dir.read("options.kvx"), "one\r\ntwo\r\n");
	}
	std::string why;
	EXPECT_FALSE(saveTextFileSafely(dir.file("no/such/folder/file.kvx"), {"x"}, &why));
	EXPECT_FALSE(why.empty());
}

// Links planted under the names a writer could give its temporary file are passed over, never
// written through, whether the file is new or replaces one, written as lines or as bytes: the files
// they lead to stay as they were, the file is written whole, and only it and the links remain.
TEST(TextFiles, ASafeWriteNeverWritesThroughWhatStandsUnderATemporaryName) {
	TempDir dir, elsewhere;
	const struct {
		const char* name;
		const char* old; // nullptr: no file before
		bool asBytes;
	} cases[] = {{"options.kvx", "old\r\n", false}, {"new.kvx", nullptr, false}, {"portrait.bmp", "BM old", true}};
	std::vector<std::string> expected;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		const std::string target = dir.file(c.name);
		if (c.old) dir.write(c.name, c.old);
		const PlantedLinks links(target, elsewhere.path());
		if (c.asBytes) {
			SafeTextWriter writer(target);
			ASSERT_TRUE(writer.writeBytes("BM\0new", 6));
			ASSERT_TRUE(writer.commit());
			EXPECT_EQ(dir.read(c.name), std::string("BM\0new", 6));
		} else {
			std::string why;
			ASSERT_TRUE(saveTextFileSafely(target, {"one", "two"}, &why)) << why;
			EXPECT_EQ(dir.read(c.name), "one\r\ntwo\r\n");
		}
		EXPECT_TRUE(links.untouched());
		expected.push_back(c.name);
		for (const std::string& link : links.names())
			expected.push_back(std::filesystem::path(link).filename().string());
	}
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(folderEntries(dir.path()), expected);
}

// The temporary name never makes a name fail that the folder would take: a name as long as the file
// system allows is written, one byte longer is refused before anything is made, saying how long a
// name may be. The limit is the system's own, asked here of the folder.
TEST(TextFiles, AnyNameTheFolderTakesIsWrittenAndALongerOneIsRefusedNamingTheLimit) {
	TempDir dir;
	const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
	ASSERT_GT(longest, 20);
	EXPECT_EQ(longestFileName(dir.file("not/made/yet")), static_cast<size_t>(longest));
	for (const size_t length : {size_t(longest) - 10, size_t(longest)}) {
		const std::string name(length, 'n');
		dir.write(name, "old\r\n");
		std::string why;
		EXPECT_TRUE(saveTextFileSafely(dir.file(name), {"new"}, &why)) << length << ": " << why;
		EXPECT_EQ(dir.read(name), "new\r\n") << length;
		std::filesystem::remove(dir.file(name));
	}
	SafeTextWriter writer(dir.file(std::string(size_t(longest) + 1, 'n')));
	std::string why;
	EXPECT_FALSE(writer.commit(&why));
	EXPECT_EQ(writer.fault(), WriteFault::NameTooLong);
	EXPECT_EQ(why, "the name is " + std::to_string(longest + 1) + " characters long, and a file name here may have at most " +
	                   std::to_string(longest));
	EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{});
}

// A disk that runs full in the middle of a write: the writer says the disk is full, the old file
// stays as it was, and no temporary file is left.
TEST(TextFiles, AFullDiskIsSaidToBeFullAndTheOldFileStays) {
	TempDir dir;
	std::filesystem::create_directory(dir.file("disk"));
	const SmallDisk disk(dir.file("disk"), 64 << 10);
	if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
	const std::string target = dir.write("disk/game.sav", "the old save\r\n");
	disk.fillLeaving(8 << 10);
	{
		SafeTextWriter writer(target);
		writer.write(std::vector<std::string>(5000, "a line of a large save"));
		std::string why;
		EXPECT_FALSE(writer.commit(&why));
		EXPECT_EQ(writer.fault(), WriteFault::DiskFull);
		EXPECT_EQ(why, "the disk is full");
	}
	EXPECT_EQ(dir.read("disk/game.sav"), "the old save\r\n");
	EXPECT_EQ(folderEntries(dir.file("disk")), (std::vector<std::string>{"filler", "game.sav"}));
}

// A writer fed many batches of lines, some far longer than its blocks, some empty, writes every
// byte in order with its line end.
TEST(TextFiles, ASafeWriterKeepsEveryLineOfLargeBatches) {
	TempDir dir;
	SafeTextWriter writer(dir.file("large.sav"));
	std::string expected;
	for (int batch = 0; batch < 4; ++batch) {
		std::vector<std::string> lines;
		for (int line = 0; line < 60000; ++line)
			lines.push_back(line % 7 == 0 ? "" : std::to_string(batch * 1000003 + line));
		lines.push_back(std::string(700000, static_cast<char>('a' + batch)));
		ASSERT_TRUE(writer.write(lines));
		for (const std::string& line : lines)
			expected += line + "\r\n";
	}
	ASSERT_TRUE(writer.commit());
	EXPECT_EQ(dir.read("large.sav"), expected);
}

// A save file is read in blocks of whole lines, each kept with its end: the lines are those read one
// by one, whatever the count asked for at a time and wherever the buffer's reads split a line end.
TEST(TextFiles, LinesReadInBlocksAreTheLinesReadOneByOne) {
	TempDir dir;
	const std::string block((1 << 20) - 1, 'x');
	// Thousands of short lines, as a save holds them, are split many bytes at a time: line ends of
	// every kind among them, and a CR LF pair or a lone CR where one such stretch ends.
	const auto shortLines = [](std::initializer_list<const char*> ends) {
		std::string text;
		size_t end = 0;
		for (int line = 0; line < 5000; ++line)
			text += std::to_string(line % 11 == 0 ? -line : line) + (line % 13 == 0 ? "" : "7") +
			        std::data(ends)[end++ % ends.size()];
		return text;
	};
	const std::string beforeBlockEnd(63, '5');
	const std::pair<const char*, std::string> cases[] = {
	    {"crlf", "12\r\n-3\r\n"},
	    {"lf without a last end", "a\nb"},
	    {"cr", "a\rb\r"},
	    {"mixed with empty lines", "a\r\n\nb\rc\r\r\n\n"},
	    {"utf8", "\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xE2\x82\xAC\r\n"},
	    {"empty", ""},
	    {"crlf split by a read", block + "\r\ny\r\n"},
	    {"cr at the end of a read", block + "\rz\n"},
	    {"cr at the end of a read, then the file's end", block + "\r"},
	    {"cr at the end of a read before an empty line", block + "\r\r\n"},
	    {"a line across reads without its end", std::string(3 << 19, '7')},
	    {"short crlf lines", shortLines({"\r\n"})},
	    {"short lf lines without a last end", shortLines({"\n"}) + "12"},
	    {"short lines with every end", shortLines({"\r\n", "\r\n", "\n", "\r", "\r\n", "\r\r\n"})},
	    {"crlf across a stretch", beforeBlockEnd + "\r\n" + shortLines({"\r\n"})},
	    {"lone cr at a stretch's end", beforeBlockEnd + "\r" + shortLines({"\r\n"})},
	    {"lf at a stretch's end", beforeBlockEnd + "\n" + shortLines({"\r\n"})},
	};
	for (const auto& [name, bytes] : cases) {
		dir.write("lines.sav", bytes);
		TextLineReader single(dir.file("lines.sav"), kTextFileLimit);
		LineList want;
		std::string line;
		while (single.next(line))
			want.push_back(line);
		for (size_t count : {size_t{1}, size_t{2}, size_t{70}, size_t{1000}}) {
			TextLineReader reader(dir.file("lines.sav"), kTextFileLimit);
			SaveText text;
			while (text.appendLines(reader, count) == count) {
			}
			LineList got;
			for (size_t i = 0; i < text.size(); ++i)
				got.emplace_back(text[i]);
			EXPECT_EQ(got, want) << name << " by " << count;
			EXPECT_EQ(reader.lineEnded(), single.lineEnded()) << name << " by " << count;
		}
	}
}

// The block-wise splitter fills the room it is given exactly, wherever the room's end falls among
// runs of empty lines that fill sixty-four bytes, and hands back no more lines than it was asked for:
// the lines are those the line-by-line reader reads, at every count near a multiple of sixty-four.
TEST(TextFiles, BlocksOfEmptyLinesFillTheRoomExactly) {
	TempDir dir;
	const auto expectLinesByBlocks = [](const std::string& path, size_t run, const LineList& want) {
		TextLineReader single(path, kTextFileLimit);
		LineList oneByOne;
		std::string line;
		while (single.next(line))
			oneByOne.push_back(line);
		EXPECT_EQ(oneByOne, want);
		std::vector<size_t> counts = {1, 2, 1000, run - 1, run, run + 1, run + 2};
		for (size_t edge : {64, 128})
			for (size_t count = edge - 3; count <= edge + 3; ++count)
				counts.push_back(count);
		for (size_t count : counts) {
			TextLineReader reader(path, kTextFileLimit);
			SaveText text;
			for (;;) {
				const size_t added = text.appendLines(reader, count);
				ASSERT_LE(added, count) << "by " << count;
				if (added < count) break;
			}
			LineList got;
			for (size_t i = 0; i < text.size(); ++i)
				got.emplace_back(text[i]);
			EXPECT_EQ(got, oneByOne) << "by " << count;
			EXPECT_TRUE(reader.lineEnded()) << "by " << count;
		}
	};
	for (const char* end : {"\n", "\r\n"})
		for (size_t run : {63, 64, 65, 128})
			for (const char* before : {"", "12345\r\n"}) {
				SCOPED_TRACE(std::to_string(run) + " lines ending in " + (end[0] == '\n' ? "LF" : "CR LF") +
				             " after '" + before + "'");
				std::string bytes = before;
				for (size_t line = 0; line < run; ++line)
					bytes += end;
				bytes += "last\r\n";
				LineList want;
				if (*before) want.push_back("12345");
				want.insert(want.end(), run, "");
				want.push_back("last");
				expectLinesByBlocks(dir.write("empty.sav", bytes), run, want);
			}
	// The save that was refused: its header's first line, sixty-four empty lines, then its second.
	SCOPED_TRACE("the fixture");
	LineList want{"version 1.5.6"};
	want.insert(want.end(), 64, "");
	want.push_back("quellmark/");
	expectLinesByBlocks(std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/text/sixty-four-empty-lines.sav", 64, want);
}

// A line longer than the reader allows is refused as soon as it passes the limit, which the message
// gives, whether it comes among short lines, alone, or without its end; a line of exactly the limit
// with its end is read.
TEST(TextFiles, LinesPastTheLimitAreRefused) {
	TempDir dir;
	constexpr size_t kLimit = 100;
	for (size_t shortLines : {size_t{0}, size_t{3}, size_t{40}})
		for (size_t length : {kLimit - 2, kLimit - 1, kLimit, kLimit + 1, size_t{5000}})
			for (bool lineEnd : {true, false}) {
				std::string bytes;
				for (size_t line = 0; line < shortLines; ++line)
					bytes += std::to_string(line) + "\n";
				bytes += std::string(length, 'a') + (lineEnd ? "\nb\n" : "");
				dir.write("long.sav", bytes);
				// Its text and LF, or its text alone when it ends the file.
				const bool refused = length + (lineEnd ? 1 : 0) > kLimit;
				SCOPED_TRACE(std::to_string(shortLines) + " short lines, a line of " + std::to_string(length) +
				             (lineEnd ? " with its end" : " ending the file"));
				for (size_t count : {size_t{1}, size_t{1000}}) {
					TextLineReader reader(dir.file("long.sav"), kTextFileLimit, kLimit);
					SaveText text;
					try {
						while (text.appendLines(reader, count) == count) {
						}
						EXPECT_FALSE(refused) << "by " << count;
						EXPECT_EQ(text.size(), shortLines + (lineEnd ? 2 : 1));
					} catch (const FileError& e) {
						EXPECT_TRUE(refused) << "by " << count << ": " << e.what();
						EXPECT_NE(std::string(e.what()).find("100 bytes"), std::string::npos) << e.what();
						EXPECT_EQ(text.size(), shortLines) << "by " << count;
					}
				}
				TextLineReader single(dir.file("long.sav"), kTextFileLimit, kLimit);
				std::string line;
				size_t read = 0;
				try {
					while (single.next(line))
						++read;
					EXPECT_FALSE(refused) << "line by line";
				} catch (const FileError& e) {
					EXPECT_TRUE(refused) << "line by line: " << e.what();
					EXPECT_EQ(read, shortLines);
				}
			}
}
