#pragma once

// The index of the first hour of a day in the hourly arrays of a year of 365 days (8760
// hours); the year of a date is not looked at, so 29 February reads as 1 March. A day beyond
// its month's end lands in a later month. False (hour untouched) for a month outside 1 to 12
// or a day whose hours would lie outside the year.
bool HourOfYear(int month, int day, int& hour);
