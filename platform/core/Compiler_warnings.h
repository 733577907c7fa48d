#pragma once
// Warnings GCC 12 gives in error, silenced only around the lines they fall on (GCC 13 no longer gives
// them); other compilers see nothing of this.

#if defined(__GNUC__) && !defined(__clang__)
// A short string put in front of another, as in "-" + text, is taken for a copy between places that
// may overlap (GCC bug 105651).
#define ZELK_STRING_PREFIX_WARNING_OFF \
	_Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
// The AVX-512 headers start some results from an undefined vector, which is then taken for a value
// that may be used uninitialised (GCC bug 105593).
#define ZELK_VECTOR_HEADERS_WARNING_OFF \
	_Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define ZELK_WARNING_BACK_ON _Pragma("GCC diagnostic pop")
#else
#define ZELK_STRING_PREFIX_WARNING_OFF
#define ZELK_VECTOR_HEADERS_WARNING_OFF
#define ZELK_WARNING_BACK_ON
#endif
