#include "platform/Services.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/Player_folders.h"
#include "platform/core/Text_file.h"
#include "platform/detail/Form_widget.h"
#include "platform/detail/Modal_answers.h"
#include "platform/detail/Qt_bridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>
#include <QWindow>

#include <csignal>
#include <fstream>
#include <sstream>

namespace gui {

// --- File dialogs ---

namespace {

// "Saved games|*.sav|All|*.a;*.b" becomes "Saved games (*.sav);;All (*.a *.b)".
QString qtFilter(const std::string& filter) {
	QStringList parts = detail::toQString(filter).split('|');
	QStringList filters;
	for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
		filters << parts[i] + " (" + parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ') + ")";
	return filters.join(";;");
}

// Names files by the dialog's filter where it takes them; others as the desktop names them.
class FilterTypeNames : public QFileIconProvider {
public:
	explicit FilterTypeNames(std::string filter) : filter(std::move(filter)) {}

	QString type(const QFileInfo& info) const override {
		const std::string name = fileTypeName(filter, QFile::encodeName(info.fileName()).toStdString());
		return name.empty() ? QFileIconProvider::type(info) : detail::toQString(name);
	}

private:
	std::string filter;
};

std::string runFileDialog(const FileDialog& dialog, testhook::ModalKind kind) {
	testhook::ModalRequest request;
	request.kind = kind;
	request.title = dialog.title;
	request.folder = dialog.folder;
	request.filter = dialog.filter;
	request.defaultName = dialog.defaultName;
	detail::ensureApplication();
	// The dialog keeps what it saw (folders visited, its view) in a settings file that Qt writes as
	// the dialog goes, by default in the config folder shared by every program: here it goes into
	// the programs' own, with everything else they write.
	const std::string ownFolder = playerConfigFolder();
	if (!ownFolder.empty())
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(ownFolder));
	QFileDialog box(nullptr, detail::toQString(dialog.title));
	const bool saving = kind == testhook::ModalKind::SaveFile;
	box.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
	box.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
	if (!dialog.folder.empty()) box.setDirectory(QString::fromLocal8Bit(resolvePath(dialog.folder)));
	FilterTypeNames typeNames(dialog.filter);
	box.setIconProvider(&typeNames);
	if (!dialog.filter.empty()) box.setNameFilter(qtFilter(dialog.filter));
	if (!dialog.defaultName.empty()) box.selectFile(detail::toQString(dialog.defaultName));
	box.setWindowFlag(Qt::WindowStaysOnTopHint);
	// An answer stands in for the player's choice only: the dialog is made and goes as it does for
	// a player.
	testhook::ModalAnswer answer;
	if (detail::takeAnswer(request, answer)) return answer.result != 0 ? answer.fileName : "";
	if (detail::screenless()) return "";
	if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return "";
	// A path for opening the file, in the file system's own encoding.
	return QFile::encodeName(box.selectedFiles().first()).toStdString();
}

} // namespace

std::string fileTypeName(const std::string& filter, const std::string& fileName) {
	const QStringList parts = detail::toQString(filter).split('|');
	const QString name = detail::toQString(fileName);
	for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
		for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
			const QString trimmed = pattern.trimmed();
			if (trimmed == "*" || trimmed == "*.*") continue;
			if (QDir::match(trimmed, name)) return detail::fromQString(parts[i]);
		}
	return "";
}

std::string openFileDialog(const FileDialog& dialog) {
	return runFileDialog(dialog, testhook::ModalKind::OpenFile);
}

std::string saveFileDialog(const FileDialog& dialog) {
	return runFileDialog(dialog, testhook::ModalKind::SaveFile);
}

// --- Painting before long work, web pages ---

void paintNow(Form& form) {
	QWidget* widget = detail::widgetOf(form);
	// A window just shown is not on the screen until the display says so; wait for that briefly.
	if (widget->isVisible() && widget->windowHandle()) {
		QDeadlineTimer deadline(500);
		while (!widget->windowHandle()->isExposed() && !deadline.hasExpired())
			QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
	}
	form.repaint();
	QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void openWebPage(const std::string& address) {
	detail::ensureApplication();
	QDesktopServices::openUrl(QUrl::fromUserInput(detail::toQString(address)));
}

// --- Help ---

namespace {

std::string& helpFolder() {
	static std::string folder;
	return folder;
}

// The viewer started last: its process id and start time, which tell it from a later process
// that happens to get the same id.
struct Viewer {
	qint64 pid = 0;
	std::string started;
};

Viewer& lastViewer() {
	static Viewer viewer;
	return viewer;
}

std::string startTimeOf(qint64 pid) {
	std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
	std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
	// The command name in brackets may hold blanks; the fields are counted after it.
	size_t close = all.rfind(')');
	if (close == std::string::npos) return "";
	std::istringstream fields(all.substr(close + 2));
	std::string field;
	// Field 22 of the file, the start time, is the 20th after the name.
	for (int i = 0; i < 20 && fields >> field; ++i) {
	}
	return field;
}

void endLastViewer() {
	Viewer& viewer = lastViewer();
	if (viewer.pid > 0 && !viewer.started.empty() && startTimeOf(viewer.pid) == viewer.started)
		::kill(pid_t(viewer.pid), SIGTERM);
	viewer = Viewer{};
}

} // namespace

void setHelpFolder(const std::string& folder) {
	helpFolder() = folder;
}

namespace {

// Starts the viewer on the help file at a context number or a topic, in place of the last one.
void startHelpViewer(const QString& where) {
	detail::ensureApplication();
	const std::string folder = helpFolder().empty() ? Application::programFolder() : helpFolder();
	// Installed, the help file lies with the shipped content rather than beside the programs.
	const std::string content = shippedContentFolder(folder);
	const std::string title = detail::fromQString(QCoreApplication::applicationName());
	const QString viewer = QString::fromLocal8Bit(folder + "/zelk-help");
	const std::string helpFile = content + "/help/kvx.chm";
	if (!QFileInfo(viewer).isExecutable()) {
		messageBox("The help viewer zelk-help is missing from the program's folder " + folder + ".", title);
		return;
	}
	if (!fileExists(helpFile)) {
		messageBox("The help file help/kvx.chm is missing from the program's folder " + content + ".", title);
		return;
	}
	endLastViewer();
	qint64 pid = 0;
	const QStringList arguments{QString::fromLocal8Bit(helpFile), where};
	// A viewer that cannot be started is not remembered and not reported, as before.
	if (QProcess::startDetached(viewer, arguments, QString::fromLocal8Bit(content), &pid) && pid > 0)
		lastViewer() = Viewer{pid, startTimeOf(pid)};
}

} // namespace

void showHelp(int context) {
	startHelpViewer(QString::number(context));
}

void showHelpTopic(const std::string& topic) {
	startHelpViewer(detail::toQString(topic));
}

void closeHelp() {
	endLastViewer();
}

} // namespace gui
