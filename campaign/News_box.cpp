#include "campaign/News_box.h"

#include "campaign/Entity_lines.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The opening day's story makes its effect that day and never stays in the box.
const char* const kOpeningHeadline = "Election Begins!";
constexpr int kLinesPerStory = 12;
constexpr int kNumTopics = 22;
} // namespace

int NewsStory::getPower() const {
	long long power = std::llabs(static_cast<long long>(profile) * spin);
	return static_cast<int>(std::min<long long>(power, INT32_MAX));
}

void NewsStory::save(SaveLines lines) const {
	for (int value : {kind, subject, topic, profile, spin, spare1, spare2})
		lines.number(value);
	lines.push_back(headline);
	for (int value : {spare3, spare4, spinnable, isNew})
		lines.number(value);
}

int NewsStory::load(const SaveText& lines, int index) {
	// The kind picks how the day treats the story; spinnable and new are marks set to 1 or cleared.
	kind = readIntInRange(lines, index, Ordinary, EventStory, "news story kind");
	subject = readIntInRange(lines, index + 1, -1, NewsBox::kNumPartySlots - 1, "news story party");
	topic = readIntInRange(lines, index + 2, -1, kNumTopics - 1, "news story topic");
	// Both change by a step a day.
	profile = readFigure(lines, index + 3, "news story profile");
	spin = readFigure(lines, index + 4, "news story spin");
	// Nothing sets the spare figures from what a new story holds.
	const NewsStory fresh;
	const auto spare = [&](int line, int value) { return readIntInRange(lines, index + line, value, value, "news story spare figure"); };
	spare1 = spare(5, fresh.spare1);
	spare2 = spare(6, fresh.spare2);
	headline = lineAt(lines, index + 7);
	spare3 = spare(8, fresh.spare3);
	spare4 = spare(9, fresh.spare4);
	spinnable = entityLines::readFlag(lines, index + 10, "news story spinnable flag");
	isNew = entityLines::readFlag(lines, index + 11, "news story new flag");
	return index + kLinesPerStory;
}

void NewsBox::addStory(int subject, int topic, int profile, int spin, const std::string& headline, int kind) {
	NewsStory story;
	story.kind = kind;
	story.subject = subject;
	story.topic = topic;
	story.profile = profile;
	story.spin = spin;
	story.headline = headline;
	story.spinnable = (subject == -1 || topic == -1) ? 0 : 1;
	stories.push_back(std::move(story));
}

bool NewsBox::checkStoryIndex(int i, const char* operation) const {
	if (isStoryIndex(i)) return true;
	showErrorBox(std::string("error in newsBox::") + operation, "error");
	return false;
}

int NewsBox::getWhoAbout(int i) const {
	return checkStoryIndex(i, "getWhoAbout") ? stories[i].subject : 0;
}
int NewsBox::getIssueFocus(int i) const {
	return checkStoryIndex(i, "getIssueFocus") ? stories[i].topic : 0;
}
int NewsBox::getProfile(int i) const {
	return checkStoryIndex(i, "getProfile") ? stories[i].profile : 0;
}
int NewsBox::getSpin(int i) const {
	return checkStoryIndex(i, "getSpin") ? stories[i].spin : 0;
}
int NewsBox::getPower(int i) const {
	return checkStoryIndex(i, "getPower") ? stories[i].getPower() : 0;
}

std::string NewsBox::getHeadline(int i) const {
	return checkStoryIndex(i, "getHeadline") ? stories[i].headline : "error: no such story";
}

int NewsBox::isSpinnable(int i) const {
	return isStoryIndex(i) ? stories[i].spinnable : 0;
}

// The press steps always walk 0..getNumStories()-1; a bad index here is a bug, reported rather than
// written past the list.
void NewsBox::setSpinnable(int i, int value) {
	if (checkStoryIndex(i, "setSpinnable")) stories[i].spinnable = value;
}

void NewsBox::changeSpin(int i, int delta) {
	if (checkStoryIndex(i, "changeSpin")) stories[i].spin += delta;
}

void NewsBox::changeProfile(int i, int delta) {
	if (checkStoryIndex(i, "changeProfile")) stories[i].profile += delta;
}

void NewsBox::clampSpin(int i) {
	if (!checkStoryIndex(i, "clampSpin")) return;
	NewsStory& story = stories[i];
	story.spin = std::clamp(story.spin, -1, 1);
	if (story.kind == NewsStory::ScandalStory && story.spin > 0) story.spin = 0;
}

int NewsBox::isNewStory(int i) const {
	return checkStoryIndex(i, "isNewStory") ? stories[i].isNew : 0;
}

void NewsBox::setNewStory(int i, int value) {
	if (checkStoryIndex(i, "setNewStory")) stories[i].isNew = value;
}

int NewsBox::getStoryType(int i) const {
	return checkStoryIndex(i, "getStoryType") ? stories[i].kind : 0;
}

void NewsBox::ageStories() {
	for (NewsStory& story : stories) {
		story.profile -= 1;
		if (story.kind == NewsStory::EventStory) story.profile = 0;
	}
	std::erase_if(stories, [](const NewsStory& story) { return story.profile <= 0; });
}

void NewsBox::rankStories(const std::vector<int>& howEstablishedByParty) {
	const int numParties = static_cast<int>(howEstablishedByParty.size());
	bool badSubject = false;
	for (const NewsStory& story : stories)
		if (story.subject < -1 || story.subject >= numParties) badSubject = true;
	// A story about a party the game does not have cannot be placed by its leader's standing; it
	// ranks like a story about no party.
	if (badSubject) showErrorBox("error in newsBox::rankStories", "error");
	auto isAboutKnownParty = [&](const NewsStory& story) {
		return story.subject >= 0 && story.subject < numParties;
	};
	// Profile first; among equal profiles stories about no party lead, then the better established
	// subject. Equal keys keep their order, so the cut is the same on every run.
	auto ranksAbove = [&](const NewsStory& a, const NewsStory& b) {
		if (a.profile != b.profile) return a.profile > b.profile;
		bool aAboutParty = isAboutKnownParty(a);
		bool bAboutParty = isAboutKnownParty(b);
		if (aAboutParty != bAboutParty) return !aAboutParty;
		if (!aAboutParty) return false;
		return howEstablishedByParty[a.subject] > howEstablishedByParty[b.subject];
	};
	std::stable_sort(stories.begin(), stories.end(), ranksAbove);
	if (stories.size() > kStoriesKept) stories.resize(kStoriesKept);
	std::erase_if(stories, [](const NewsStory& story) { return story.headline == kOpeningHeadline; });
}

void NewsBox::save(SaveLines lines) const {
	lines.number(kNumPartySlots);
	for (int value : partySlots)
		lines.number(value);
	lines.number(stories.size());
	for (const NewsStory& story : stories)
		story.save(lines);
}

int NewsBox::load(const SaveText& lines, int index) {
	// The box has exactly one slot per possible party; any other count is not a file this program wrote.
	index = readExactCount(lines, index, kNumPartySlots, "news box party");
	// Nothing sets a party's slot from 0.
	std::array<int, kNumPartySlots> slots{};
	for (int& slot : slots)
		slot = readIntInRange(lines, index++, 0, 0, "news box party slot");

	const int numStories = entityLines::readFittingCount(lines, index, kLinesPerStory, "news story count");
	++index;
	std::vector<NewsStory> loaded(static_cast<size_t>(numStories));
	for (NewsStory& story : loaded)
		index = story.load(lines, index);

	partySlots = slots;
	stories = std::move(loaded);
	return index;
}
