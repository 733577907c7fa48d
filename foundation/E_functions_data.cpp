/*
 * Searches, copies and weighs lists of text lines, reads reals from them, and formats or scales
 * numbers. Nothing is kept between calls here. Both double readers turn the decimal mark into a
 * point and then parse through one shared helper, which ties a parse failure to its line index;
 * the single-precision reader adds a range check on top.
 */
#include "foundation/E_functions_data.h"

#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

int findLineFrom(const std::string& keyword, const LineList& lines, int start) {
	for (size_t i = static_cast<size_t>(std::max(start + 1, 0)); i < lines.size(); ++i)
		if (lines[i] == keyword) return static_cast<int>(i);
	return -1;
}

LineList copyLines(const LineList& lines, int first, int last) {
	if (first < 0 || last < first || static_cast<size_t>(last) >= lines.size())
		throw FileError("cannot copy lines " + std::to_string(first) + " to " + std::to_string(last) +
		                    " of " + std::to_string(lines.size()),
		                "", std::max(first, 0));
	return LineList(lines.begin() + first, lines.begin() + last + 1);
}

int pickWeighted(const LineList& weights) {
	std::vector<int64_t> parsed;
	parsed.reserve(weights.size());
	// 64 bits wide, so adding up many large int weights does not overflow.
	int64_t sum = 0;
	for (size_t i = 0; i < weights.size(); ++i) {
		parsed.push_back(readInt(weights, static_cast<int>(i)));
		sum += parsed.back();
	}
	// Nothing to weigh by (negative weights included): no line is drawn.
	if (sum <= 0) return -1;
	int64_t target =
	    static_cast<int64_t>(random(static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX)))) + 1;
	int64_t running = 0;
	// Weights 2, 0, 3 with target 3 give running sums 2, 2, 5, so index 2 is chosen; the zero
	// weight adds nothing and is passed over.
	for (size_t i = 0; i < parsed.size(); ++i) {
		running += parsed[i];
		if (running >= target) return static_cast<int>(i);
	}
	return -1;
}

std::string normalizeDecimalPoint(const std::string& text) {
	std::string normalized = text;
	size_t mark = normalized.find('.');
	// A comma counts only when there is no point: "1,5" becomes "1.5", while "1,234.5" keeps its
	// comma.
	if (mark == std::string::npos) mark = normalized.find(',');
	if (mark != std::string::npos) normalized[mark] = '.';
	return normalized;
}

std::string getNormalizedLine(const LineList& lines, int index) {
	return normalizeDecimalPoint(lineAt(lines, index));
}

namespace {
double normalizedToFloat(const std::string& normalized, int index) {
	try {
		return strToFloat(normalized);
	} catch (const FileError& e) {
		throw FileError(e.reason(), "", index);
	}
}
} // namespace

double readFloat(const LineList& lines, int index) {
	return normalizedToFloat(getNormalizedLine(lines, index), index);
}

double readFloat(const SaveText& lines, int index) {
	return normalizedToFloat(normalizeDecimalPoint(std::string(lineAt(lines, index))), index);
}

float readSingleFloat(const SaveText& lines, int index) {
	const double value = readFloat(lines, index);
	// Checked before the cast, since converting a double beyond float's range is undefined.
	if (std::fabs(value) > std::numeric_limits<float>::max())
		throw FileError("'" + quotedLine(lines[static_cast<size_t>(index)]) +
		                    "' is beyond a single-precision real",
		                "", index);
	return static_cast<float>(value);
}

std::string formatNumber(double value, int decimals) {
	int places = std::min(std::max(decimals, 0), 15);
	// Halves round away from zero, as the player expects of money and percentages.
	long double scaled = std::round(std::fabs(static_cast<long double>(value)) * std::pow(10.0L, places));
	char buffer[400];
	std::snprintf(buffer, sizeof buffer, "%.0Lf", scaled);
	std::string digits = buffer;
	// Pads so that a digit is left before the point: 0.05 at 2 places gives "5", then "005", split
	// into "0" and "05".
	if (digits.size() <= static_cast<size_t>(places)) digits.insert(0, places + 1 - digits.size(), '0');
	std::string whole = digits.substr(0, digits.size() - places);
	std::string grouped;
	for (size_t i = 0; i < whole.size(); ++i) {
		if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
		grouped += whole[i];
	}
	// A negative value that rounds to zero loses its sign: -0.001 at 2 places gives "0.00".
	bool negative = value < 0 && scaled != 0;
	const std::string_view fraction = std::string_view(digits).substr(digits.size() - places);
	return joinText({negative ? "-" : "", grouped, places > 0 ? "." : "", fraction});
}

uint32_t scaleColour(uint32_t colour, bool lighten, double amount) {
	uint32_t result = 0;
	for (int shift = 0; shift <= 16; shift += 8) {
		double channel = (colour >> shift) & 0xFF;
		// With amount 51, a channel of 200 moves by 40, to 240 or 160; a channel of 0 stays 0
		// either way.
		double scaled = lighten ? channel + channel * amount / 255 : channel - channel * amount / 255;
		scaled = std::clamp(scaled, 0.0, 255.0);
		result |= static_cast<uint32_t>(scaled) << shift;
	}
	return result;
}

// Start counts once by itself and again each day: start 10, rate 50, factor 10, days 2 gives 10 +
// 15 + 20 = 45.
int sumLinearGrowth(int start, double rate, double factor, int days) {
	double sum = start;
	for (int k = 1; k <= days; ++k)
		sum += start + k * rate * factor / 100;
	return truncateToInt(sum);
}
