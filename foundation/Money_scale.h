#pragma once
// The scenario's money scale: one program-wide integer that multiplies the money amounts of the game
// (costs and base amounts of activities, ads, crusaders, spies, endorsements, polls, fundraising).
// The new-game builder and the save-game loader set it; it then holds for the rest of the run.

// The largest scale a scenario may set.
constexpr int kMaxMoneyScale = 10000;

// 1 until a scenario or a saved game sets it.
int getMoneyScale();
void setMoneyScale(int scale);
