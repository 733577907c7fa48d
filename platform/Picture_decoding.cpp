#include "platform/Graphics.h"

#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "platform/detail/Qt_bridge.h"

#include <QBuffer>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace gui {

using detail::blankImage;

namespace {

// Whether a picture of that size may be decoded: a picture's header can claim any size.
bool isPictureSizeAllowed(std::int64_t width, std::int64_t height) {
	return width > 0 && height > 0 && width <= 30000 && height <= 30000 && width * height <= kMaxPicturePixels;
}

// What a JPEG may ask of the decoder before its pixels are seen: a progressive file is read whole
// into buffers of the whole picture before the first row comes out, and every scan passes over all
// of them, so a file of a few hundred bytes can claim minutes and gigabytes. Encoders write ten or
// so scans; the largest picture allowed needs some 100 MiB of buffers.
constexpr int kMaxJpegScans = 100;
constexpr long kJpegMemoryLimit = 256L << 20;

struct JpegErrorManager {
	jpeg_error_mgr base;
	jpeg_progress_mgr progress;
	std::jmp_buf jump;
	char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
	auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
	(*info->err->format_message)(info, manager->message);
	std::longjmp(manager->jump, 1);
}

// Called before each marker or row of input is taken in: the scan count is known as each scan starts.
void jpegProgress(j_common_ptr info) {
	const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
	if (decompress->input_scan_number <= kMaxJpegScans) return;
	auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
	std::snprintf(manager->message, sizeof manager->message, "more than %d scans", kMaxJpegScans);
	std::longjmp(manager->jump, 1);
}

// Decodes into a caller-made image so that no C++ object lives across the long jump. Returns an
// empty string on success, else libjpeg's reason or ours. The claimed size is judged from the
// header, before a single scan is decoded.
std::string decodeJpeg(const std::string& bytes, QImage& out) {
	jpeg_decompress_struct info{};
	JpegErrorManager errors{};
	info.err = jpeg_std_error(&errors.base);
	errors.base.error_exit = jpegErrorExit;
	errors.progress.progress_monitor = jpegProgress;
	if (setjmp(errors.jump)) {
		jpeg_destroy_decompress(&info);
		return errors.message;
	}
	jpeg_create_decompress(&info);
	info.mem->max_memory_to_use = kJpegMemoryLimit;
	info.progress = &errors.progress;
	jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
	jpeg_read_header(&info, TRUE);
	info.out_color_space = JCS_RGB;
	jpeg_calc_output_dimensions(&info);
	if (!isPictureSizeAllowed(info.output_width, info.output_height)) {
		const std::string why = "it claims " + std::to_string(info.output_width) + " by " +
		                        std::to_string(info.output_height) + " pixels";
		jpeg_destroy_decompress(&info);
		return why;
	}
	if (info.output_components != 3) {
		jpeg_destroy_decompress(&info);
		return "unsupported colours";
	}
	jpeg_start_decompress(&info);
	out = blankImage(int(info.output_width), int(info.output_height), kWhite);
	// The row lives in libjpeg's own pool, which jpeg_destroy_decompress frees also after a long
	// jump out of a damaged scan.
	JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
	                                             info.output_width * 3, 1);
	while (info.output_scanline < info.output_height) {
		const unsigned char* row = rows[0];
		int y = int(info.output_scanline);
		jpeg_read_scanlines(&info, rows, 1);
		auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
		for (unsigned x = 0; x < info.output_width; ++x)
			line[x] = qRgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return "";
}

} // namespace

Bitmap Bitmap::fromFile(const std::string& path) {
	// Faults name the file actually read: a player's copy stands in for the shipped name.
	const std::string resolved = resolvePath(path);
	std::string bytes;
	try {
		bytes = loadFileBytes(resolved, kPictureFileLimit);
	} catch (const FileError& e) {
		// The reader's name shows what the resolved one cannot, a NUL byte written out.
		throw FileError("Cannot open the picture: " + e.reason(), e.file().empty() ? resolved : e.file());
	}
	return fromBytes(bytes, resolved);
}

Bitmap Bitmap::fromBytes(const std::string& bytes, const std::string& path) {
	Bitmap result;
	if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
		QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
		QBuffer buffer(&data);
		QImageReader reader(&buffer, "BMP");
		// The size is the header's claim, asked before a single pixel is decoded.
		const QSize size = reader.size();
		if (!isPictureSizeAllowed(size.width(), size.height()))
			throw FileError("Cannot read the bitmap picture: it claims " + std::to_string(size.width()) + " by " +
			                    std::to_string(size.height()) + " pixels",
			                path);
		QImage image;
		if (!reader.read(&image)) throw FileError("Cannot read the bitmap picture", path);
		result.d->image = image.convertToFormat(QImage::Format_RGB32);
	} else if (bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 &&
	           uchar(bytes[2]) == 0xFF) {
		std::string why = decodeJpeg(bytes, result.d->image);
		if (!why.empty()) throw FileError("Cannot read the JPEG picture (" + why + ")", path);
	} else {
		throw FileError("Not a picture", path);
	}
	result.d->image.setDotsPerMeterX(3780);
	result.d->image.setDotsPerMeterY(3780);
	return result;
}

std::string Bitmap::fileBytes(const std::string& name) const {
	const bool png = name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0;
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	if (png)
		d->image.save(&buffer, "PNG");
	else
		d->image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
	return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool Bitmap::saveToFile(const std::string& path) const {
	const std::string bytes = fileBytes(path);
	SafeTextWriter writer(path);
	return !bytes.empty() && writer.writeBytes(bytes.data(), bytes.size()) && writer.commit();
}

} // namespace gui
