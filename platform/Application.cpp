/*
 * Owns the Qt application object and routes message boxes, help requests and guarded handlers
 * through one place. The shared state sits in function-local statics, made on first use, so other
 * code can use it before an Application exists. messageBox asks takeAnswer for a prepared answer
 * first, then takes the first button's result if there is no screen, and opens a real box only
 * after that; each result is recorded. The Application constructor installs the error and help
 * handlers before it runs the start hook.
 */
#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/Test_hook.h"
#include "platform/core/Error_box.h"
#include "platform/detail/Modal_answers.h"
#include "platform/detail/Qt_bridge.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

// fontconfig keeps a few allocations to the end of the process on purpose; the leak checker of the
// sanitised builds is told so here, for every program that links the layer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace gui {

namespace {

// Filled only when the Application constructor makes the object. It stays null if
// ensureApplication came first, and the destructor then leaves that lasting object alone.
std::unique_ptr<QApplication>& applicationInstance() {
	static std::unique_ptr<QApplication> instance;
	return instance;
}

std::string& applicationTitle() {
	static std::string title = "zelk";
	return title;
}

std::function<void(int)>& helpHandler() {
	static std::function<void(int)> handler;
	return handler;
}

// One-time answers, used oldest first; the standing answer counts only when this queue is empty.
std::deque<testhook::Responder>& answers() {
	static std::deque<testhook::Responder> queue;
	return queue;
}

testhook::Responder& standingAnswer() {
	static testhook::Responder responder;
	return responder;
}

std::function<void()>& startHook() {
	static std::function<void()> start;
	return start;
}

std::vector<testhook::ShownMessage>& shown() {
	static std::vector<testhook::ShownMessage> messages;
	return messages;
}

// Stands for pressing the first button where nobody can: Yes for a yes/no box, OK for the two
// others.
int firstButtonResult(MessageButtons buttons) {
	return buttons == MessageButtons::YesNo ? kResultYes : kResultOk;
}

int realMessageBox(const std::string& text, const std::string& title, MessageButtons buttons) {
	QMessageBox box;
	box.setWindowTitle(detail::toQString(title));
	box.setText(detail::toQString(text));
	box.setIcon(buttons == MessageButtons::Ok ? QMessageBox::Information : QMessageBox::Question);
	switch (buttons) {
	case MessageButtons::Ok:
		box.setStandardButtons(QMessageBox::Ok);
		break;
	case MessageButtons::OkCancel:
		box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
		break;
	case MessageButtons::YesNo:
		box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
		break;
	}
	// The program's own windows stay on top, so a box without this flag could open behind them and
	// block the program unseen.
	box.setWindowFlag(Qt::WindowStaysOnTopHint);
	int chosen = box.exec();
	switch (chosen) {
	case QMessageBox::Ok:
		return kResultOk;
	case QMessageBox::Yes:
		return kResultYes;
	case QMessageBox::No:
		return kResultNo;
	// Cancel ends here, as does any value not listed above. In a yes/no box that counts as No, so
	// an unexpected value does not confirm anything.
	default:
		return buttons == MessageButtons::YesNo ? kResultNo : kResultCancel;
	}
}

} // namespace

namespace detail {

void ensureApplication() {
	if (QCoreApplication::instance()) return;
	// Without a display (tests, build machines) draw off screen rather than fail to start.
	if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
		::setenv("QT_QPA_PLATFORM", "offscreen", 1);
	// QApplication keeps references to argc and argv for its whole life, so they must be static
	// and not locals of this call.
	static int argc = 1;
	static char name[] = "zelk";
	static char* argv[] = {name, nullptr};
	// Made on first use by a program without an Application (the tests) and kept to the end of the
	// process: Qt's globals die at exit in an order that a late destruction would trip over.
	static QApplication* lasting = new QApplication(argc, argv);
	(void)lasting;
}

bool screenless() {
	// The platform name is known only once an application object exists.
	ensureApplication();
	return QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal";
}

bool takeAnswer(const testhook::ModalRequest& request, testhook::ModalAnswer& answer, bool* standing) {
	// Written on each path, so the caller can read it even when no answer was found.
	if (standing) *standing = false;
	if (answers().empty()) {
		if (!standingAnswer()) return false;
		if (standing) *standing = true;
		// A copy: the responder may replace the standing answer while it runs.
		testhook::Responder responder = standingAnswer();
		answer = responder(request);
		return true;
	}
	// Taken out of the queue before it runs, so a responder that opens another box gets the next
	// answer and not itself again. It is used up even if it throws.
	testhook::Responder responder = std::move(answers().front());
	answers().pop_front();
	answer = responder(request);
	return true;
}

std::vector<Form*>& runningModalWindows() {
	static std::vector<Form*> windows;
	return windows;
}

} // namespace detail

// The platform variable must be set before QApplication is made, since Qt reads it then. argc
// comes by reference because QApplication holds on to it.
Application::Application(int& argc, char** argv, const std::string& title) {
	// The windows place themselves, stay on top and drag their outline: X11 allows all of it, also
	// under XWayland.
	if (!std::getenv("QT_QPA_PLATFORM") && std::getenv("DISPLAY")) ::setenv("QT_QPA_PLATFORM", "xcb", 1);
	if (!QCoreApplication::instance()) applicationInstance() = std::make_unique<QApplication>(argc, argv);
	applicationTitle() = title;
	QCoreApplication::setApplicationName(detail::toQString(title));
	// The box's result is dropped, as an error report has only one way to be answered.
	setErrorBoxHandler(
	    [](const std::string& text, const std::string& boxTitle) { messageBox(text, boxTitle); });
	setHelpHandler(showHelp);
	// Runs last, when the title and handlers are in place. An exception from the hook is shown in
	// a box and does not leave the constructor.
	if (startHook()) runGuarded(startHook());
}

Application::~Application() {
	// Removed first, because its box needs the QApplication that the next line destroys.
	setErrorBoxHandler(nullptr);
	applicationInstance().reset();
}

int Application::run() {
	return QApplication::exec();
}

void Application::quit() {
	QCoreApplication::quit();
}

std::string Application::programFolder() {
	detail::ensureApplication();
	return QCoreApplication::applicationDirPath().toStdString();
}

// Lets no exception of the handler out, as one must not pass through Qt's event loop. An empty
// handler throws std::bad_function_call inside the try, so it ends in a message too.
void runGuarded(const std::function<void()>& handler) {
	try {
		handler();
	} catch (const std::exception& error) {
		messageBox(error.what(), applicationTitle());
	} catch (...) {
		messageBox("An unknown error occurred.", applicationTitle());
	}
}

std::function<void(int context)> setHelpHandler(std::function<void(int context)> handler) {
	// After the swap the parameter holds the previous handler, which is returned so that a caller
	// can put it back. An empty handler turns help off, as requestHelp tests for it.
	std::swap(helpHandler(), handler);
	return handler;
}

void requestHelp(int context) {
	if (helpHandler()) runGuarded([&] { helpHandler()(context); });
}

int messageBox(const std::string& text, const std::string& title, MessageButtons buttons) {
	testhook::ModalRequest request;
	request.kind = testhook::ModalKind::MessageBox;
	request.text = text;
	request.title = title;
	request.buttons = int(buttons);
	testhook::ModalAnswer answer;
	int result;
	if (detail::takeAnswer(request, answer))
		result = answer.result;
	else if (detail::screenless())
		result = firstButtonResult(buttons);
	else
		result = realMessageBox(text, title, buttons);
	// Recorded after the answer, so a box opened by a responder is listed before the one it was
	// answering.
	shown().push_back({text, title, result});
	return result;
}

namespace testhook {

void answerNext(Responder responder) {
	answers().push_back(std::move(responder));
}

void answerNext(int result) {
	answerNext([result](const ModalRequest&) { return ModalAnswer{result, ""}; });
}

void answerNextFile(const std::string& path) {
	// The result follows from the path: an empty one gives 0, "a.txt" gives 1 and the path.
	answerNext([path](const ModalRequest&) { return ModalAnswer{path.empty() ? 0 : 1, path}; });
}

size_t pendingAnswers() {
	return answers().size();
}
// Leaves the standing answer in force; answerEvery with an empty responder removes that.
void clearAnswers() {
	answers().clear();
}

// A view of the live list, which grows with later boxes; copy it to keep a state.
const std::vector<ShownMessage>& shownMessages() {
	return shown();
}
void clearShownMessages() {
	shown().clear();
}

void answerEvery(Responder responder) {
	standingAnswer() = std::move(responder);
}

const std::vector<Form*>& modalWindows() {
	return detail::runningModalWindows();
}

// Must be called before the Application is constructed, as only its constructor runs the hook. A
// second call replaces the first.
void whenApplicationStarts(std::function<void()> start) {
	startHook() = std::move(start);
}

} // namespace testhook

} // namespace gui
