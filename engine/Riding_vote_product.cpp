#include "engine/Riding_vote_product.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

RidingVoteProduct::RidingVoteProduct(float turnoutPart, int soldiers, float factor, float population) {
	// t = turnoutPart + soldiers / 400 over the common denominator 400 x 2^k, where turnoutPart
	// is a whole number of 2^-k; the factor is a whole number of 2^-j and the population a whole
	// number of people (a float's 24-bit mantissa, beyond 2^24 a whole number already).
	const Exact turnout = exact(turnoutPart);
	const Exact seven = exact(factor);
	const Wide people = static_cast<Wide>(std::fabs(population));
	negative = (factor < 0) != (population < 0);
	shift = turnout.exponent + seven.exponent;
	Wide turnoutNumerator = 0;
	fits = turnout.exponent < 64 && shift < 120 &&
	       !__builtin_mul_overflow(turnout.numerator, Wide(400), &turnoutNumerator) &&
	       !__builtin_add_overflow(turnoutNumerator, static_cast<Wide>(std::max(soldiers, 0)) << turnout.exponent,
	                               &turnoutNumerator) &&
	       !__builtin_mul_overflow(turnoutNumerator, seven.numerator, &numerator) &&
	       !__builtin_mul_overflow(numerator, people, &numerator);
}

__int128 RidingVoteProduct::base(int share) const {
	return signedPart(share, 1000).whole;
}

__int128 RidingVoteProduct::jittered(__int128 base, int draw, bool up) const {
	const Part jitter = signedPart(draw, 1000000);
	if (base == 0) return jitter.whole;
	// base is whole, so only the jitter's fraction is left to cut, toward zero.
	const __int128 whole = up ? base + jitter.whole : base - jitter.whole;
	if (!jitter.fraction) return whole;
	if (up != jitter.negative) return whole < 0 ? whole + 1 : whole;
	return whole > 0 ? whole - 1 : whole;
}

RidingVoteProduct::Exact RidingVoteProduct::exact(float value) {
	int power = 0;
	const float mantissa = std::frexp(std::fabs(value), &power);
	Exact result{static_cast<Wide>(std::ldexp(mantissa, 24)), 24 - power};
	if (result.exponent < 0) {
		result.numerator <<= -result.exponent;
		result.exponent = 0;
	}
	return result;
}

RidingVoteProduct::Part RidingVoteProduct::signedPart(int value, int per) const {
	Part part;
	part.negative = negative != (value < 0);
	const Wide magnitude = value < 0 ? Wide(0) - static_cast<Wide>(static_cast<__int128>(value)) : Wide(value);
	Wide product = 0;
	if (!fits || __builtin_mul_overflow(numerator, magnitude, &product)) {
		// Past 2^128 the votes are far beyond what a count holds, whatever the fraction.
		part.whole = magnitude == 0 ? 0 : INT64_MAX;
	} else {
		// The denominator 400 x per x 2^shift, the power of two taken off by a shift.
		const Wide scaled = product >> shift;
		const bool cut = (product & ((Wide(1) << shift) - 1)) != 0;
		const Wide divisor = static_cast<Wide>(400) * static_cast<Wide>(per);
		const Wide quotient = scaled / divisor;
		part.fraction = cut || scaled % divisor != 0;
		part.whole = quotient > INT64_MAX ? INT64_MAX : static_cast<__int128>(quotient);
	}
	if (part.negative) part.whole = -part.whole;
	return part;
}
