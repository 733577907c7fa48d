#pragma once
// The Qt widget behind a control, for the layer's own .cpp files only.

#include "platform/Controls.h"

#include <QPointer>
#include <QWidget>

namespace gui {

// The widget property that holds a control's help context.
constexpr const char* kHelpContextProperty = "zelkHelpContext";

struct Control::Impl {
	explicit Impl(QWidget* widget) : widget(widget) {}
	// A control dies before or after its parent's widget; whichever goes first takes the widget.
	~Impl() { delete widget.data(); }

	QPointer<QWidget> widget;
	// Widgets whose background is the control's colour (panels, labels, boxes on a coloured form).
	bool fillsBackground = false;
};

} // namespace gui
