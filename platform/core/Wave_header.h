#pragma once
// What a wave file's header says of the sound it holds: how long it plays, and how long a caller
// that waits for it to end may be held. A sound file is the player's to replace, so its header is
// believed only where it agrees with itself.

#include <cstdint>
#include <string_view>

// The most a sound file may hold: 64 MiB is six minutes of CD-quality stereo, where the game's own
// sounds are a few hundred KiB. A larger file is not played.
constexpr std::uint64_t kSoundFileLimit = std::uint64_t{64} << 20;

// The sample rates a sound may have: from the 4 kHz of the lowest-quality recordings to the
// 192 kHz of studio ones. A rate outside them is a header that was not written for a sound.
constexpr std::uint32_t kLowestSampleRate = 4000;
constexpr std::uint32_t kHighestSampleRate = 192000;

// The longest a synchronous sound may hold the screen, input waiting. Only two sounds are played
// synchronously: the intro's drum roll (2.6 s as generated, standing for the 2 s pause of a game
// without sound) and a button's click (30 ms). A player's own drum roll may run somewhat longer,
// but a splash that ignores every click and key for longer than a few seconds looks hung, whatever
// its sound claims; so the wait ends here and the sound with it.
constexpr int kLongestHeldSoundMs = 5000;
// How long past a sound's length a device is waited for to report its end before the wait gives
// up on it.
constexpr int kSoundEndGraceMs = 1000;

// How long the sound of a wave file plays, in milliseconds, rounded up, from the file's first bytes
// (head, which must hold its chunks up to the data chunk's header) and the file's size in bytes; 0
// when it is not a sound the programs play. The format must be PCM or floating-point samples (plain or
// in the extensible form) of whole bytes, its block align the channels times the bytes of a sample,
// its byte rate the sample rate times the block align, and its sample rate one a sound can have; the
// length is then the frames the data chunk holds (no more than the file holds after its header) over
// the sample rate.
std::int64_t waveLengthMs(std::string_view head, std::uint64_t fileBytes);

// How long a synchronous sound of lengthMs holds the caller (none for no length): its length, never more than
// kLongestHeldSoundMs; where a device plays it and reports its end, up to kSoundEndGraceMs more
// for that report, within the same bound.
int heldSoundMs(std::int64_t lengthMs, bool deviceReportsEnd);
