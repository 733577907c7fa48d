// Plays a campaign without windows and prints one line per day: for scenario authors checking how
// a scenario plays, and for comparing runs. The same options and seed print the same bytes.
#include "platform/core/File_error.h"
#include "tools/Campaign_runner.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {
// Turns the command line into a CampaignOptions and hands it to a CampaignRunner, which plays the
// campaign and writes to standard output. Words are read from left to right, and an option that
// takes a value also consumes the word or words after it. The first word that cannot be used ends
// the program with the usage text and status 2, before any campaign is built. An exception while
// building or playing ends it with status 1, and a finished run or --help gives 0. Messages about
// errors go to the error stream, so they never mix with the day lines being compared.
const char* const kUsage =
    "Usage: play_campaign SCENARIO_FOLDER --seed N [options]\n"
    "\n"
    "Plays a new campaign of the scenario in SCENARIO_FOLDER (the folder holding scenario.kvx)\n"
    "from its first day to the day after election day and prints one line per day: the date and,\n"
    "on poll days, the national poll's figures per party. The same options and seed print the same\n"
    "output. Every party is a computer party unless chosen otherwise.\n"
    "\n"
    "Options:\n"
    "  --seed N          seed of the random numbers (required)\n"
    "  --human SLOT      the party in scenario slot SLOT (from 0) is a human party that ends every\n"
    "                    turn at once; may be given more than once\n"
    "  --off SLOT        the party in scenario slot SLOT sits the game out; may be given more than once\n"
    "  --days N          play at most N days\n"
    "  --save-at DAY FILE  save the campaign to FILE at the start of day DAY (0 is the first day),\n"
    "                    then go on with seed + 1\n"
    "  --load FILE       go on from the save file FILE, made from the campaign of SCENARIO_FOLDER,\n"
    "                    seeded with --seed; the file holds the parties and options\n"
    "  --difficulty N    the computer parties' level: 0 easy, 1 medium (default), 2 hard\n"
    "  --fog             fog of war: polls are blurred\n"
    "  --dynamism        voters move in steps of 1 point instead of 0.5\n"
    "  --economy         the economy changes during the campaign\n"
    "  --spies           spies may be planted\n"
    "  --regionalism     regional issue centres\n"
    "  --omniscient      every human party takes two turns a day\n"
    "  --transcript      end each day's line with a checksum of the campaign's whole save, and after\n"
    "                    the count print every region's and every riding's votes per party\n"
    "  --help            show this text\n";

int usageError(const std::string& message) {
	std::fprintf(stderr, "play_campaign: %s\n\n%s", message.c_str(), kUsage);
	return 2;
}

// A whole non-negative number, or -1 when the text is not one.
long long wholeNumber(const std::string& text) {
	// Eighteen digits at most keep std::stoll from throwing, since every such number fits a long
	// long. Signs, spaces and decimal points are refused too, so -1 can only mean failure.
	if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
	return std::stoll(text);
}
} // namespace

int main(int argc, char** argv) {
	CampaignOptions options;
	bool seeded = false;
	// Stays -1 unless --days is given; that option refuses negatives, so 0 days remains distinct
	// from no limit.
	int days = -1;
	for (int i = 1; i < argc; ++i) {
		const std::string argument = argv[i];
		// Consumes the next word by advancing the loop's own i, so the loop does not read the
		// value again as an argument. A missing word, a non-number and a value above limit all
		// come back as -1.
		auto number = [&](long long limit) -> long long {
			if (i + 1 >= argc) return -1;
			const long long value = wholeNumber(argv[++i]);
			return value > limit ? -1 : value;
		};
		if (argument == "--help" || argument == "-h") {
			std::fputs(kUsage, stdout);
			return 0;
		} else if (argument == "--seed") {
			// The limit is eighteen nines, the largest number wholeNumber accepts.
			const long long seed = number(999999999999999999LL);
			if (seed < 0) return usageError("--seed needs a whole number");
			options.seed = static_cast<uint64_t>(seed);
			seeded = true;
		} else if (argument == "--human" || argument == "--off") {
			const long long slot = number(15);
			if (slot < 0) return usageError(argument + " needs a party slot from 0 to 15");
			(argument == "--human" ? options.humanSlots : options.offSlots).push_back(static_cast<int>(slot));
		} else if (argument == "--days") {
			const long long value = number(100000);
			if (value < 0) return usageError("--days needs a whole number");
			days = static_cast<int>(value);
		} else if (argument == "--save-at") {
			const long long day = number(100000);
			// number() has already moved i onto the day, so i + 1 is the file: with --save-at at
			// index 2, the day is at 3 and the file at 4.
			if (day < 0 || i + 1 >= argc) return usageError("--save-at needs a day and a file");
			options.saveAtDay = static_cast<int>(day);
			options.saveFile = argv[++i];
		} else if (argument == "--load") {
			if (i + 1 >= argc) return usageError("--load needs a file");
			options.loadFile = argv[++i];
		} else if (argument == "--difficulty") {
			const long long value = number(2);
			if (value < 0) return usageError("--difficulty needs 0, 1 or 2");
			options.difficulty = static_cast<int>(value);
		} else if (argument == "--fog") {
			options.fogOfWar = true;
		} else if (argument == "--dynamism") {
			options.dynamism = true;
		} else if (argument == "--economy") {
			options.economy = true;
		} else if (argument == "--spies") {
			options.spies = true;
		} else if (argument == "--regionalism") {
			options.regionalism = true;
		} else if (argument == "--omniscient") {
			options.omniscient = true;
		} else if (argument == "--transcript") {
			options.transcript = true;
		} else if (!argument.empty() && argument[0] == '-') {
			// Comes after every known option, so a dashed word here matched none of them. Values
			// such as a file named -x were consumed with their option and do not reach this test.
			return usageError("unknown option " + argument);
		} else if (options.scenarioFolder.empty()) {
			options.scenarioFolder = argument;
		} else {
			return usageError("more than one scenario folder");
		}
	}
	// Checked only after the loop, so the folder and --seed may come in any order. An empty folder
	// argument also ends here.
	if (options.scenarioFolder.empty()) return usageError("no scenario folder");
	if (!seeded) return usageError("no --seed");

	try {
		// Built inside the try so that an exception from the constructor is reported like one from
		// run.
		CampaignRunner runner(options);
		runner.run(std::cout, days);
	} catch (const std::exception& error) {
		std::fprintf(stderr, "play_campaign: %s\n", error.what());
		return 1;
	}
	return 0;
}
