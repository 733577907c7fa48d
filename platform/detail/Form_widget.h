#pragma once
// The Qt window behind a Form: it turns Qt's events into calls of the form's handlers and shows
// the form's surface.

#include "platform/Form.h"

#include <QWidget>

namespace gui::detail {

class FormWidget : public QWidget {
public:
	explicit FormWidget(Form& form);

	// The next paint only copies the surface, without running the form's paint handler.
	bool blitOnly = false;

protected:
	void paintEvent(QPaintEvent* event) override;
	void mousePressEvent(QMouseEvent* event) override;
	void mouseMoveEvent(QMouseEvent* event) override;
	void mouseReleaseEvent(QMouseEvent* event) override;
	void keyPressEvent(QKeyEvent* event) override;
	void closeEvent(QCloseEvent* event) override;

private:
	Form& form;
};

} // namespace gui::detail
