/*
 * Shows a compiled help file as linked pages in a text browser. Choosing a topic sets a relative
 * URL as the browser's source; the browser then asks loadResource for the page and what it refers
 * to, and the bytes come out of the window's ChmFile. The change of source in turn renews the
 * window title.
 */
#include "platform/help_viewer/Help_window.h"

#include <QAction>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

HelpBrowser::HelpBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), file(file) {
	setOpenExternalLinks(true);
	document()->setDocumentMargin(12);
}

void HelpBrowser::showTopic(const std::string& path) {
	// Relative URLs keep every link in the file relative to the topic shown.
	setSource(QUrl(QString::fromStdString(path.substr(path.find_first_not_of('/')))));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
	// A URL with a scheme, such as https:, or without a path, such as a bare #anchor, gets an
	// empty answer before the help file is searched.
	if (!name.scheme().isEmpty() || name.path().isEmpty()) return {};
	const auto bytes = file.read(name.path().toStdString());
	if (!bytes) return {};
	const QByteArray data(bytes->data(), qsizetype(bytes->size()));
	if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
		return QString::fromUtf8(data);
	return data;
}

HelpWindow::HelpWindow(const std::string& chmPath) : file(std::make_unique<ChmFile>(chmPath)) {
	view = new HelpBrowser(*file, this);
	setCentralWidget(view);
	QToolBar* tools = addToolBar("Navigation");
	tools->setMovable(false);
	QAction* back = tools->addAction("Back", view, &QTextBrowser::backward);
	QAction* forward = tools->addAction("Forward", view, &QTextBrowser::forward);
	back->setShortcut(QKeySequence::Back);
	forward->setShortcut(QKeySequence::Forward);
	// Both start disabled because nothing has been visited yet; the browser's availability signals
	// switch them from then on.
	back->setEnabled(false);
	forward->setEnabled(false);
	connect(view, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
	connect(view, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
	tools->addAction("Contents", this, [this] { view->showTopic(file->defaultTopic()); });
	connect(view, &QTextBrowser::sourceChanged, this, [this] {
		const QString title = view->documentTitle();
		setWindowTitle(title.isEmpty() ? QString("Votarion Help") : title + " - Votarion Help");
	});
	resize(640, 560);
}

void HelpWindow::showContext(int context) {
	std::string topic = context > 0 ? file->topicForContext(context) : "";
	if (topic.empty()) topic = file->defaultTopic();
	if (!topic.empty()) view->showTopic(topic);
}
