#pragma once
// The layer's side of the test hook: how a modal window, message box or file dialog takes the
// next queued answer, and whether there is a screen to show anything on.

#include "platform/Test_hook.h"

namespace gui::detail {

// True when an answer was queued; it is then consumed and written to answer.
bool takeAnswer(const testhook::ModalRequest& request, testhook::ModalAnswer& answer);

// The offscreen platform (tests): nothing can be answered by a person.
bool screenless();

} // namespace gui::detail
