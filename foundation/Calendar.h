#pragma once
// Campaign dates: a day count from 30 December 1899 held in a double, the whole part being the
// day, as the save files and the scenario dates carry them.

// True for a day of the Gregorian calendar in the years 1..9999.
bool isValidDate(int year, int month, int day);
// The day count of a calendar date; FileError for a date that does not exist (month 13, 31 April).
double encodeDate(int year, int month, int day);
// The calendar date of a day count's whole day.
void decodeDate(double date, int& year, int& month, int& day);
// The day of the week of a day count's whole day: 1 Sunday .. 7 Saturday (day 0 was a Saturday).
int dayOfWeek(double date);
