#pragma once
// Sets the program-wide money scale for one test and gives the old one back after it, so a
// test that plays with a scaled scenario cannot change the amounts the next test sees.

#include "foundation/Money_scale.h"

class MoneyScale {
public:
	explicit MoneyScale(int scale) : saved(getMoneyScale()) { setMoneyScale(scale); }
	~MoneyScale() { setMoneyScale(saved); }
	MoneyScale(const MoneyScale&) = delete;
	MoneyScale& operator=(const MoneyScale&) = delete;

private:
	int saved;
};
