/*
 * Checks the cursors and sounds named in the content list by reading the built files from the
 * program folder and walking their bytes. Still cursors go straight to checkCursor; animated ones
 * are first split into their frames, and each frame then goes through the same check. Sounds are
 * decoded by waveSamples, which checks the header and hands the samples and the duration to the
 * tests of length, loudness and looping.
 */
#include "tests/tools/Content_files.h"
#include "tools/Content_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(GeneratedCursors, StillCursorsAreCursorFiles) {
	for (const content::CursorFile& file : content::kCursors) {
		const std::string name = file.path;
		// checkCursor returns 0 when it gives up, so comparing with 32 also fails for a missing or
		// cut-off file.
		if (name.ends_with(".cur"))
			EXPECT_EQ(checkCursor(readBytes(programFile(name)), name), 32);
		else
			EXPECT_TRUE(name.ends_with(".ani")) << name << ": the windows read .cur and .ani files";
	}
}

// RIFF "ACON": an "anih" header whose frame count matches the "icon" chunks of the "fram" list,
// each of them a complete cursor file.
TEST(GeneratedCursors, AnimatedCursorsAreRiffAconFiles) {
	// Counted so that a content list without animated cursors fails at the end instead of passing
	// with nothing checked.
	int animated = 0;
	for (const content::CursorFile& file : content::kCursors) {
		const std::string name = file.path;
		if (!name.ends_with(".ani")) continue;
		++animated;
		SCOPED_TRACE(name);
		const std::string bytes = readBytes(programFile(name));
		// The tags and the size field read next need these 12 bytes. A failed ASSERT leaves the
		// whole test, so the cursors after this one are not checked.
		ASSERT_GE(bytes.size(), 12u);
		EXPECT_EQ(bytes.substr(0, 4), "RIFF");
		// The RIFF size leaves out the tag and the size field themselves: a file of 100 bytes
		// states 92.
		EXPECT_EQ(le32(bytes, 4) + 8, bytes.size());
		EXPECT_EQ(bytes.substr(8, 4), "ACON");
		uint32_t frames = 0, steps = 0, jiffies = 0, flags = 0;
		std::vector<std::string> icons;
		for (size_t at = 12; at + 8 <= bytes.size();) {
			const std::string tag = bytes.substr(at, 4);
			const size_t size = le32(bytes, at + 4), data = at + 8;
			ASSERT_LE(data + size, bytes.size()) << tag << " runs past the end";
			if (tag == "anih") {
				ASSERT_EQ(size, 36u);
				EXPECT_EQ(le32(bytes, data), 36u);
				frames = le32(bytes, data + 4);
				steps = le32(bytes, data + 8);
				jiffies = le32(bytes, data + 28);
				flags = le32(bytes, data + 32);
			} else if (tag == "LIST" && bytes.substr(data, 4) == "fram") {
				// The list's data opens with its four-byte type, so the first icon chunk starts
				// after that.
				for (size_t in = data + 4; in + 8 <= data + size;) {
					const size_t iconSize = le32(bytes, in + 4);
					EXPECT_EQ(bytes.substr(in, 4), "icon");
					ASSERT_LE(in + 8 + iconSize, data + size);
					icons.push_back(bytes.substr(in + 8, iconSize));
					in += 8 + iconSize + iconSize % 2;
				}
			}
			// Chunks start at even offsets, and the padding byte is not part of the stated size: a
			// chunk at 12 with 5 bytes of data ends at 25, and the next begins at 26.
			at = data + size + size % 2;
		}
		EXPECT_GE(frames, 2u) << "an animation needs frames";
		EXPECT_EQ(icons.size(), frames);
		EXPECT_EQ(steps, frames) << "without a sequence chunk each frame is one step";
		EXPECT_GT(jiffies, 0u);
		EXPECT_EQ(flags & 1, 1u) << "frames stored as cursor files";
		for (const std::string& icon : icons)
			EXPECT_EQ(checkCursor(icon, name), 32);
		if (icons.size() >= 2) {
			EXPECT_NE(icons.front(), icons[icons.size() / 2]) << "the frames should differ";
		}
	}
	EXPECT_GT(animated, 0) << "the content lists no animated cursor";
}

namespace {

// Expects the plain 44-byte header, with "data" directly after a 16-byte "fmt " chunk. A shorter
// file gives no samples and leaves seconds untouched, so callers set it to 0 first.
std::vector<int> waveSamples(const std::string& bytes, double& seconds) {
	std::vector<int> samples;
	if (bytes.size() < 44) {
		ADD_FAILURE() << "too short for a wave file";
		return samples;
	}
	EXPECT_EQ(bytes.substr(0, 4), "RIFF");
	EXPECT_EQ(le32(bytes, 4) + 8, bytes.size());
	EXPECT_EQ(bytes.substr(8, 4), "WAVE");
	EXPECT_EQ(bytes.substr(12, 4), "fmt ");
	EXPECT_EQ(le32(bytes, 16), 16u);
	EXPECT_EQ(le16(bytes, 20), 1u) << "PCM";
	const uint32_t channels = le16(bytes, 22), rate = le32(bytes, 24), bits = le16(bytes, 34);
	EXPECT_EQ(channels, 1u);
	EXPECT_EQ(bits, 16u);
	// For example, 22050 mono samples of 16 bits a second make 44100 bytes a second, in blocks of
	// 2.
	EXPECT_EQ(le32(bytes, 28), rate * channels * bits / 8) << "byte rate";
	EXPECT_EQ(le16(bytes, 32), channels * bits / 8) << "block align";
	EXPECT_EQ(bytes.substr(36, 4), "data");
	const size_t dataBytes = le32(bytes, 40);
	EXPECT_EQ(44 + dataBytes, bytes.size());
	// The smaller of the two ends holds the loop inside the file even when the stated size is
	// wrong, and an odd last byte is dropped. The int16_t cast restores the sign: 0xFFFF becomes
	// -1.
	for (size_t at = 44; at + 1 < std::min(bytes.size(), 44 + dataBytes); at += 2)
		samples.push_back(int16_t(le16(bytes, at)));
	seconds = rate ? double(samples.size()) / rate : 0;
	return samples;
}

} // namespace

TEST(GeneratedSounds, EverySoundIsAShortPcmWave) {
	for (const content::SoundFile& sound : content::kSounds) {
		SCOPED_TRACE(sound.name);
		double seconds = 0;
		const std::vector<int> samples =
		    waveSamples(readBytes(programFile(std::string("sounds/") + sound.name + ".wav")), seconds);
		// Going on to the next sound, rather than asserting, lets one run report every bad file.
		if (samples.empty()) {
			ADD_FAILURE() << "no samples";
			continue;
		}
		EXPECT_GE(seconds, sound.shortest);
		EXPECT_LE(seconds, sound.longest);
		// The samples are ints, so the absolute value of -32768 is 32768 and counts as clipped
		// below.
		int peak = 0;
		for (int s : samples)
			peak = std::max(peak, std::abs(s));
		EXPECT_GT(peak, 8000) << "too quiet";
		EXPECT_LT(peak, 32767) << "clipped";
	}
}

// The start window loops its drum roll: the last sample must lead into the first as smoothly as
// neighbouring samples usually do, or every pass would click.
TEST(GeneratedSounds, HeavyDrumRollLoopsWithoutASeam) {
	double seconds = 0;
	const std::vector<int> samples =
	    waveSamples(readBytes(programFile("sounds/drum_roll_heavy.wav")), seconds);
	// Also ensures that there are steps to index below.
	ASSERT_GT(samples.size(), 100u);
	std::vector<int> steps;
	for (size_t i = 1; i < samples.size(); ++i)
		steps.push_back(std::abs(samples[i] - samples[i - 1]));
	std::sort(steps.begin(), steps.end());
	// The jump from last sample to first may be no larger than the step at the 99% place in sorted
	// order: with 1000 steps, the one at index 990. A few large jumps inside the roll therefore
	// hardly loosen the limit, as the maximum would.
	EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100]);
}
