// A region's recruitment rolls worked out from the generator's words against the plain loop that rolls
// each riding through random().

#include "engine/Recruit_rolls.h"

#include "campaign/Foot_soldier.h"
#include "foundation/Quilmo_general_functions.h"
#include "foundation/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using recruit_rolls::Recruit;
using Generator = random_detail::Generator;

// What a roll leaves: the recruits as "riding:skill" and the generator's next three numbers.
std::vector<std::string> outcome(const std::vector<Recruit>& recruits) {
	std::vector<std::string> seen;
	for (const Recruit& recruit : recruits)
		seen.push_back(std::to_string(recruit.riding) + ":" + std::to_string(recruit.skill));
	for (int draw = 0; draw < 3; ++draw)
		seen.push_back("then " + std::to_string(random(1000000)));
	return seen;
}

std::vector<std::string> plainRolls(const std::vector<int>& scores, int ridings) {
	std::vector<Recruit> recruits;
	for (int riding = 0; riding < ridings; ++riding)
		if (percentChance(scores[static_cast<size_t>(riding)])) recruits.push_back({riding, FootSoldier::drawSkill()});
	return outcome(recruits);
}

std::vector<std::string> windowRolls(const std::vector<int>& scores, int ridings) {
	std::vector<Recruit> recruits(static_cast<size_t>(ridings) + 1);
	recruits.resize(
	    static_cast<size_t>(recruit_rolls::rollRecruits(scores.data(), ridings, recruits.data())));
	return outcome(recruits);
}

// The generator seeded, with its next draw at word start of its block and, where given, words
// planted from there on.
void placeGenerator(uint64_t seed, int start, const std::vector<std::pair<int, uint64_t>>& planted = {}) {
	seedRandom(seed);
	random(2);
	random_detail::generator.next = start;
	for (const auto& [at, word] : planted)
		if (start + at < Generator::kSize) random_detail::generator.output[start + at] = word;
}

// Scores for ridings ridings, with the window's entries of 0 after them.
std::vector<int> withRoom(std::vector<int> scores) {
	scores.resize(scores.size() + recruit_rolls::kWindow, 0);
	return scores;
}

std::vector<int> scoresOf(int ridings, const std::function<int(int)>& score) {
	std::vector<int> scores;
	for (int riding = 0; riding < ridings; ++riding)
		scores.push_back(score(riding));
	return withRoom(scores);
}
} // namespace

// A score of 100 or more wins every roll and one of 0 or less none, each win taking one word more for
// the skill: the words taken are one per riding and one per recruit.
TEST(RecruitRolls, ScoresAtTheEndsWinEveryRollOrNone) {
	struct Case {
		const char* name;
		int score;
		int recruits;
	};
	for (const Case& each :
	     {Case{"always", 100, 20}, Case{"beyond", 250, 20}, Case{"never", 0, 0}, Case{"below", -40, 0}}) {
		SCOPED_TRACE(each.name);
		placeGenerator(5, 10);
		const std::vector<int> scores = scoresOf(20, [&](int) { return each.score; });
		std::vector<Recruit> found(21);
		ASSERT_EQ(recruit_rolls::rollRecruits(scores.data(), 20, found.data()), each.recruits);
		for (int n = 0; n < each.recruits; ++n) {
			EXPECT_EQ(found[static_cast<size_t>(n)].riding, n);
			EXPECT_GE(found[static_cast<size_t>(n)].skill, 1);
			EXPECT_LE(found[static_cast<size_t>(n)].skill, 5);
		}
		EXPECT_EQ(random_detail::generator.next, 10 + 20 + each.recruits);
	}
}

// Over regions shorter and longer than a window, with wins sparse and dense, the generator's block
// ending at every word of the first windows, the rolls draw and recruit as the plain loop.
TEST(RecruitRolls, RollsAsThePlainLoopWhereverTheBlockEnds) {
	const std::vector<std::pair<const char*, std::function<int(int)>>> patterns{
	    {"mixed", [](int riding) { return (riding * 37) % 130 - 15; }},
	    {"sparse", [](int riding) { return riding % 3 == 0 ? 6 : 0; }},
	    {"dense", [](int riding) { return riding % 5 == 0 ? 0 : 85; }},
	};
	for (const auto& [name, score] : patterns)
		for (int ridings : {0, 1, 15, 16, 17, 40, 110}) {
			const std::vector<int> scores = scoresOf(ridings, score);
			for (int left = 1; left <= 2 * recruit_rolls::kWindow + 4; ++left) {
				SCOPED_TRACE(std::string(name) + ", " + std::to_string(ridings) + " ridings, " +
				             std::to_string(left) + " words left");
				placeGenerator(static_cast<uint64_t>(left), Generator::kSize - left);
				const std::vector<std::string> expected = plainRolls(scores, ridings);
				placeGenerator(static_cast<uint64_t>(left), Generator::kSize - left);
				ASSERT_EQ(windowRolls(scores, ridings), expected);
			}
		}
}

// A word whose upper half is 0 makes random() draw again for a chance and for a skill, one whose
// upper half is 2^31 for a chance only, and one whose upper half is the largest gives a chance of 99.
// Planted at every word of the first windows, in regions whose wins take words for skills (among
// them a win at a window's last riding, whose skill's word lies past the window), the rolls draw as
// the plain loop.
TEST(RecruitRolls, RollsAsThePlainLoopAroundRejectedWords) {
	const std::vector<std::pair<const char*, std::vector<int>>> regions{
	    {"mixed", scoresOf(60, [](int riding) { return riding % 4 == 1 ? 100 : (riding * 29) % 70; })},
	    {"last of a window", scoresOf(60, [](int riding) {
		     return riding == recruit_rolls::kWindow - 1 || riding == 40 ? 100 : 0;
	     })},
	};
	for (const auto& [name, scores] : regions)
		for (uint64_t word : {uint64_t{0}, uint64_t{1} << 63, uint64_t{0xffffffff} << 32})
			for (int at = 0; at < 2 * recruit_rolls::kWindow + 4; ++at) {
				SCOPED_TRACE(std::string(name) + ", word " + std::to_string(word) + " at " +
				             std::to_string(at));
				const std::vector<std::pair<int, uint64_t>> planted{{at, word}, {at + 23, word}};
				placeGenerator(77, 40, planted);
				const std::vector<std::string> expected = plainRolls(scores, 60);
				placeGenerator(77, 40, planted);
				ASSERT_EQ(windowRolls(scores, 60), expected);
			}
}
