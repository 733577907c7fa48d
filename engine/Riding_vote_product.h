#pragma once
// A riding's turnout, the factor 0.7 and its population multiplied out as one exact fraction, so
// that the votes cut from it are the same on every processor: an extended-precision product that
// lands within a rounding of a whole number is cut to either side of it depending on the width the
// processor gives long double (64 bits of mantissa on x86-64, 113 on aarch64). The count's figures
// are single precision (the turnout part, the factor, the population) or whole (the shares, the foot
// soldiers, the draws), so each is an exact fraction and so is every product.

class RidingVoteProduct {
public:
	// The turnout part is never negative: it comes from a whole percentage of 0 to 100.
	RidingVoteProduct(float turnoutPart, int soldiers, float factor, float population);

	// trunc(t x (share / 1000 x factor) x population).
	__int128 base(int share) const;

	// The votes of a party whose base is base after the draw r: trunc(base +- r / 1000000 x factor x
	// t x population), up or down, or without a base trunc(r / 1000000 x factor x t x population).
	__int128 jittered(__int128 base, int draw, bool up) const;

private:
	using Wide = unsigned __int128;

	// A float as numerator x 2^-exponent, the numerator whole.
	struct Exact {
		Wide numerator = 0;
		int exponent = 0;
	};
	static Exact exact(float value);

	// value x (product) / per, cut toward zero: the whole part and whether a fraction was cut off.
	struct Part {
		__int128 whole = 0;
		bool fraction = false;
		bool negative = false;
	};
	Part signedPart(int value, int per) const;

	Wide numerator = 0;
	int shift = 0;
	bool negative = false;
	bool fits = true;
};
