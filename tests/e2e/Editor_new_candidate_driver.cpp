// A user built into the candidate editor: in a fresh session it asks for a new candidate, takes
// the first scenario and its first party in the list windows, and when the notice about the
// default candidate comes up, the editor must already be on the screen behind it, showing that
// candidate. Then it closes the editor, which ends the program.
//
// It acts only as a user would, by clicks on the window in front, from a timer of its own, in the
// program's own event loop. Each stage must come within a bounded time; when one does not, or the
// editor is missing behind the notice, or another message shows, the program ends with status 1
// and says why.

#include "editor/Candidate_editor_form.h"
#include "editor/Editor_dialogs.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Test_hook.h"
#include "platform/Timer.h"
#include "tests/e2e/Player_acts.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

using e2e::Clock;
using e2e::frontWindow;

constexpr const char* kNoticeStart = "The attributes for a default candidate have been loaded";

TcandidateEditorForm* editorOnScreen() {
	for (gui::Form* window : gui::testhook::shownWindows())
		if (auto* editor = dynamic_cast<TcandidateEditorForm*>(window)) return editor;
	return nullptr;
}

class NewCandidateUser : private e2e::PlayerActs {
public:
	NewCandidateUser() : tick(25, [this] { onTick(); }) {
		gui::testhook::answerEvery(
		    [this](const gui::testhook::ModalRequest& request) { return answerModal(request); });
		tick.setEnabled(true);
	}

private:
	static void say(const std::string& text) {
		std::printf("editor user: %s\n", text.c_str());
		std::fflush(stdout);
	}

	[[noreturn]] static void fail(const std::string& why) {
		say("FAILED: " + why);
		::_exit(1);
	}

	gui::testhook::ModalAnswer answerModal(const gui::testhook::ModalRequest& request) {
		using gui::testhook::ModalKind;
		if (request.kind == ModalKind::Window) return {};
		if (request.kind != ModalKind::MessageBox || request.text.rfind(kNoticeStart, 0) != 0)
			fail("no message but the new candidate's notice (\"" + request.text + "\" was shown)");
		const TcandidateEditorForm* editor = editorOnScreen();
		if (!editor) fail("the editor on the screen behind the new candidate's notice");
		if (editor->firstNameEdit.text().empty() || editor->scenarioLabel.caption().empty())
			fail("the editor filled with the default candidate behind the notice");
		say("the notice came up over the editor, which shows " + editor->firstNameEdit.text() + " " +
		    editor->lastNameEdit.text());
		noticeSeen = true;
		return {gui::kResultOk, ""};
	}

	void onTick() {
		if (Clock::now() - started > std::chrono::seconds(120))
			fail(noticeSeen ? "the editor to close" : "the new candidate's notice");
		if (!settled()) return;
		gui::Form* front = frontWindow();
		if (auto* start = dynamic_cast<TstartupForm*>(front)) {
			act([start] { start->newCandidateButton.click(); });
		} else if (auto* list = dynamic_cast<TloadCEForm*>(front)) {
			act([list] { list->Button1.click(); });
		} else if (front) {
			fail(std::string("no other window (") + typeid(*front).name() + " came up)");
		} else if (noticeSeen && idle()) {
			if (TcandidateEditorForm* editor = editorOnScreen()) {
				say("closing the editor");
				tick.setEnabled(false);
				editor->close();
			}
		}
	}

	gui::Timer tick;
	Clock::time_point started = Clock::now();
	bool noticeSeen = false;
};

const bool started = [] {
	gui::testhook::whenApplicationStarts([] {
		static NewCandidateUser* user = new NewCandidateUser;
		(void)user;
	});
	return true;
}();

} // namespace
