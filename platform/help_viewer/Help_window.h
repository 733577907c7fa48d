#pragma once
// The help viewer's window: one compiled help file shown topic by topic in a text browser whose
// links, style sheets and pictures are read from inside the file.

#include "platform/help_viewer/Chm_file.h"

#include <QMainWindow>
#include <QTextBrowser>

#include <memory>
#include <string>

class HelpBrowser : public QTextBrowser {
public:
	HelpBrowser(const ChmFile& file, QWidget* parent);

	// Shows the topic stored under path ("/index.htm").
	void showTopic(const std::string& path);
	// What the browser asks for by URL comes from the help file, never from the disk.
	QVariant loadResource(int type, const QUrl& name) override;

private:
	const ChmFile& file;
};

class HelpWindow : public QMainWindow {
public:
	// Throws FileError when the help file cannot be opened.
	explicit HelpWindow(const std::string& chmPath);

	// Shows the topic mapped to context, or the file's default topic when the context is 0 or mapped
	// to nothing.
	void showContext(int context);
	HelpBrowser& browser() { return *view; }

private:
	std::unique_ptr<ChmFile> file;
	HelpBrowser* view = nullptr; // owned by the window, as Qt's children are
};
