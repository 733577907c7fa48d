#pragma once
// The campaign's press: one box of news stories that every step of the day may add to, which the
// parties spin, which ages day by day and is ranked and cut to the three most prominent stories.

#include "foundation/Line_list.h"

#include <array>
#include <string>
#include <vector>

// One news story. Stories have no identity beyond their position in the box.
struct NewsStory {
	enum Kind { Ordinary = 0, ScandalStory = 2, EventStory = 3 };

	int kind = Ordinary;
	// The party the story is about, -1 for none.
	int subject = -1;
	// The topic 0..21, -1 for none.
	int topic = -1;
	// Prominence; spin and ageing move it by single steps without bound.
	int profile = 0;
	// Good (positive), neutral (0) or bad (negative) for the subject.
	int spin = 0;
	// Kept only so that save files carry them unchanged.
	int spare1 = 0;
	int spare2 = 5;
	std::string headline = "empty";
	int spare3 = 0;
	int spare4 = 0;
	int spinnable = 1;
	// Set from the moment the story is added until the next daily ranking.
	int isNew = 1;

	// The strength with which the story moves voters.
	int getPower() const;

	// Twelve lines in field order.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const NewsStory& other) const = default;
};

class NewsBox {
public:
	static constexpr int kNumPartySlots = 16;
	// The ranking keeps no more stories than this.
	static constexpr int kStoriesKept = 3;

	// Add a story at the end of the list. A story without subject or topic cannot be spun.
	void addStory(int subject, int topic, int profile, int spin, const std::string& headline, int kind);
	int getNumStories() const { return static_cast<int>(stories.size()); }

	// Reads of story i; an index outside the box reports and gives 0 ("error: no such story").
	int getWhoAbout(int i) const;
	int getIssueFocus(int i) const;
	int getProfile(int i) const;
	int getSpin(int i) const;
	int getPower(int i) const;
	std::string getHeadline(int i) const;
	// 0, without a report, for an index outside the box.
	int isSpinnable(int i) const;

	// Changes and flags of story i, used while the press steps walk the box.
	void setSpinnable(int i, int value);
	void changeSpin(int i, int delta);
	void changeProfile(int i, int delta);
	// Spin held to -1..1; a scandal is never good news for its subject.
	void clampSpin(int i);
	int isNewStory(int i) const;
	void setNewStory(int i, int value);
	int getStoryType(int i) const;

	// The daily press cycle. Ageing drops one profile step from every story and removes the spent
	// ones (events last one day). Ranking orders the stories by profile, then stories about no party,
	// then by the how-established value of the subject's leader (given by party index), keeps the
	// three most prominent and drops the opening-day headline.
	void ageStories();
	void rankStories(const std::vector<int>& howEstablishedByParty);

	// Save to and load from save-game lines: the per-party slots (count first), the number of
	// stories, then twelve lines per story.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	const std::vector<NewsStory>& getStories() const { return stories; }
	bool operator==(const NewsBox& other) const = default;

private:
	bool isStoryIndex(int i) const { return i >= 0 && i < getNumStories(); }
	// Reports a bad index for the named operation; true when the index is usable.
	bool checkStoryIndex(int i, const char* operation) const;

	// Carried in save files, unused otherwise.
	std::array<int, kNumPartySlots> partySlots{};
	std::vector<NewsStory> stories;
};
