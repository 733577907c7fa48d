// The help viewer: zelk-help <help file> <context number or topic file>. Opens the compiled help
// file at the topic mapped to the context number (at its default topic for 0 or an unmapped number)
// or at the named topic; the game
// and the editor start it for the window in front, and end it before they start the next one.

#include "platform/core/File_error.h"
#include "platform/core/Text_join.h"
#include "platform/help_viewer/Help_window.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
	QApplication application(argc, argv);
	if (argc < 2) {
		QMessageBox::critical(nullptr, "Votarion Help", "Usage: zelk-help <help file> [context number]");
		return 2;
	}
	char* numberEnd = nullptr;
	const int context = argc > 2 ? int(std::strtol(argv[2], &numberEnd, 10)) : 0;
	try {
		HelpWindow window(argv[1]);
		if (argc > 2 && numberEnd && *numberEnd != '\0')
			window.browser().showTopic(joinText({argv[2][0] == '/' ? "" : "/", argv[2]}));
		else
			window.showContext(context);
		window.show();
		return application.exec();
	} catch (const FileError& error) {
		QMessageBox::critical(nullptr, "Votarion Help", QString::fromLocal8Bit(error.what()));
		return 1;
	}
}
