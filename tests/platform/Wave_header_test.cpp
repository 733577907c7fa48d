#include "platform/core/Wave_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string le(std::uint32_t value, int size) {
	std::string bytes;
	for (int i = 0; i < size; ++i)
		bytes += char((value >> (8 * i)) & 0xFF);
	return bytes;
}

// A wave file's header as a forger may write it: each field set on its own, none worked out from
// another. The default is a second of 16-bit mono at 22050 samples a second.
struct Header {
	std::uint32_t tag = 1;
	std::uint32_t channels = 1;
	std::uint32_t rate = 22050;
	std::uint32_t byteRate = 44100;
	std::uint32_t align = 2;
	std::uint32_t bits = 16;
	// The extensible form's sub-format, written when the "fmt " chunk is 40 bytes.
	std::uint32_t subFormat = 1;
	std::uint32_t formatBytes = 16;
	std::uint32_t dataClaim = 44100;
	// A chunk before "fmt ", and whether "fmt " comes at all.
	std::string before;
	bool withFormat = true;

	std::string bytes() const {
		std::string format = le(tag, 2) + le(channels, 2) + le(rate, 4) + le(byteRate, 4) + le(align, 2) + le(bits, 2);
		if (formatBytes >= 40) format += le(22, 2) + le(bits, 2) + le(0, 4) + le(subFormat, 2) + std::string(14, 'g');
		format.resize(formatBytes, '\0');
		const std::string chunks =
		    before + (withFormat ? "fmt " + le(formatBytes, 4) + format : "") + "data" + le(dataClaim, 4);
		return "RIFF" + le(std::uint32_t(4 + chunks.size() + dataClaim), 4) + "WAVE" + chunks;
	}
};

} // namespace

// The length is the frames the data holds over the sample rate; a header whose byte rate, block
// align, sample size or rate disagree with the format it names is no sound at all (0), whatever
// length its byte rate alone would give. Expected lengths are worked out by hand, rounded up.
TEST(WaveHeader, TheLengthComesFromTheFormatAndAHeaderThatDisagreesIsNoSound) {
	struct Case {
		const char* name;
		Header header;
		// The bytes of samples the file holds after the header.
		std::uint64_t held;
		std::int64_t ms;
	};
	const auto with = [](auto change) {
		Header header;
		change(header);
		return header;
	};
	const Case cases[] = {
	    {"a second of 16-bit mono", Header{}, 44100, 1000},
	    {"a half frame left over", Header{}, 44101, 1000},
	    {"8-bit mono at 8000", with([](Header& h) { h.rate = h.byteRate = 8000, h.align = 1, h.bits = 8, h.dataClaim = 2400; }), 2400, 300},
	    {"float stereo at 44100",
	     with([](Header& h) { h.tag = 3, h.channels = 2, h.rate = 44100, h.byteRate = 352800, h.align = 8, h.bits = 32, h.dataClaim = 352800; }),
	     352800, 1000},
	    {"24-bit stereo", with([](Header& h) { h.channels = 2, h.align = 6, h.bits = 24, h.byteRate = 132300, h.dataClaim = 132300; }), 132300, 1000},
	    {"the extensible form of PCM", with([](Header& h) { h.tag = 0xFFFE, h.formatBytes = 40; }), 44100, 1000},
	    {"the extensible form of something else", with([](Header& h) { h.tag = 0xFFFE, h.formatBytes = 40, h.subFormat = 2; }), 44100, 0},
	    {"the extensible tag on a short format", with([](Header& h) { h.tag = 0xFFFE; }), 44100, 0},
	    {"a chunk of odd size first", with([](Header& h) { h.before = "LIST" + le(3, 4) + "abc" + '\0'; }), 44100, 1000},
	    {"the lowest rate", with([](Header& h) { h.rate = 4000, h.byteRate = 8000; }), 44100, 5513},
	    {"below the lowest rate", with([](Header& h) { h.rate = 3999, h.byteRate = 7998; }), 44100, 0},
	    {"the highest rate", with([](Header& h) { h.rate = 192000, h.byteRate = 384000; }), 44100, 115},
	    {"above the highest rate", with([](Header& h) { h.rate = 192001, h.byteRate = 384002; }), 44100, 0},
	    {"a rate of 1 that agrees", with([](Header& h) { h.rate = 1, h.byteRate = 2; }), 44100, 0},
	    {"a byte rate of 1", with([](Header& h) { h.byteRate = 1; }), 44100, 0},
	    {"a byte rate twice the format's", with([](Header& h) { h.byteRate = 88200; }), 44100, 0},
	    {"a block align of 4 for 16-bit mono", with([](Header& h) { h.align = 4, h.byteRate = 88200; }), 44100, 0},
	    {"no channels", with([](Header& h) { h.channels = 0, h.align = 0, h.byteRate = 0; }), 44100, 0},
	    {"12-bit samples", with([](Header& h) { h.bits = 12; }), 44100, 0},
	    {"64-bit whole samples", with([](Header& h) { h.bits = 64, h.align = 8, h.byteRate = 176400; }), 44100, 0},
	    {"compressed samples", with([](Header& h) { h.tag = 2; }), 44100, 0},
	    {"no format before the data", with([](Header& h) { h.withFormat = false; }), 44100, 0},
	    {"a claim of 4 GiB in a file of a second", with([](Header& h) { h.dataClaim = 0xFFFFFFFF; }), 44100, 1000},
	    {"a claim of 4 GiB that the file holds", with([](Header& h) { h.dataClaim = 0xFFFFFFFF; }), 0xFFFFFFFF, 97391549},
	    {"a claim of 4 GiB of bytes at the lowest rate", with([](Header& h) { h.rate = 4000, h.byteRate = 4000, h.align = 1, h.bits = 8, h.dataClaim = 0xFFFFFFFF; }),
	     0xFFFFFFFF, 1073741824},
	    {"no samples", with([](Header& h) { h.dataClaim = 0; }), 0, 0},
	};
	for (const Case& c : cases) {
		const std::string head = c.header.bytes();
		EXPECT_EQ(waveLengthMs(head, head.size() + c.held), c.ms) << c.name;
	}

	// A header cut short anywhere before the data chunk's size is no sound.
	const std::string whole = Header{}.bytes();
	for (size_t cut = 0; cut < whole.size(); ++cut)
		EXPECT_EQ(waveLengthMs(whole.substr(0, cut), 44100 + cut), 0) << "cut at " << cut;
	// Nor is one whose format chunk claims more than the header holds.
	std::string longFormat = whole;
	longFormat.replace(16, 4, le(60, 4));
	EXPECT_EQ(waveLengthMs(longFormat, longFormat.size() + 44100), 0);
	// Nor is a file of another kind.
	std::string notWave = whole;
	notWave.replace(8, 4, "AVI ");
	EXPECT_EQ(waveLengthMs(notWave, notWave.size() + 44100), 0);
}

// However long a sound claims to be, a synchronous caller is held for the longest sound the game
// means to hold the screen for, five seconds, at most; a device that plays it is waited for a
// second past its length to report the end, within the same bound.
TEST(WaveHeader, ASynchronousSoundHoldsNoLongerThanTheLongestHeldSound) {
	struct Case {
		std::int64_t lengthMs;
		bool device;
		int held;
	} const cases[] = {
	    {30, false, 30},          {30, true, 1030},         {2600, false, 2600},     {2600, true, 3600},
	    {4500, true, 5000},       {5000, false, 5000},      {5001, false, 5000},     {97391549, false, 5000},
	    {std::numeric_limits<std::int64_t>::max(), true, 5000}, {0, true, 0},     {-1, false, 0},
	};
	for (const Case& c : cases)
		EXPECT_EQ(heldSoundMs(c.lengthMs, c.device), c.held) << c.lengthMs << (c.device ? " with" : " without") << " a device";
}
