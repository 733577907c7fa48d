#pragma once
// Writing the generated pictures and cursors: uncompressed Windows bitmaps, static .cur cursors and
// animated .ani cursors, byte for byte the layouts that Windows itself writes, so that any reader of
// those formats takes them.

#include <QImage>
#include <QString>

#include <string>
#include <vector>

// Creates the folders of path as needed; throws std::runtime_error when the file cannot be written.
void writeBinaryFile(const std::string& path, const std::vector<unsigned char>& bytes);

// A 24-bit bottom-up bitmap with a BITMAPINFOHEADER, no compression, rows padded to four bytes.
void writeBmp(const std::string& path, const QImage& picture);

// One cursor picture: 32-bit colour with alpha and the 1-bit AND mask (set where fully transparent).
std::vector<unsigned char> cursorFileBytes(const QImage& picture, int hotspotX, int hotspotY);

// RIFF "ACON": an "anih" header and a "fram" list of complete cursor files, shown in order, each for
// jiffies sixtieths of a second.
std::vector<unsigned char> animatedCursorFileBytes(const std::vector<QImage>& frames, int hotspotX,
                                                   int hotspotY, int jiffies);

// Registers a Liberation font file with the application and returns its family; throws when the
// font is not installed.
QString loadLiberationFont(const char* file);

// The colour a + (b - a) * t, channel by channel, rounded.
QRgb mixColours(QRgb a, QRgb b, double t);
