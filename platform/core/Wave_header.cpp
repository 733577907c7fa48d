#include "platform/core/Wave_header.h"

#include <algorithm>

namespace {

std::uint32_t littleEndian(std::string_view bytes, std::uint64_t at, int size) {
	std::uint32_t value = 0;
	for (int i = size - 1; i >= 0; --i)
		value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<unsigned>(i)]);
	return value;
}

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kFloat = 3;
constexpr std::uint32_t kExtensible = 0xFFFE;

struct Format {
	std::uint32_t sampleRate = 0;
	std::uint32_t blockAlign = 0;
};

// The format a "fmt " chunk of size bytes at at describes, or a sample rate of 0 when it is not one
// a sound is played in or it disagrees with itself.
Format readFormat(std::string_view head, std::uint64_t at, std::uint32_t size) {
	if (size < 16 || at + size > head.size()) return {};
	std::uint32_t tag = littleEndian(head, at, 2);
	const std::uint32_t channels = littleEndian(head, at + 2, 2);
	const std::uint32_t sampleRate = littleEndian(head, at + 4, 4);
	const std::uint32_t byteRate = littleEndian(head, at + 8, 4);
	const std::uint32_t blockAlign = littleEndian(head, at + 12, 2);
	const std::uint32_t bits = littleEndian(head, at + 14, 2);
	// The extensible form names the sample format in the first two bytes of its sub-format.
	if (tag == kExtensible) tag = size >= 40 ? littleEndian(head, at + 24, 2) : 0;
	const bool wholeBytes = bits == 8 || bits == 16 || bits == 24 || bits == 32;
	const bool known = (tag == kPcm && wholeBytes) || (tag == kFloat && (bits == 32 || bits == 64));
	if (!known || channels < 1 || channels > 8) return {};
	if (sampleRate < kLowestSampleRate || sampleRate > kHighestSampleRate) return {};
	if (blockAlign != channels * bits / 8) return {};
	if (std::uint64_t{byteRate} != std::uint64_t{sampleRate} * blockAlign) return {};
	return {sampleRate, blockAlign};
}

} // namespace

std::int64_t waveLengthMs(std::string_view head, std::uint64_t fileBytes) {
	if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return 0;
	Format format;
	for (std::uint64_t at = 12; at + 8 <= head.size();) {
		const std::string_view id = head.substr(at, 4);
		const std::uint32_t size = littleEndian(head, at + 4, 4);
		if (id == "fmt ") format = readFormat(head, at + 8, size);
		if (id == "data") {
			if (format.sampleRate == 0) return 0;
			// The data chunk may claim more than the file holds.
			const std::uint64_t start = at + 8;
			const std::uint64_t bytes = std::min<std::uint64_t>(size, fileBytes > start ? fileBytes - start : 0);
			const std::uint64_t frames = bytes / format.blockAlign;
			return static_cast<std::int64_t>((frames * 1000 + format.sampleRate - 1) / format.sampleRate);
		}
		at += 8 + std::uint64_t{size} + (size & 1);
	}
	return 0;
}

int heldSoundMs(std::int64_t lengthMs, bool deviceReportsEnd) {
	if (lengthMs <= 0) return 0;
	const std::int64_t held =
	    std::min<std::int64_t>(lengthMs, kLongestHeldSoundMs) + (deviceReportsEnd ? kSoundEndGraceMs : 0);
	return static_cast<int>(std::min<std::int64_t>(held, kLongestHeldSoundMs));
}
