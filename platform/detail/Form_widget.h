#pragma once
// The Qt window behind a Form: it turns Qt's events into calls of the form's handlers and shows
// the form's surface.

#include "platform/Form.h"

#include <QEvent>
#include <QWidget>

namespace gui::detail {

class FormWidget : public QWidget {
public:
	explicit FormWidget(Form& form);
	Form& shownForm() const { return form; }

	// The next paint only copies the surface, without running the form's paint handler.
	bool blitOnly = false;

protected:
	void paintEvent(QPaintEvent* event) override;
	void mousePressEvent(QMouseEvent* event) override;
	void mouseMoveEvent(QMouseEvent* event) override;
	void mouseReleaseEvent(QMouseEvent* event) override;
	void leaveEvent(QEvent* event) override;
	void hideEvent(QHideEvent* event) override;
	void keyPressEvent(QKeyEvent* event) override;
	void closeEvent(QCloseEvent* event) override;

private:
	Form& form;
};

} // namespace gui::detail

namespace gui::detail {

// The Qt window of a form, the parent of the form's real controls.
QWidget* widgetOf(const Form& form);

} // namespace gui::detail

namespace gui::detail {

// Input as the windowing system delivers it: a mouse event at a point of the widget goes to the
// innermost child under it; a typed character goes to the widget itself.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, int x, int y);
void sendKey(QWidget* widget, char key);

} // namespace gui::detail
