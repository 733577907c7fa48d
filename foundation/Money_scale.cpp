/*
 * Keeps one integer that other code reaches only through two functions.
 */
#include "foundation/Money_scale.h"

namespace {
int moneyScale = 1;
} // namespace

int getMoneyScale() {
	return moneyScale;
}

void setMoneyScale(int scale) {
	moneyScale = scale;
}
