#include "platform/Graphics.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/detail/Qt_bridge.h"
#include "tests/support/Planted_links.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <jpeglib.h>
#include <unistd.h>

using namespace gui;

TEST(Text, IsDrawnWithoutAntialiasingFromTheCellTopLeft) {
	for (const char* name : {"MS Sans Serif", "Arial", "Times New Roman", "Lucida Console"}) {
		Bitmap bitmap(120, 40, kNavy);
		Canvas& canvas = bitmap.canvas();
		canvas.font = Font{name, 12, kYellow};
		canvas.brush.style = BrushStyle::Clear;
		canvas.textOut(10, 5, "Wg Kx 42");
		std::set<Colour> colours;
		int minX = 1000, minY = 1000, maxY = -1;
		for (int y = 0; y < 40; ++y)
			for (int x = 0; x < 120; ++x) {
				colours.insert(bitmap.pixel(x, y));
				if (bitmap.pixel(x, y) == kYellow) {
					minX = std::min(minX, x);
					minY = std::min(minY, y);
					maxY = std::max(maxY, y);
				}
			}
		EXPECT_EQ(colours, (std::set<Colour>{kNavy, kYellow})) << name;
		EXPECT_GE(minX, 10) << name;
		EXPECT_GE(minY, 5) << name;
		EXPECT_LT(maxY, 5 + canvas.textHeight("Wg")) << name;
		EXPECT_LE(minX, 12) << name;
	}
}

TEST(Text, SizesArePointsAt96DpiOrPixelsWhenNegative) {
	Font eightPoints{"MS Sans Serif", 8};
	Font elevenPixels{"MS Sans Serif", -11};
	EXPECT_EQ(textWidth(eightPoints, "Campaign"), textWidth(elevenPixels, "Campaign"));
	EXPECT_EQ(textHeight(eightPoints, "A"), 13); // three lines of this font fit 49 pixels
	EXPECT_GT(textHeight(Font{"Arial", 12}, "A"), textHeight(eightPoints, "A"));
	EXPECT_EQ(textWidth(eightPoints, ""), 0);
	// Wider text measures wider; the mono font gives every letter the same advance.
	EXPECT_GT(textWidth(eightPoints, "WWWW"), textWidth(eightPoints, "iiii"));
	Font mono{"Lucida Console", 8};
	EXPECT_EQ(textWidth(mono, "WWWW"), textWidth(mono, "iiii"));
}

TEST(Text, SolidBrushFillsTheCellBehindTheText) {
	Bitmap bitmap(100, 30, kWhite);
	Canvas& canvas = bitmap.canvas();
	canvas.font = Font{"Arial", 10, kBlack};
	canvas.brush = Brush{kRed};
	canvas.textOut(5, 5, "Vote");
	int w = canvas.textWidth("Vote"), h = canvas.textHeight("Vote");
	EXPECT_EQ(bitmap.pixel(5, 5 + h - 1), kRed);
	EXPECT_EQ(bitmap.pixel(5 + w - 1, 5), kRed);
	EXPECT_EQ(bitmap.pixel(5 + w, 5), kWhite);
	EXPECT_EQ(bitmap.pixel(5, 5 + h), kWhite);
}

namespace {

// Each differs from another in one thing only: name, size, bold, italic or underline.
const Font kTextFonts[] = {Font{"MS Sans Serif", 8},
                           Font{"MS Sans Serif", 9},
                           Font{"Arial", -11, kBlack, true},
                           Font{"Times New Roman", -11, kBlack, true},
                           Font{"Arial", -11},
                           Font{"Times New Roman", 14, kBlack, false, true},
                           Font{"Times New Roman", 14},
                           Font{"Lucida Console", 10, kBlack, false, false, true},
                           Font{"Lucida Console", 10},
                           Font{"Arial", 22, kBlack, true, true, true},
                           Font{"Arial", -70}};

// Text drawn as Qt draws it with a font made for the one text: what the canvas must paint, however
// it keeps its fonts and the shapes of its texts.
void literalTextOut(Bitmap& target, const Font& font, const Brush& brush, int x, int y, const std::string& text) {
	if (text.empty()) return;
	const QFont qfont = detail::toQFont(font);
	const QFontMetrics metrics(qfont);
	const QString line = detail::toQString(text);
	if (brush.style == BrushStyle::Solid) {
		const QFontMetricsF exact(qfont);
		const int height = int(std::ceil(exact.ascent() + exact.descent() - 0.01));
		for (int py = y; py < y + height; ++py)
			for (int px = x; px < x + metrics.horizontalAdvance(line); ++px)
				target.setPixel(px, py, brush.colour);
	}
	QPainter painter(&detail::imageOf(target));
	painter.setRenderHint(QPainter::Antialiasing, false);
	painter.setRenderHint(QPainter::TextAntialiasing, false);
	painter.setFont(qfont);
	painter.setPen(detail::toQColor(font.colour));
	painter.drawText(x, y + metrics.ascent(), line);
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
	for (int y = 0; y < a.height(); ++y)
		for (int x = 0; x < a.width(); ++x)
			if (a.pixel(x, y) != b.pixel(x, y)) return false;
	return a.width() == b.width() && a.height() == b.height();
}

} // namespace

TEST(Text, FontsMadeOnceAreTheFontsMadeAfresh) {
	// Asked for in one order and then the other, so that no font stands in for another.
	for (int round = 0; round < 2; ++round)
		for (size_t n = 0; n < std::size(kTextFonts); ++n) {
			const Font& font = kTextFonts[round == 0 ? n : std::size(kTextFonts) - 1 - n];
			SCOPED_TRACE(testing::Message() << font.name << " " << font.size);
			EXPECT_EQ(detail::madeQFont(font), detail::toQFont(font));
			const QFontMetrics fresh(detail::toQFont(font));
			for (const char* text : {"Wg Kx 42", "iiii", "\xE9l\xE8ve \x80"})
				EXPECT_EQ(textWidth(font, text), fresh.horizontalAdvance(detail::toQString(text))) << text;
		}
}

TEST(Text, DrawsThePixelsQtDrawsForEachTextAfresh) {
	const char* texts[] = {"Wg Kx 42", "fij/|\\_", "\xE9l\xE8ve \x80 \xAB\xBB", "tab\there", ""};
	const Point places[] = {{4, 5}, {-6, -4}, {100, 45}};
	const Brush brushes[] = {Brush{kRed, BrushStyle::Clear}, Brush{0x00FF00}};
	for (const Font& font : kTextFonts)
		for (const char* text : texts)
			for (const Point at : places)
				for (const Brush& brush : brushes) {
					SCOPED_TRACE(testing::Message() << font.name << " " << font.size << " '" << text << "' at "
					                                << at.x << "," << at.y);
					Bitmap ours(130, 60, 0x336699), plain = ours;
					// An outlined label: the same text again in another colour one pixel over.
					Font outline = font, inside = font;
					outline.colour = kBlack;
					inside.colour = kYellow;
					Canvas& canvas = ours.canvas();
					canvas.brush = brush;
					canvas.font = outline;
					canvas.textOut(at.x + 1, at.y, text);
					canvas.font = inside;
					canvas.textOut(at.x, at.y, text);
					literalTextOut(plain, outline, brush, at.x + 1, at.y, text);
					literalTextOut(plain, inside, brush, at.x, at.y, text);
					EXPECT_TRUE(samePixels(ours, plain));
				}
}

namespace {

void put16(std::string& out, int value) {
	out += char(value & 0xFF);
	out += char((value >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t value) {
	put16(out, int(value & 0xFFFF));
	put16(out, int(value >> 16));
}

// A 3 by 2 BMP, bottom-up, whose pixels are red, green, blue on the top row and white, black, navy
// below, written in the given bit depth (palette for 1, 4 and 8 bits).
std::string makeBmp(int bits) {
	const Colour top[3] = {kRed, 0x00FF00, kBlue};
	const Colour bottom[3] = {kWhite, kBlack, kNavy};
	std::vector<Colour> palette;
	if (bits <= 8) palette = {kRed, 0x00FF00, kBlue, kWhite, kBlack, kNavy};
	if (bits == 1) palette = {kBlack, kWhite};
	auto indexOf = [&](Colour c) {
		for (size_t i = 0; i < palette.size(); ++i)
			if (palette[i] == c) return int(i);
		return c == kWhite ? 1 : 0;
	};
	int rowBytes = ((3 * bits + 31) / 32) * 4;
	std::string pixels;
	for (const Colour* row : {bottom, top}) {
		std::string line(size_t(rowBytes), '\0');
		for (int x = 0; x < 3; ++x) {
			Colour c = row[x];
			if (bits == 24 || bits == 32) {
				int at = x * bits / 8;
				line[size_t(at)] = char((c >> 16) & 0xFF);
				line[size_t(at + 1)] = char((c >> 8) & 0xFF);
				line[size_t(at + 2)] = char(c & 0xFF);
			} else {
				int index = indexOf(c);
				int bit = x * bits;
				line[size_t(bit / 8)] = char(line[size_t(bit / 8)] | (index << (8 - bits - bit % 8)));
			}
		}
		pixels += line;
	}
	std::string paletteBytes;
	for (Colour c : palette) {
		paletteBytes += char((c >> 16) & 0xFF);
		paletteBytes += char((c >> 8) & 0xFF);
		paletteBytes += char(c & 0xFF);
		paletteBytes += '\0';
	}
	std::string out = "BM";
	std::uint32_t offset = 14 + 40 + std::uint32_t(paletteBytes.size());
	put32(out, offset + std::uint32_t(pixels.size()));
	put32(out, 0);
	put32(out, offset);
	put32(out, 40);
	put32(out, 3);
	put32(out, 2);
	put16(out, 1);
	put16(out, bits);
	put32(out, 0);
	put32(out, std::uint32_t(pixels.size()));
	put32(out, 2835);
	put32(out, 2835);
	put32(out, std::uint32_t(palette.size()));
	put32(out, 0);
	return out + paletteBytes + pixels;
}

// A flat-coloured JPEG, written with libjpeg; a progressive one in libjpeg's usual ten scans.
std::string makeJpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b,
                     bool progressive = false) {
	jpeg_compress_struct info{};
	jpeg_error_mgr errors{};
	info.err = jpeg_std_error(&errors);
	jpeg_create_compress(&info);
	unsigned char* buffer = nullptr;
	unsigned long size = 0;
	jpeg_mem_dest(&info, &buffer, &size);
	info.image_width = JDIMENSION(width);
	info.image_height = JDIMENSION(height);
	info.input_components = 3;
	info.in_color_space = JCS_RGB;
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, 95, TRUE);
	if (progressive) jpeg_simple_progression(&info);
	jpeg_start_compress(&info, TRUE);
	std::vector<unsigned char> row;
	for (int x = 0; x < width; ++x)
		row.insert(row.end(), {r, g, b});
	while (info.next_scanline < info.image_height) {
		unsigned char* rows[1] = {row.data()};
		jpeg_write_scanlines(&info, rows, 1);
	}
	jpeg_finish_compress(&info);
	std::string bytes(reinterpret_cast<char*>(buffer), size);
	jpeg_destroy_compress(&info);
	std::free(buffer);
	return bytes;
}

} // namespace

TEST(Pictures, BmpInEveryBitDepth) {
	TempDir dir;
	for (int bits : {1, 4, 8, 24, 32}) {
		std::string path = dir.write("picture" + std::to_string(bits) + ".bmp", makeBmp(bits));
		Bitmap picture = Bitmap::fromFile(path);
		ASSERT_EQ(picture.width(), 3) << bits;
		ASSERT_EQ(picture.height(), 2) << bits;
		const Colour written[2][3] = {{kRed, 0x00FF00, kBlue}, {kWhite, kBlack, kNavy}};
		for (int y = 0; y < 2; ++y)
			for (int x = 0; x < 3; ++x) {
				// Two colours only: every colour but white was written as black.
				const Colour expected = bits > 1 || written[y][x] == kWhite ? written[y][x] : kBlack;
				EXPECT_EQ(picture.pixel(x, y), expected) << bits << " bits at " << x << "," << y;
			}
	}
}

TEST(Pictures, JpegIsChosenByContentNotByName) {
	TempDir dir;
	// Named .bmp on purpose: the content decides.
	std::string path = dir.write("portrait.bmp", makeJpeg(16, 8, 200, 30, 30));
	Bitmap picture = Bitmap::fromFile(path);
	ASSERT_EQ(picture.width(), 16);
	ASSERT_EQ(picture.height(), 8);
	Colour c = picture.pixel(8, 4);
	EXPECT_NEAR(int(c & 0xFF), 200, 6);
	EXPECT_NEAR(int((c >> 8) & 0xFF), 30, 6);
	EXPECT_NEAR(int((c >> 16) & 0xFF), 30, 6);
}

TEST(Pictures, MissingOrBrokenFilesRaiseFileErrorNamingTheFile) {
	TempDir dir;
	std::string broken = dir.write("broken.bmp", "BM\x10garbage");
	std::string truncatedJpeg = dir.write("cut.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "xx");
	std::string text = dir.write("notes.bmp", "hello");
	for (const std::string& path : {dir.file("missing.bmp"), broken, truncatedJpeg, text}) {
		try {
			Bitmap::fromFile(path);
			ADD_FAILURE() << "no error for " << path;
		} catch (const FileError& error) {
			EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
		}
	}
}

// A scenario names a picture "LANTERN.BMP<NUL>zz": no picture is read for it, and the refusal shows the
// NUL as the other readers do, since a message would stop at it.
TEST(Pictures, ANameHoldingANulByteReadsNoPicture) {
	TempDir dir;
	dir.write("lantern.bmp", makeBmp(24));
	const std::string named = dir.file("LANTERN.BMP") + std::string(1, '\0') + "zz";
	try {
		Bitmap::fromFile(named);
		ADD_FAILURE() << "a picture was read";
	} catch (const FileError& error) {
		EXPECT_EQ(error.file(), dir.file("LANTERN.BMP") + "\\0zz");
		EXPECT_EQ(error.reason(), "Cannot open the picture: the name holds a NUL byte, so it names no file");
	}
}

// A picture is a regular file of at most kPictureFileLimit bytes and kMaxPicturePixels pixels: a save or
// a scenario can name a device, and a few bytes of a compressed BMP can claim a picture of gigabytes.
TEST(Pictures, OnlyRegularFilesOfAllowedSizeAreRead) {
	TempDir dir;
	ASSERT_EQ(::symlink("/dev/zero", dir.file("device.bmp").c_str()), 0);
	std::filesystem::create_directory(dir.file("folder.bmp"));
	const std::string huge = dir.write("huge.bmp", makeBmp(24));
	ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kPictureFileLimit + 1)), 0);
	// Run-length coded, 8 bits: a header claiming 7000 by 7400 pixels, two palette entries and the
	// code that ends the picture, in 64 bytes.
	std::string claim = "BM";
	for (std::uint32_t value : {64u, 0u, 62u, 40u, 7000u, 7400u})
		put32(claim, value);
	put16(claim, 1);
	put16(claim, 8);
	for (std::uint32_t value : {1u, 2u, 2835u, 2835u, 2u, 0u, 0u, 0xFFFFFFu})
		put32(claim, value);
	claim += std::string("\x00\x01", 2);
	dir.write("claim.bmp", claim);
	const std::pair<const char*, const char*> cases[] = {
	    {"device.bmp", "is a device, not a file"},
	    {"folder.bmp", "is a folder, not a file"},
	    {"huge.bmp", "more than the 67108864 it may hold"},
	    {"claim.bmp", "it claims 7000 by 7400 pixels"},
	};
	for (const auto& [name, why] : cases) {
		try {
			Bitmap::fromFile(dir.file(name));
			ADD_FAILURE() << name << " was read";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), dir.file(name));
			EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
		}
	}
}

// A portrait damaged anywhere either still reads at its size or raises FileError; a decoder that
// gives up in the middle of the picture leaves nothing behind (the leak checker watches).
TEST(Pictures, DamagedJpegReadsOrIsRefusedWithoutLeaking) {
	TempDir dir;
	const std::string good = makeJpeg(48, 40, 200, 30, 90);
	int refused = 0;
	for (size_t at = 2; at < good.size(); ++at)
		for (char value : {'\x00', '\xFF', '\xD9', '\xC4', '\x55'}) {
			std::string damaged = good;
			damaged[at] = value;
			const std::string path = dir.write("damaged.jpg", damaged);
			try {
				const Bitmap picture = Bitmap::fromFile(path);
				EXPECT_GT(picture.width(), 0) << at;
			} catch (const FileError& error) {
				++refused;
				EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
			}
		}
	EXPECT_GT(refused, 0);
}

// A progressive JPEG is read whole into buffers of the whole picture before its first row comes
// out, and each scan passes over all of them: a few hundred bytes can claim minutes and gigabytes.
// The size is judged from the header and the scans are counted as they come.
TEST(Pictures, AJpegThatClaimsTooMuchIsRefusedBeforeItIsDecoded) {
	TempDir dir;
	const std::string small = makeJpeg(16, 16, 40, 160, 220, true);
	ASSERT_EQ(Bitmap::fromBytes(small, "small.jpg").width(), 16);
	// The frame header of a progressive picture: marker, length, precision, height, width.
	const size_t frame = small.find("\xFF\xC2");
	ASSERT_NE(frame, std::string::npos);
	auto claiming = [&](int width, int height) {
		std::string bytes = small;
		bytes[frame + 5] = char(height >> 8);
		bytes[frame + 6] = char(height & 0xFF);
		bytes[frame + 7] = char(width >> 8);
		bytes[frame + 8] = char(width & 0xFF);
		return bytes;
	};
	// The last scan again and again: a decoder only warns of a scan that refines nothing new.
	const size_t lastScan = small.rfind("\xFF\xDA");
	const size_t end = small.rfind("\xFF\xD9");
	ASSERT_LT(lastScan, end);
	auto withScans = [&](int extra) {
		std::string bytes = small.substr(0, end);
		for (int i = 0; i < extra; ++i)
			bytes += small.substr(lastScan, end - lastScan);
		return bytes + small.substr(end);
	};
	// libjpeg's ten scans and 90 more are read; one more is refused.
	EXPECT_EQ(Bitmap::fromBytes(withScans(90), "many.jpg").width(), 16);
	const std::pair<std::string, const char*> refused[] = {
	    // Decoded first, this one took minutes and gigabytes.
	    {claiming(30000, 30000), "it claims 30000 by 30000 pixels"},
	    // Within the width and height allowed, beyond the pixels.
	    {claiming(4097, 4096), "it claims 4097 by 4096 pixels"},
	    {withScans(91), "more than 100 scans"},
	};
	for (const auto& [bytes, why] : refused) {
		const std::string path = dir.write("claim.jpg", bytes);
		try {
			Bitmap::fromFile(path);
			ADD_FAILURE() << why << ": read";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), path);
			EXPECT_EQ(error.reason(), std::string("Cannot read the JPEG picture (") + why + ")");
		}
	}
}

// A picture is written through the safe writer: a link where its temporary file could go is passed
// over and the file it leads to stays as it was.
TEST(Pictures, APictureIsNeverWrittenThroughALink) {
	TempDir dir, elsewhere;
	const Bitmap picture(3, 2, kRed);
	const PlantedLinks links(dir.file("shot.bmp"), elsewhere.path());
	ASSERT_TRUE(picture.saveToFile(dir.file("shot.bmp")));
	EXPECT_TRUE(links.untouched());
	const Bitmap again = Bitmap::fromFile(dir.file("shot.bmp"));
	EXPECT_EQ(again.width(), 3);
	EXPECT_EQ(again.pixel(2, 1), kRed);
}

TEST(Pictures, SaveAndLoadAgain) {
	TempDir dir;
	Bitmap picture(5, 4, kNavy);
	picture.setPixel(4, 3, kRed);
	ASSERT_TRUE(picture.saveToFile(dir.file("out.bmp")));
	ASSERT_TRUE(picture.saveToFile(dir.file("out.png")));
	Bitmap again = Bitmap::fromFile(dir.file("out.bmp"));
	ASSERT_EQ(again.width(), 5);
	ASSERT_EQ(again.height(), 4);
	for (int y = 0; y < 4; ++y)
		for (int x = 0; x < 5; ++x)
			EXPECT_EQ(again.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
	// The game reads only BMP and JPEG; a name ending in .png is written as a PNG for people to look at.
	EXPECT_EQ(dir.read("out.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}
