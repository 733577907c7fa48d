#pragma once
// A party's record of the topics it can still give a policy speech on, and whether the speech it
// has planned is backed by a research insight.

#include "foundation/Line_list.h"
#include "foundation/Rask_array.h"

class PolicySpeechesBox {
public:
	static constexpr int kNumTopics = 22;
	static constexpr int kFirstIssueTopic = 4;

	// Every day counter at 14, every topic available, no insight.
	PolicySpeechesBox();

	// One more day for every topic.
	void incrementDayCounters();

	void setUsingInsight(int flag) { usingInsight = flag; }
	int isUsingInsight() const { return usingInsight; }

	// Availability per topic; a topic outside 0..21 is reported by the array and reads as spoken.
	bool isSpeechAvailable(int topic) const;
	void setSpeechAvailable(int topic, int value);
	// Only the issue topics count; the leader attributes are never speech topics.
	bool hasAnySpeechAvailable() const;
	// The highest issue topic still available, -1 when none is.
	int getTopSpeechTopic() const;

	int getDayCounter(int topic) const { return dayCounters.getValue(topic); }

	// Save to and load from save lines: the day counters, the availability, the insight flag.
	// Loading fails with FileError when either table does not hold exactly 22 topics.
	void save(SaveLines lines) const;
	int load(const SaveText& lines, int index);

	bool operator==(const PolicySpeechesBox& other) const = default;

private:
	// Saved and loaded; nothing else reads them.
	RASKintArray dayCounters;
	RASKintArray speechAvailable;
	int usingInsight = 0;
};
