// Synthesizes the game's sounds, as tools/Content_list.h lists them, into a program folder as 16-bit
// mono PCM wave files, 22050 Hz.
//
//   make_sounds <program folder>
//
// Each sound is built from oscillators, filtered noise from a fixed-seed generator and envelopes, so
// every build writes the same samples.

#include "tools/Content_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const int kRate = 22050;
const double kTwoPi = 2 * M_PI;

using Samples = std::vector<double>;

// A small fixed-seed generator: the same noise on every build.
class Noise {
public:
	explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
	double next() { // uniform in [-1, 1)
		state ^= state << 13;
		state ^= state >> 17;
		state ^= state << 5;
		return (state >> 8) / double(1 << 23) - 1.0;
	}
	double between(double low, double high) { return low + (next() + 1) / 2 * (high - low); }

private:
	uint32_t state;
};

int samplesFor(double seconds) {
	return int(std::lround(seconds * kRate));
}

// One-pole filters, enough to shape noise into hiss, rustle or rumble.
class LowPass {
public:
	explicit LowPass(double cutoff) { set(cutoff); }
	void set(double cutoff) { alpha = 1 - std::exp(-kTwoPi * cutoff / kRate); }
	double operator()(double x) { return value += alpha * (x - value); }

private:
	double alpha = 0, value = 0;
};

class HighPass {
public:
	explicit HighPass(double cutoff) : low(cutoff) {}
	double operator()(double x) { return x - low(x); }

private:
	LowPass low;
};

// Adds source(t) for t in [0, length) at start; with wrap, samples past the end come round to the
// beginning, which makes a loop seamless.
void addAt(Samples& out, double start, double length, const std::function<double(double)>& source,
           bool wrap = false) {
	const int first = samplesFor(start);
	const int count = samplesFor(length);
	for (int i = 0; i < count; ++i) {
		int index = first + i;
		if (wrap)
			index = (index % int(out.size()) + int(out.size())) % int(out.size());
		else if (index < 0)
			continue;
		else if (index >= int(out.size()))
			break;
		out[index] += source(double(i) / kRate);
	}
}

// A percussive decay: fast attack, exponential fall with time constant tau.
double hit(double t, double tau) {
	return std::min(1.0, t / 0.0015) * std::exp(-t / tau);
}

// Brings the peak to the same level for every sound, and fades the ends so that nothing clicks.
void finish(Samples& samples, double peak, bool fadeEnds = true) {
	double loudest = 0;
	for (double s : samples)
		loudest = std::max(loudest, std::abs(s));
	if (loudest > 0)
		for (double& s : samples)
			s *= peak / loudest;
	if (fadeEnds) {
		const int fade = std::min<int>(samplesFor(0.004), samples.size() / 4);
		for (int i = 0; i < fade; ++i) {
			samples[i] *= double(i) / fade;
			samples[samples.size() - 1 - i] *= double(i) / fade;
		}
	}
}

void writeWave(const std::string& path, const Samples& samples) {
	std::vector<unsigned char> out;
	auto word = [&out](unsigned v) {
		out.push_back(v & 0xFF);
		out.push_back((v >> 8) & 0xFF);
	};
	auto dword = [&word](unsigned v) {
		word(v & 0xFFFF);
		word(v >> 16);
	};
	// Byte by byte, as a word goes: GCC 12 at -O2 takes four bytes inserted at the vector's end for a
	// write past it (-Wstringop-overflow).
	auto tag = [&out](const char* t) {
		for (int i = 0; i < 4; ++i)
			out.push_back(t[i]);
	};
	const unsigned dataBytes = samples.size() * 2;
	tag("RIFF");
	dword(36 + dataBytes);
	tag("WAVE");
	tag("fmt ");
	dword(16);
	word(1); // PCM
	word(1); // mono
	dword(kRate);
	dword(kRate * 2);
	word(2);
	word(16);
	tag("data");
	dword(dataBytes);
	for (double s : samples)
		word(uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file.write(reinterpret_cast<const char*>(out.data()), out.size());
	if (!file) throw std::runtime_error("Cannot write " + path);
}

// The button click: played before every click handler runs, so it is over in 30 ms.
Samples mouseClick() {
	Samples out(samplesFor(0.030));
	Noise noise(1);
	HighPass hiss(3000);
	addAt(out, 0, 0.030, [&](double t) {
		return 0.8 * std::sin(kTwoPi * 2300 * t) * hit(t, 0.003) + 0.5 * hiss(noise.next()) * hit(t, 0.0015);
	});
	finish(out, 0.6);
	return out;
}

// Closing a window: a soft falling "whup".
Samples formClose() {
	Samples out(samplesFor(0.20));
	double phase = 0;
	addAt(out, 0, 0.20, [&](double t) {
		const double frequency = 880 * std::pow(0.45, t / 0.2);
		phase += kTwoPi * frequency / kRate;
		return std::sin(phase) * hit(t, 0.06);
	});
	finish(out, 0.5);
	return out;
}

// The leader's plane leaving for another region: a jet passing, its whine falling as it goes by.
Samples jet() {
	const double length = 2.2;
	Samples out(samplesFor(length));
	Noise noise(2);
	LowPass rumble(400);
	double whinePhase = 0;
	addAt(out, 0, length, [&](double t) {
		const double pass = std::exp(-std::pow((t - 0.9) / 0.55, 2)); // loudest when overhead
		rumble.set(300 + 2200 * pass);
		const double whine = 2900 - 500 * std::tanh((t - 0.9) * 4);
		whinePhase += kTwoPi * whine / kRate;
		return pass * (rumble(noise.next()) * 1.6 + 0.06 * std::sin(whinePhase));
	});
	finish(out, 0.7);
	return out;
}

// A crowd cheering: voices as band-limited noise with a swelling murmur, hand claps and whistles.
Samples cheer() {
	const double length = 2.6;
	Samples out(samplesFor(length));
	Noise noise(3);
	LowPass voiceLow(1800);
	HighPass voiceHigh(350);
	addAt(out, 0, length, [&](double t) {
		const double swell = std::min(1.0, t / 0.25) * std::min(1.0, (length - t) / 0.8);
		const double murmur = 0.75 + 0.25 * std::sin(kTwoPi * 3.1 * t) * std::sin(kTwoPi * 1.7 * t + 1);
		return 0.5 * swell * murmur * voiceHigh(voiceLow(noise.next()));
	});
	for (int clap = 0; clap < 70; ++clap) {
		const double at = noise.between(0.05, length - 0.7);
		const double loudness = noise.between(0.2, 0.5);
		HighPass crack(1200);
		addAt(out, at, 0.04, [&](double t) { return loudness * crack(noise.next()) * hit(t, 0.006); });
	}
	for (int whistle = 0; whistle < 2; ++whistle) {
		const double at = 0.3 + whistle * 0.7;
		double phase = 0;
		addAt(out, at, 0.45, [&](double t) {
			phase += kTwoPi * (1900 + 900 * std::sin(M_PI * t / 0.45)) / kRate;
			return 0.12 * std::sin(phase) * std::sin(M_PI * t / 0.45);
		});
	}
	finish(out, 0.75);
	return out;
}

// One snare stroke: a rattle of filtered noise over a short drum-head tone.
void snare(Samples& out, Noise& noise, double at, double loudness, bool wrap = false) {
	HighPass rattle(1500);
	LowPass soften(7000);
	addAt(
	    out, at, 0.12,
	    [&](double t) {
		    return loudness * (0.8 * soften(rattle(noise.next())) * hit(t, 0.028) +
		                       0.5 * std::sin(kTwoPi * 185 * t) * hit(t, 0.018));
	    },
	    wrap);
}

// A deep drum: a falling sine, as a bass drum or floor tom.
void bassDrum(Samples& out, double at, double loudness, double pitch, bool wrap = false) {
	double phase = 0;
	addAt(
	    out, at, 0.5,
	    [&](double t) {
		    phase += kTwoPi * pitch * (1 + 0.8 * std::exp(-t / 0.03)) / kRate;
		    return loudness * std::sin(phase) * hit(t, 0.16);
	    },
	    wrap);
}

// The intro's drum roll: a snare roll swelling for two seconds, ending on a drum and cymbal.
Samples drumRoll() {
	const double length = 2.6;
	Samples out(samplesFor(length));
	Noise noise(4);
	const double rollEnd = 1.9, stroke = 1.0 / 28;
	int count = 0;
	for (double at = 0; at < rollEnd; at += stroke, ++count) {
		const double swell = 0.3 + 0.7 * std::pow(at / rollEnd, 1.5);
		snare(out, noise, at + noise.between(-0.002, 0.002), swell * (count % 2 ? 0.8 : 1.0));
	}
	bassDrum(out, rollEnd, 1.3, 55);
	HighPass shimmer(4000);
	addAt(out, rollEnd, length - rollEnd,
	      [&](double t) { return 0.9 * shimmer(noise.next()) * hit(t, 0.35); });
	finish(out, 0.8);
	return out;
}

// The start window's loop: a heavy roll on snare and floor tom under four bass-drum beats. The strokes'
// tails wrap round, so the end flows into the start without a seam when it is played in a loop.
Samples drumRollHeavy() {
	const double length = 2.4;
	Samples out(samplesFor(length));
	Noise noise(5);
	const int strokes = 64;
	for (int i = 0; i < strokes; ++i) {
		const double at = length * i / strokes;
		snare(out, noise, at, (i % 4 == 0 ? 0.85 : 0.6) * noise.between(0.9, 1.0), true);
		if (i % 2 == 0) bassDrum(out, at, 0.25, 95, true);
	}
	for (int beat = 0; beat < 4; ++beat)
		bassDrum(out, length * beat / 4, 1.2, 48, true);
	finish(out, 0.8, false);
	return out;
}

// Foot soldiers joining: four marching steps on gravel.
Samples footSoldiers() {
	const double length = 1.3;
	Samples out(samplesFor(length));
	Noise noise(6);
	for (int step = 0; step < 4; ++step) {
		const double at = 0.02 + step * 0.3;
		bassDrum(out, at, 0.7, 70);
		LowPass crunch(2500);
		HighPass body(300);
		addAt(out, at, 0.09, [&](double t) { return 0.7 * body(crunch(noise.next())) * hit(t, 0.03); });
	}
	finish(out, 0.75);
	return out;
}

// A brass note: a few harmonics with a soft attack, a little vibrato and a fall.
void brass(Samples& out, double at, double length, double frequency, double loudness) {
	double phase = 0;
	addAt(out, at, length + 0.15, [&](double t) {
		phase +=
		    kTwoPi * frequency * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2)) / kRate;
		const double envelope =
		    std::min(1.0, t / 0.025) * (t < length ? 1.0 : std::exp(-(t - length) / 0.04));
		double tone = 0;
		for (int harmonic = 1; harmonic <= 6; ++harmonic)
			tone += std::sin(harmonic * phase) / (harmonic * (harmonic > 2 ? 1.5 : 1.0));
		return loudness * envelope * tone;
	});
}

// A crusader taking up the cause: a short rising fanfare.
Samples crusaders() {
	Samples out(samplesFor(1.2));
	const double notes[][3] = {
	    {0.00, 0.12, 392.0}, {0.14, 0.12, 523.25}, {0.28, 0.12, 659.25}, {0.42, 0.6, 783.99}};
	for (const auto& note : notes)
		brass(out, note[0], note[1], note[2], 0.3);
	brass(out, 0.42, 0.6, 523.25, 0.2);
	finish(out, 0.75);
	return out;
}

// A bell partial set: struck metal, its upper partials dying first.
void bell(Samples& out, double at, double frequency, double loudness, double tau) {
	addAt(out, at, tau * 5, [&](double t) {
		return loudness * (std::sin(kTwoPi * frequency * t) * hit(t, tau) +
		                   0.45 * std::sin(kTwoPi * frequency * 2.76 * t) * hit(t, tau * 0.45) +
		                   0.2 * std::sin(kTwoPi * frequency * 5.4 * t) * hit(t, tau * 0.2));
	});
}

// Research finds an insight: a bright rising chime.
Samples insight() {
	Samples out(samplesFor(1.1));
	const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
	for (int i = 0; i < 4; ++i)
		bell(out, i * 0.08, notes[i], 0.5, 0.25);
	finish(out, 0.7);
	return out;
}

// A scandal breaks: three dark, dissonant stabs, the last one held and trembling.
Samples scandal() {
	Samples out(samplesFor(1.5));
	const double chord[] = {146.83, 174.61, 207.65}; // a diminished triad low in the range
	const double stabs[][2] = {{0.0, 0.12}, {0.22, 0.12}, {0.44, 0.75}};
	for (const auto& stab : stabs)
		for (double note : chord)
			brass(out, stab[0], stab[1], note, 0.3);
	bassDrum(out, 0.44, 0.9, 45);
	finish(out, 0.8);
	return out;
}

// The morning paper unfolding: crackling grains of paper noise in two rustles.
Samples paper() {
	const double length = 0.8;
	Samples out(samplesFor(length));
	Noise noise(8);
	for (int grain = 0; grain < 90; ++grain) {
		const bool second = grain % 2;
		const double at = second ? noise.between(0.35, 0.65) : noise.between(0.0, 0.3);
		const double loudness = noise.between(0.15, 0.6);
		HighPass crackle(2500);
		addAt(out, at, 0.03, [&](double t) { return loudness * crackle(noise.next()) * hit(t, 0.008); });
	}
	LowPass flap(600);
	addAt(out, 0.3, 0.15, [&](double t) { return 2.0 * flap(noise.next()) * std::sin(M_PI * t / 0.15); });
	finish(out, 0.65);
	return out;
}

// An ad goes on air: the till rings, money well spent.
Samples ads() {
	Samples out(samplesFor(1.0));
	Noise noise(9);
	HighPass clack(1500);
	addAt(out, 0, 0.05, [&](double t) { return 0.6 * clack(noise.next()) * hit(t, 0.01); });
	addAt(out, 0.06, 0.05, [&](double t) { return 0.5 * clack(noise.next()) * hit(t, 0.01); });
	bell(out, 0.1, 1568.0, 0.5, 0.3);
	bell(out, 0.1, 2093.0, 0.35, 0.25);
	finish(out, 0.7);
	return out;
}

Samples synthesize(content::Sound sound) {
	using content::Sound;
	switch (sound) {
	case Sound::MouseClick:
		return mouseClick();
	case Sound::FormClose:
		return formClose();
	case Sound::Jet:
		return jet();
	case Sound::Cheer:
		return cheer();
	case Sound::DrumRoll:
		return drumRoll();
	case Sound::DrumRollHeavy:
		return drumRollHeavy();
	case Sound::FootSoldiers:
		return footSoldiers();
	case Sound::Crusaders:
		return crusaders();
	case Sound::Insight:
		return insight();
	case Sound::Scandal:
		return scandal();
	case Sound::Paper:
		return paper();
	case Sound::Ads:
		return ads();
	}
	throw std::logic_error("A sound without a synthesizer");
}

} // namespace

int main(int argc, char** argv) {
	if (argc != 2) {
		std::fprintf(stderr, "usage: make_sounds <program folder>\n");
		return 2;
	}
	const std::string folder = std::string(argv[1]) + "/sounds/";
	try {
		for (const content::SoundFile& sound : content::kSounds)
			writeWave(folder + sound.name + ".wav", synthesize(sound.sound));
	} catch (const std::exception& error) {
		std::fprintf(stderr, "make_sounds: %s\n", error.what());
		return 1;
	}
	return 0;
}
