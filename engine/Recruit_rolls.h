#pragma once
// A party's recruitment rolls over one region's ridings as the day rolls them: for each riding in
// order percentChance(score) and, when won, the recruit's skill (FootSoldier::drawSkill), worked out
// from the generator's words where they can be (see draw_words in foundation/Random.h), with the same
// draws in the same order as the plain loop.

namespace recruit_rolls {
// A recruit: the riding and the skill drawn at its roll.
struct Recruit {
	int riding;
	int skill;
};

// The ridings whose chances are compared with the words at once. The caller's scores hold this many
// entries of 0 past the region's ridings.
constexpr int kWindow = 16;

// Rolls ridings ridings (scores[0..ridings-1]), writes the recruits into found in riding order and
// gives their number; found has room for one recruit per riding.
int rollRecruits(const int* scores, int ridings, Recruit* found);
} // namespace recruit_rolls
