/*
 * Converts between calendar dates and the campaign's day count by way of day numbers based on
 * 1970. Encoding subtracts the day number of 30 December 1899 and decoding adds it back, so the
 * calendar arithmetic knows one base only.
 */
#include "foundation/Calendar.h"

#include "platform/core/File_error.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {
// Day numbers of the proleptic Gregorian calendar, day 0 being 1 January 1970.
int64_t daysFromCivil(int64_t year, int month, int day) {
	// Years run from March here, so January and February belong to the year before and the leap
	// day comes last.
	year -= month <= 2 ? 1 : 0;
	int64_t era = (year >= 0 ? year : year - 399) / 400;
	int64_t yearOfEra = year - era * 400;
	// With March as 0, April is 1 and (153 + 2) / 5 gives the 31 days before it.
	int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
	int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
	return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, int& year, int& month, int& day) {
	days += 719468;
	int64_t era = (days >= 0 ? days : days - 146096) / 146097;
	int64_t dayOfEra = days - era * 146097;
	int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
	int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
	int64_t monthIndex = (5 * dayOfYear + 2) / 153;
	day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
	month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
	year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// This is -25569, so 1 January 1970 encodes to 25569.
const int64_t kDayZero = daysFromCivil(1899, 12, 30);

int daysInMonth(int year, int month) {
	static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
	return month == 2 && leap ? 29 : days[month - 1];
}
} // namespace

bool isValidDate(int year, int month, int day) {
	return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
	       day <= daysInMonth(year, month);
}

double encodeDate(int year, int month, int day) {
	if (!isValidDate(year, month, day))
		throw FileError(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
		                " is no date");
	return static_cast<double>(daysFromCivil(year, month, day) - kDayZero);
}

void decodeDate(double date, int& year, int& month, int& day) {
	// floor and not a cast: -0.5 belongs to day -1, while a cast would give day 0.
	civilFromDays(kDayZero + static_cast<int64_t>(std::floor(date)), year, month, day);
}

int dayOfWeek(double date) {
	// Day 1, a Sunday, gives (1 + 6) % 7 = 0 and so 1.
	const int64_t day = static_cast<int64_t>(std::floor(date));
	// Day 0 is a Saturday (7); the remainder is kept non-negative for days before it.
	return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}
