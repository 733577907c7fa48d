#include "campaign/Policy_speeches_box.h"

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
	for (RASKintArray* table : {&dayCounters, &speechAvailable}) {
		int start = index;
		*table = RASKintArray();
		index = table->load(lines, index);
		if (table->getNumCells() != kNumTopics)
			throw FileError("policy speech table holds " + std::to_string(table->getNumCells()) +
			                    " topics instead of " + std::to_string(kNumTopics),
			                "", start);
	}
	usingInsight = readInt(lines, index);
	return index + 1;
}
