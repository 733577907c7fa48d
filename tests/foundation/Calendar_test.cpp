/*
 * Checks the conversion between dates and day counts in both directions, the dates that are
 * refused, and the weekday worked out from a count.
 */
#include "foundation/Calendar.h"
#include "platform/core/File_error.h"

#include <gtest/gtest.h>

#include <array>

TEST(Calendar, DayCountsStartAtTheLastDayOf1899AndRoundTrip) {
	// From 1 January (2) to 1 March (61) are 59 days, so 1900 has no 29 February.
	struct Case {
		int year, month, day;
		double count;
	} cases[] = {
	    {1899, 12, 30, 0}, {1900, 1, 1, 2}, {1900, 3, 1, 61}, {2004, 2, 29, 38046}, {2004, 3, 1, 38047}};
	for (const Case& c : cases) {
		EXPECT_EQ(encodeDate(c.year, c.month, c.day), c.count) << c.year << "-" << c.month << "-" << c.day;
		int year = 0, month = 0, day = 0;
		decodeDate(c.count + 0.75, year, month, day);
		EXPECT_EQ((std::array{year, month, day}), (std::array{c.year, c.month, c.day}))
		    << "time of day ignored";
	}
}

TEST(Calendar, ImpossibleDatesAreRefused) {
	for (auto [year, month, day] :
	     {std::array{2003, 2, 29}, {2004, 13, 1}, {2004, 4, 31}, {2004, 1, 0}, {0, 1, 1}}) {
		EXPECT_FALSE(isValidDate(year, month, day));
		EXPECT_THROW(encodeDate(year, month, day), FileError);
	}
	// 2000 is a leap year because 400 divides it.
	EXPECT_TRUE(isValidDate(2000, 2, 29));
}

TEST(Calendar, DaysOfTheWeekCountFromSundayAsOne) {
	struct Case {
		int year, month, day, weekday;
	};
	// Count 0 is a Saturday, so 29 December 1899, at count -1, must wrap to 6, and 1800 lies far
	// below zero.
	const Case cases[] = {
	    {1899, 12, 30, 7}, {1899, 12, 31, 1}, {1899, 12, 29, 6}, {1800, 1, 1, 4},
	    {1970, 1, 1, 5},   {2024, 2, 29, 5},  {2026, 9, 1, 3},   {2026, 12, 12, 7},
	};
	for (const Case& c : cases)
		EXPECT_EQ(dayOfWeek(encodeDate(c.year, c.month, c.day)), c.weekday) << c.year << "-" << c.month << "-" << c.day;
	EXPECT_EQ(dayOfWeek(encodeDate(2026, 9, 1) + 0.75), 3) << "the time of day does not count";
}
