// Waits until the X display shows what is expected, then saves the screen as a PNG: the smoke test's
// eyes on a real X server. Usage:
//   grab_screen <out.png> <seconds> <width>x<height> x,y,RRGGBB ...
// Exits 0 once the screen has the size and every listed pixel its colour, 1 when it still has not
// after the given seconds (the last picture is saved either way).

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Check {
	int x, y;
	QRgb colour;
};

bool parseCheck(const char* text, Check& check) {
	unsigned colour = 0;
	if (std::sscanf(text, "%d,%d,%6x", &check.x, &check.y, &colour) != 3) return false;
	check.colour = qRgb((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
	return true;
}

} // namespace

int main(int argc, char** argv) {
	if (argc < 4) {
		std::fprintf(stderr, "usage: grab_screen <out.png> <seconds> <width>x<height> x,y,RRGGBB ...\n");
		return 2;
	}
	QGuiApplication application(argc, argv);
	const QString out = argv[1];
	const int seconds = std::stoi(argv[2]);
	int width = 0, height = 0;
	if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2) return 2;
	std::vector<Check> checks;
	for (int i = 4; i < argc; ++i) {
		Check check;
		if (!parseCheck(argv[i], check)) return 2;
		checks.push_back(check);
	}
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
	QImage picture;
	for (;;) {
		picture = application.primaryScreen()->grabWindow(0).toImage();
		bool matches = picture.width() == width && picture.height() == height;
		for (const Check& check : checks)
			matches = matches && (picture.pixel(check.x, check.y) & 0xFFFFFF) == (check.colour & 0xFFFFFF);
		if (matches) break;
		if (std::chrono::steady_clock::now() > deadline) {
			picture.save(out);
			std::fprintf(stderr, "grab_screen: the screen (%dx%d) never showed what was expected\n", picture.width(),
			             picture.height());
			for (const Check& check : checks)
				if (check.x < picture.width() && check.y < picture.height())
					std::fprintf(stderr, "  %d,%d is %06x, expected %06x\n", check.x, check.y,
					             picture.pixel(check.x, check.y) & 0xFFFFFF, check.colour & 0xFFFFFF);
			return 1;
		}
		QThread::msleep(200);
	}
	picture.save(out);
	return 0;
}
