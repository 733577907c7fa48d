#include "foundation/Weighted_records.h"

#include "platform/core/Processors.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZELK_WIDE_RECORDS 1
#endif

namespace weighted_records {
#ifdef ZELK_WIDE_RECORDS
namespace {
// Eight cells a vector: four full ones and a fifth holding the last two cells of a record.
constexpr int kVectors = (riding_record::kCells + 7) / 8;
constexpr __mmask16 kLastCells = static_cast<__mmask16>((1u << (riding_record::kCells - 8 * (kVectors - 1))) - 1);

// The compiler's own vector headers start some results from an undefined vector, which it then takes
// for a value that may be used uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
__attribute__((target("avx512f,fma"))) void addWide(double* sums, const int32_t* populations,
                                                     const RidingRecord* records, int ridings, double total) {
	const __m512d divisor = _mm512_set1_pd(total);
	const __m512d reciprocal = _mm512_set1_pd(1.0 / total);
	const auto cellsOf = [](int v) { return v + 1 < kVectors ? static_cast<__mmask16>(0xff) : kLastCells; };
	__m512d sum[kVectors];
	for (int v = 0; v < kVectors; ++v)
		sum[v] = _mm512_maskz_loadu_pd(static_cast<__mmask8>(cellsOf(v)), sums + 8 * v);
	for (int riding = 0; riding < ridings; ++riding) {
		const __m512d share = _mm512_set1_pd(static_cast<double>(populations[riding]));
		const int32_t* record = records[riding].data();
		for (int v = 0; v < kVectors; ++v) {
			const __m256i values = _mm512_castsi512_si256(_mm512_maskz_loadu_epi32(cellsOf(v), record + 8 * v));
			const __m512d dividend = _mm512_mul_pd(share, _mm512_cvtepi32_pd(values));
			__m512d quotient = _mm512_mul_pd(dividend, reciprocal);
			for (int correction = 0; correction < 2; ++correction) {
				const __m512d remainder = _mm512_fnmadd_pd(quotient, divisor, dividend);
				quotient = _mm512_fmadd_pd(remainder, reciprocal, quotient);
			}
			sum[v] = _mm512_add_pd(sum[v], quotient);
		}
	}
	for (int v = 0; v < kVectors; ++v)
		_mm512_mask_storeu_pd(sums + 8 * v, static_cast<__mmask8>(cellsOf(v)), sum[v]);
}
#pragma GCC diagnostic pop
} // namespace
#endif

bool addWeightedRecords(double* sums, const int32_t* populations, const RidingRecord* records, int ridings,
                        double total) {
#ifdef ZELK_WIDE_RECORDS
	if (hasWideVectorLanes()) {
		addWide(sums, populations, records, ridings, total);
		return true;
	}
#endif
	return false;
}
} // namespace weighted_records
