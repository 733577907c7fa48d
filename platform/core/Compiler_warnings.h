#pragma once
// Warnings GCC 12 gives in error, silenced only around the lines they fall on (GCC 13 no longer gives
// them); other compilers see nothing of this.
//
// GCC 12 at -O2 also takes a short literal put in front of a string, or a one-character literal
// copied into one, for a copy between places that may overlap (-Wrestrict, GCC bugs 105651 and
// 105329). That needs no silencing: such text is put together with joinText (Text_join.h), and a
// single character is assigned as a character.

#if defined(__GNUC__) && !defined(__clang__)
// The AVX-512 headers start some results from an undefined vector, which is then taken for a value
// that may be used uninitialised (GCC bug 105593).
#define ZELK_VECTOR_HEADERS_WARNING_OFF                                                                      \
	_Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define ZELK_WARNING_BACK_ON _Pragma("GCC diagnostic pop")
#else
#define ZELK_VECTOR_HEADERS_WARNING_OFF
#define ZELK_WARNING_BACK_ON
#endif
