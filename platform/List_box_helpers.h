#pragma once
// Two helpers the windows share for their list boxes.

#include <string>
#include <vector>

namespace gui {

class ListBox;

// Empties the box and adds the lines, each cut back at a blank so that it is narrower than the
// box's width less 32 pixels per indent level (measured in the box's font); the cut-off rest
// follows as one more item that starts with four blanks and is not cut again. A line without a
// blank in its fitting part is cut hard where it fits, and at least one character always stays,
// so that every line ends up in the box whatever its width.
void fillWrappedListBox(ListBox& box, const std::vector<std::string>& lines, int indent);

// True as soon as one line of the box is selected.
bool isAnyItemSelected(const ListBox& box);

} // namespace gui
