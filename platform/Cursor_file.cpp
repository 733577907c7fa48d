/*
 * Turns the bytes of a still or animated cursor into frames with hot spots plus a schedule of
 * steps, and plays such a schedule on the application's override cursor. A path is resolved and
 * loaded first, then the bytes go to the RIFF decoder or straight to the single-cursor decoder,
 * which the RIFF decoder also uses for its frames. Both read through one bounds-checked reader, so
 * malformed input ends in a FileError carrying the file's name. Playback keeps its own copy of the
 * cursor and one timer in function statics, so one animation runs at a time.
 */
#include "platform/detail/Cursor_file.h"

#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdint>

namespace gui::detail {

namespace {

// Bounds-checked little-endian reads: cursor files are untrusted input.
class Reader {
public:
	// Keeps references only, so both strings must outlive the reader.
	Reader(const std::string& bytes, const std::string& name) : bytes(bytes), name(name) {}

	std::uint32_t u8(size_t at) const {
		need(at, 1);
		return std::uint8_t(bytes[at]);
	}
	std::uint32_t u16(size_t at) const { return u8(at) | (u8(at + 1) << 8); }
	std::uint32_t u32(size_t at) const { return u16(at) | (u16(at + 2) << 16); }
	std::int32_t s32(size_t at) const { return std::int32_t(u32(at)); }
	std::string tag(size_t at) const {
		need(at, 4);
		return bytes.substr(at, 4);
	}
	void need(size_t at, size_t count) const {
		// The count is compared with what remains after at, because at + count could wrap around
		// for a huge count and pass.
		if (at > bytes.size() || count > bytes.size() - at) fail("the file ends too early");
	}
	[[noreturn]] void fail(const std::string& why) const {
		throw FileError("Not a cursor file: " + why, name);
	}
	size_t size() const { return bytes.size(); }
	const std::string& data() const { return bytes; }

private:
	const std::string& bytes;
	const std::string& name;
};

// One picture of an icon or cursor resource: a PNG or a DIB with a doubled height (colours, then an
// AND mask).
QImage decodePicture(const Reader& in, size_t at, size_t length) {
	in.need(at, length);
	if (length >= 8 && in.data().compare(at, 4, "\x89PNG") == 0) {
		QImage png;
		if (!png.loadFromData(reinterpret_cast<const uchar*>(in.data().data() + at), qsizetype(length),
		                      "PNG"))
			in.fail("a broken PNG picture");
		return png.convertToFormat(QImage::Format_ARGB32);
	}
	std::uint32_t headerSize = in.u32(at);
	std::int32_t width = in.s32(at + 4);
	std::int32_t doubledHeight = in.s32(at + 8);
	std::uint32_t bits = in.u16(at + 14);
	std::uint32_t compression = in.u32(at + 16);
	std::uint32_t coloursUsed = in.u32(at + 32);
	// The size limits also keep the stride and area sums below small: at most 256 by 256 pixels.
	if (headerSize < 40 || width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 ||
	    compression != 0)
		in.fail("an unsupported picture");
	int height = doubledHeight / 2;
	if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
		in.fail("an unsupported colour depth");
	// A colour count of 0 means the full palette for the depth, so 4 bits give 16 entries. Deeper
	// pictures have no palette here.
	size_t paletteCount = bits <= 8 ? (coloursUsed ? coloursUsed : (1u << bits)) : 0;
	if (paletteCount > 256) in.fail("too many colours");
	size_t palette = at + headerSize;
	size_t colourRows = palette + paletteCount * 4;
	// Rows are padded to whole 4-byte units: 33 pixels at 1 bit need (33 + 31) / 32 = 2 units, or
	// 8 bytes.
	size_t colourStride = ((size_t(width) * bits + 31) / 32) * 4;
	size_t maskRows = colourRows + colourStride * size_t(height);
	size_t maskStride = ((size_t(width) + 31) / 32) * 4;
	in.need(colourRows, colourStride * size_t(height));
	// A missing or cut-off mask is accepted; the picture is then handled without one.
	bool hasMask = maskRows + maskStride * size_t(height) <= in.size();

	QImage image(width, height, QImage::Format_ARGB32);
	bool anyAlpha = false;
	for (int y = 0; y < height; ++y) {
		// Rows are stored bottom up, so y = 0 reads the last stored row.
		size_t row = colourRows + colourStride * size_t(height - 1 - y);
		for (int x = 0; x < width; ++x) {
			std::uint32_t r, g, b, a = 255;
			if (bits <= 8) {
				size_t bit = size_t(x) * bits;
				// The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bit 12: byte
				// 1, shift 8 - 4 - 4 = 0, the low half.
				std::uint32_t index = (in.u8(row + bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
				if (index >= paletteCount) index = 0;
				size_t entry = palette + index * 4;
				b = in.u8(entry);
				g = in.u8(entry + 1);
				r = in.u8(entry + 2);
			} else {
				size_t pixel = row + size_t(x) * (bits / 8);
				b = in.u8(pixel);
				g = in.u8(pixel + 1);
				r = in.u8(pixel + 2);
				if (bits == 32) {
					a = in.u8(pixel + 3);
					// A 32-bit picture whose alpha bytes are all 0 counts as having no alpha;
					// taken literally it would be invisible. Shallower depths leave this false, so
					// the mask applies to them too.
					anyAlpha = anyAlpha || a != 0;
				}
			}
			image.setPixel(x, y, qRgba(int(r), int(g), int(b), int(a)));
		}
	}
	// Without an alpha channel of its own, the AND mask says where the screen shows through.
	if (!anyAlpha && hasMask) {
		for (int y = 0; y < height; ++y) {
			size_t row = maskRows + maskStride * size_t(height - 1 - y);
			for (int x = 0; x < width; ++x) {
				bool transparent = (in.u8(row + size_t(x) / 8) >> (7 - x % 8)) & 1;
				QRgb pixel = image.pixel(x, y);
				// Unmasked pixels are forced opaque because a 32-bit picture arriving here has
				// alpha 0 throughout.
				image.setPixel(x, y, transparent ? qRgba(0, 0, 0, 0) : (pixel | 0xFF000000u));
			}
		}
	} else if (!anyAlpha) {
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
				image.setPixel(x, y, image.pixel(x, y) | 0xFF000000u);
	}
	return image;
}

// A .cur (or .ico) file at an offset: the largest picture it holds.
CursorFrame decodeCur(const Reader& in, size_t at, size_t length) {
	in.need(at, 6);
	std::uint32_t type = in.u16(at + 2);
	std::uint32_t count = in.u16(at + 4);
	if (in.u16(at) != 0 || (type != 1 && type != 2) || count == 0 || count > 64) in.fail("no cursor header");
	CursorFrame best;
	int bestArea = -1;
	for (std::uint32_t i = 0; i < count; ++i) {
		size_t entry = at + 6 + 16 * size_t(i);
		in.need(entry, 16);
		std::uint32_t size = in.u32(entry + 8);
		std::uint32_t offset = in.u32(entry + 12);
		// Offsets count from the start of this cursor, not of the whole file, so the check works
		// for one embedded in an animation. With length 1000 and offset 900, a size of 101 is
		// refused.
		if (offset > length || size > length - offset) in.fail("a picture outside the file");
		QImage picture = decodePicture(in, at + offset, size);
		int area = picture.width() * picture.height();
		// Starting from -1 accepts the first picture; on equal areas the earlier one stays.
		if (area > bestArea) {
			bestArea = area;
			best.picture = picture;
			// A cursor names its hot spot; an icon's is its centre.
			best.hotX = type == 2 ? int(in.u16(entry + 4)) : picture.width() / 2;
			best.hotY = type == 2 ? int(in.u16(entry + 6)) : picture.height() / 2;
		}
	}
	return best;
}

// Chunks may come in any order: headers, rates, sequence and frames are only collected in the loop
// and combined into steps afterwards.
LoadedCursor decodeAni(const Reader& in) {
	if (in.tag(8) != "ACON") in.fail("not an animated cursor");
	// The RIFF size leaves out its own 8-byte header. A size beyond the real end is cut to the
	// bytes present.
	size_t end = std::min<size_t>(in.size(), size_t(in.u32(4)) + 8);
	LoadedCursor result;
	std::uint32_t steps = 0, jiffies = 10;
	std::vector<std::uint32_t> rates, sequence;
	std::vector<CursorFrame> frames;
	size_t at = 12;
	while (at + 8 <= end) {
		std::string id = in.tag(at);
		std::uint32_t length = in.u32(at + 4);
		size_t body = at + 8;
		// The loop condition guarantees body <= end, so this subtraction cannot wrap.
		if (length > end - body) in.fail("a chunk outside the file");
		if (id == "anih") {
			if (length < 36) in.fail("a short animation header");
			steps = in.u32(body + 8);
			jiffies = in.u32(body + 28);
		} else if (id == "rate" || id == "seq ") {
			auto& list = id == "rate" ? rates : sequence;
			for (std::uint32_t i = 0; i < length / 4 && i < 4096; ++i)
				list.push_back(in.u32(body + 4 * i));
		} else if (id == "LIST" && length >= 4 && in.tag(body) == "fram") {
			size_t inner = body + 4;
			while (inner + 8 <= body + length) {
				std::uint32_t iconLength = in.u32(inner + 4);
				if (iconLength > body + length - inner - 8) in.fail("a frame outside the list");
				if (in.tag(inner) == "icon") frames.push_back(decodeCur(in, inner + 8, iconLength));
				// Chunks are padded to even length: a 3-byte body advances by 8 + 3 + 1 = 12.
				inner += 8 + iconLength + (iconLength & 1);
				if (frames.size() > 1024) in.fail("too many frames");
			}
		}
		at = body + length + (length & 1);
	}
	if (frames.empty()) in.fail("an animation without frames");
	result.frames = std::move(frames);
	// An absent or excessive step count falls back to one step per frame.
	if (steps == 0 || steps > 4096) steps = std::uint32_t(result.frames.size());
	for (std::uint32_t step = 0; step < steps; ++step) {
		std::uint32_t frame = step < sequence.size() ? sequence[step] : step;
		// A frame number out of range wraps by step: with 3 frames, step 4 shows frame 1.
		if (frame >= result.frames.size()) frame = step % std::uint32_t(result.frames.size());
		std::uint32_t rate = step < rates.size() ? rates[step] : jiffies;
		result.stepFrames.push_back(int(frame));
		// The rate is in sixtieths of a second.
		result.stepMs.push_back(std::max(16, int(rate * 1000 / 60)));
	}
	return result;
}

} // namespace

// Does not fail on odd input: no frames gives the arrow, and a step out of range gives the first
// frame.
QCursor LoadedCursor::cursor(size_t step) const {
	if (frames.empty()) return QCursor(Qt::ArrowCursor);
	size_t frame = step < stepFrames.size() ? size_t(stepFrames[step]) : 0;
	if (frame >= frames.size()) frame = 0;
	const CursorFrame& shown = frames[frame];
	return QCursor(QPixmap::fromImage(shown.picture), shown.hotX, shown.hotY);
}

LoadedCursor readCursorBytes(const std::string& bytes, const std::string& name) {
	Reader in(bytes, name);
	// The length test comes first so that shorter input reaches decodeCur and is reported from
	// there.
	if (bytes.size() >= 12 && in.tag(0) == "RIFF") return decodeAni(in);
	LoadedCursor result;
	result.frames.push_back(decodeCur(in, 0, bytes.size()));
	result.stepFrames = {0};
	// A duration of 0 is never used for timing, since animateCursor starts only with two or more
	// steps.
	result.stepMs = {0};
	return result;
}

LoadedCursor readCursorFile(const std::string& path) {
	// Faults name the file actually read: a player's copy stands in for the shipped name.
	const std::string resolved = resolvePath(path);
	std::string bytes;
	try {
		bytes = loadFileBytes(resolved, kPictureFileLimit);
	} catch (const FileError& e) {
		// The reader's name shows what the resolved one cannot, a NUL byte written out.
		throw FileError("Cannot open the cursor: " + e.reason(), e.file().empty() ? resolved : e.file());
	}
	return readCursorBytes(bytes, resolved);
}

// Null or a cursor with fewer than two steps just stops the running animation. The caller sets the
// first picture as the override cursor: this only changes it from the second step on, and Qt
// ignores the change when no override is set.
void animateCursor(const LoadedCursor* cursor) {
	static QTimer* timer = nullptr;
	static LoadedCursor shown;
	static size_t step = 0;
	if (!timer) {
		timer = new QTimer(QCoreApplication::instance());
		// Single shot because steps differ in length; each timeout restarts the timer with the
		// next step's duration.
		timer->setSingleShot(true);
		QObject::connect(timer, &QTimer::timeout, [] {
			if (shown.stepFrames.size() < 2) return;
			step = (step + 1) % shown.stepFrames.size();
			QGuiApplication::changeOverrideCursor(shown.cursor(step));
			timer->start(shown.stepMs[step]);
		});
	}
	timer->stop();
	step = 0;
	if (!cursor || cursor->stepFrames.size() < 2) {
		shown = LoadedCursor{};
		return;
	}
	// Copied so that the timer does not depend on the caller's object staying alive.
	shown = *cursor;
	timer->start(shown.stepMs[0]);
}

} // namespace gui::detail
