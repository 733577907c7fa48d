#pragma once
// The layer's side of the test hook: how a modal window, message box or file dialog takes the
// next queued answer, and whether there is a screen to show anything on.

#include "platform/Test_hook.h"

#include <vector>

namespace gui::detail {

// True when an answer was queued or a standing answer is set; a queued one is then consumed, and
// the answer is written to answer. standing tells which of the two it was.
bool takeAnswer(const testhook::ModalRequest& request, testhook::ModalAnswer& answer,
                bool* standing = nullptr);

// The modal windows running their loops, kept by Form::showModal.
std::vector<Form*>& runningModalWindows();

// The offscreen platform (tests): nothing can be answered by a person.
bool screenless();

} // namespace gui::detail
