#include "campaign/Policy_speeches_box.h"

#include "campaign/Entity_lines.h"
#include "platform/core/File_error.h"

PolicySpeechesBox::PolicySpeechesBox() : dayCounters(kNumTopics), speechAvailable(kNumTopics) {
	dayCounters.setAllValues(14);
	speechAvailable.setAllValues(1);
}

void PolicySpeechesBox::incrementDayCounters() {
	dayCounters.incrementAllValues(1);
}

bool PolicySpeechesBox::isSpeechAvailable(int topic) const {
	return speechAvailable.getValue(topic) != 0;
}

void PolicySpeechesBox::setSpeechAvailable(int topic, int value) {
	speechAvailable.setValue(topic, value);
}

bool PolicySpeechesBox::hasAnySpeechAvailable() const {
	return getTopSpeechTopic() != -1;
}

int PolicySpeechesBox::getTopSpeechTopic() const {
	for (int topic = kNumTopics - 1; topic >= kFirstIssueTopic; --topic)
		if (isSpeechAvailable(topic)) return topic;
	return -1;
}

void PolicySpeechesBox::save(SaveLines lines) const {
	dayCounters.save(lines);
	speechAvailable.save(lines);
	lines.number(usingInsight);
}

int PolicySpeechesBox::load(const SaveText& lines, int index) {
	// The day counters step up by one every day and are set back to 0 by a speech; a speech is
	// available or not, and the planned one uses an insight or not.
	index = entityLines::loadArrayOfSize(dayCounters, lines, index, kNumTopics, kNumTopics, "policy speech day counter",
	                                     0, kSavedFigureLimit);
	index = entityLines::loadArrayOfSize(speechAvailable, lines, index, kNumTopics, kNumTopics,
	                                     "policy speech availability", 0, 1);
	usingInsight = entityLines::readFlag(lines, index, "policy speech insight flag");
	return index + 1;
}
