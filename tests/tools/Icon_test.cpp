#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// The desktop icon at each size the icon theme is asked for: a square PNG of that size, drawn on a
// rounded tile, so that its corners are clear and its middle is not.
TEST(GeneratedIcon, EverySizeIsASquarePngWithClearCorners) {
	for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
		const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
		const std::string path = std::string(ZELK_ICON_DIR) + "/hicolor/" + dimension + "/apps/org.votarion.zelk.png";
		QImage icon;
		ASSERT_TRUE(icon.load(QString::fromStdString(path), "PNG")) << path;
		EXPECT_EQ(icon.width(), size) << path;
		EXPECT_EQ(icon.height(), size) << path;
		EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << path;
		EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0) << path;
		EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << path;
	}
}
