#include "platform/List_box_helpers.h"

#include "platform/Controls.h"

namespace gui {

namespace {

// The longest start of the line narrower than the width, at least one character.
size_t fittingLength(const Font& font, const std::string& line, int width) {
	size_t length = line.size();
	while (length > 1 && textWidth(font, line.substr(0, length)) >= width)
		--length;
	return length;
}

} // namespace

void fillWrappedListBox(ListBox& box, const std::vector<std::string>& lines, int indent) {
	box.clear();
	const int width = box.width() - 32 * indent;
	for (const std::string& line : lines) {
		size_t fits = fittingLength(box.font(), line, width);
		size_t cut = fits;
		if (fits < line.size()) {
			// Back to the last blank of the fitting part, which stays on the line.
			size_t blank = line.rfind(' ', fits - 1);
			if (blank != std::string::npos) cut = blank + 1;
		}
		box.addItem(line.substr(0, cut));
		if (cut < line.size()) box.addItem("    " + line.substr(cut));
	}
}

bool isAnyItemSelected(const ListBox& box) {
	for (int i = 0; i < box.count(); ++i)
		if (box.selected(i)) return true;
	return false;
}

} // namespace gui
