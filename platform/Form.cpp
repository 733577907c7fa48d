/*
 * Puts a self-painted window on top of Qt: the form draws into an in-memory surface, and the Qt
 * widget behind it copies that surface to the screen. Mouse, key and close events travel from the
 * widget through Form::Impl, which decides whether a placeholder, a control the form draws or the
 * form itself takes them, and calls the virtual handlers under runGuarded. Who took a press is
 * remembered until its release or until the window loses it. A modal run holds a nested event loop
 * in showModal; setting a result only queues a check, which asks the close query before the loop
 * may end.
 */
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Test_hook.h"
#include "platform/detail/Control_impl.h"
#include "platform/detail/Form_widget.h"
#include "platform/detail/Modal_answers.h"
#include "platform/detail/Qt_bridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace gui {

// --- Placeholders ---

Placeholder::Placeholder(const PlaceholderEntry& entry)
    : left(entry.left), top(entry.top), width(entry.width), height(entry.height), showHint(entry.hidden),
      visible(entry.visible), cursor(entry.cursor), hint(entry.hint ? entry.hint : ""), font(entry.font),
      shape(entry.shape), tag(entry.tag), ownName(entry.name ? entry.name : ""), ownKind(entry.kind),
      ownCaption(entry.caption ? entry.caption : "") {
	// Decided once, from the row's width alone: a label with width 0 has its row height replaced
	// as well, while a label with any other width keeps its size whatever the caption. Changing
	// the width field later does not alter this.
	sizesItself = ownKind == Kind::Label && entry.width == 0;
	if (entry.picture && *entry.picture) {
		picture = Bitmap::fromFile(entry.picture);
		// An image without a size of its own takes its picture's.
		if (ownKind == Kind::Image && width == 0 && height == 0) {
			width = picture.width();
			height = picture.height();
		}
	}
	if (sizesItself) fitToCaption();
}

void Placeholder::setCaption(const std::string& text) {
	ownCaption = text;
	if (sizesItself) fitToCaption();
}

// Assigning the public font field directly skips the refit, so a self-sizing label must have its
// font changed here to keep its width and height right.
void Placeholder::setFont(const Font& newFont) {
	font = newFont;
	if (sizesItself) fitToCaption();
}

// Left and top stay put, so a label grows to the right and downwards as its caption gets longer.
void Placeholder::fitToCaption() {
	width = textWidth(font, ownCaption);
	height = textHeight(font, ownCaption);
}

void Placeholder::draw(Canvas& canvas) const {
	switch (ownKind) {
	case Kind::Image:
		canvas.draw(left, top, picture);
		break;
	case Kind::Label: {
		// The form and all its placeholders draw on one canvas, so each kind puts back the brush,
		// font or pen it changes; otherwise the next item would inherit them.
		Brush saved = canvas.brush;
		Font savedFont = canvas.font;
		if (transparent) {
			canvas.brush.style = BrushStyle::Clear;
			canvas.brush.pattern = nullptr;
		} else {
			canvas.brush = Brush{colour};
			// Rectangles are given by their corners, not by a size: left 0, top 1, width 330 and
			// height 25 give 0, 1, 330, 26.
			canvas.fillRect({left, top, left + width, top + height});
		}
		canvas.font = font;
		// In both branches the text is written with a clear brush; an opaque label's background
		// comes from the fill above alone.
		canvas.brush.style = BrushStyle::Clear;
		canvas.textOut(left, top, ownCaption);
		canvas.brush = saved;
		canvas.font = savedFont;
		break;
	}
	case Kind::Shape: {
		Brush savedBrush = canvas.brush;
		Pen savedPen = canvas.pen;
		canvas.brush = shape.brush;
		canvas.pen = shape.pen;
		if (shape.kind == ShapeKind::Rectangle)
			canvas.rectangle(left, top, left + width, top + height);
		else if (shape.kind == ShapeKind::RoundRect)
			canvas.roundRect(left, top, left + width, top + height, 10, 10);
		else
			canvas.ellipse(left, top, left + width, top + height);
		canvas.brush = savedBrush;
		canvas.pen = savedPen;
		break;
	}
	case Kind::Button:
		break;
	}
}

// The name index points at objects owned through unique_ptr, so its pointers stay valid while the
// vector of items grows.
Placeholders::Placeholders(std::span<const PlaceholderEntry> table) {
	for (const PlaceholderEntry& entry : table) {
		auto item = std::make_unique<Placeholder>(entry);
		// The name is registered before the item is moved into the list, because item is null
		// after the move. A repeated name throws here, and the whole set fails to build.
		if (!byName.emplace(item->name(), item.get()).second)
			throw std::logic_error("placeholder named twice: " + item->name());
		items.push_back(std::move(item));
	}
}

Placeholder& Placeholders::operator[](const std::string& name) {
	auto found = byName.find(name);
	if (found == byName.end()) throw std::logic_error("no placeholder named " + name);
	return *found->second;
}

const Placeholder& Placeholders::operator[](const std::string& name) const {
	auto found = byName.find(name);
	if (found == byName.end()) throw std::logic_error("no placeholder named " + name);
	return *found->second;
}

// The pointers are borrowed and must not outlive this object.
std::vector<Placeholder*> Placeholders::all() {
	std::vector<Placeholder*> result;
	for (auto& item : items)
		result.push_back(item.get());
	return result;
}

void Placeholders::drawVisible(Canvas& canvas) const {
	for (const auto& item : items)
		if (item->visible && item->isShown()) item->draw(canvas);
}

// The first match in table order wins. A control at left 119 with width 85 is hit for x from 120
// to 203, as contains leaves out both edges. One without a click handler is passed over, so the
// press can reach what lies behind it.
Placeholder* Placeholders::visibleAt(int x, int y) {
	for (auto& item : items)
		if (item->visible && item->isShown() && item->onClick && item->contains(x, y)) return item.get();
	return nullptr;
}

struct Form::Impl {
	// Qt needs its application object before a widget is created, hence the order here. The form's
	// pointer to this Impl is not set until the constructor returns, so nothing called from here
	// may use form.impl().
	explicit Impl(Form& form, int width, int height) : form(form), surface(width, height, kNavy) {
		detail::ensureApplication();
		widget = std::make_unique<detail::FormWidget>(form);
		widget->resize(width, height);
	}

	// The form paints first and the attached controls go over it; the other way round, a form that
	// fills its background would cover them.
	void paintHandler() {
		runGuarded([this] { form.FormPaint(); });
		for (Placeholders* placeholders : visiblePlaceholders)
			placeholders->drawVisible(surface.canvas());
	}

	// Kind is 0 for a press, 1 for a move and 2 for a release. Presses are offered first to
	// attached placeholders, then to FormControlAt, and last to the form.
	void mouse(int kind, MouseButton button, int x, int y) {
		// Real controls take their own clicks; everything else goes to the form's handlers.
		if (kind == 0) {
			for (Placeholders* placeholders : visiblePlaceholders)
				if (Placeholder* control = placeholders->visibleAt(x, y)) {
					pressed = control;
					return;
				}
		}
		// While a placeholder holds the press, moves and the release stop here and the form sees
		// neither. Letting go outside the placeholder cancels the click.
		if (pressed) {
			if (kind == 2) {
				Placeholder* control = pressed;
				// Cleared before the click runs, because onClick may open another window or
				// process events, and those must not find an old press.
				pressed = nullptr;
				if (control->contains(x, y) && control->onClick)
					runGuarded([control] { control->onClick(); });
			}
			return;
		}
		if (kind == 0) {
			// Starts false so that if FormControlAt throws, the press counts as the form's.
			bool onControl = false;
			runGuarded([&] { onControl = form.FormControlAt(x, y); });
			pressTaker = onControl ? PressTaker::Control : PressTaker::Form;
			if (onControl) return;
		} else if (kind == 2) {
			// Reset first: the click may run a modal window of its own.
			const PressTaker taker = pressTaker;
			pressTaker = PressTaker::None;
			// A press taken by a drawn control clicks whatever control lies under the release
			// point, and does nothing if there is none. A release without a press clicks a control
			// if one is there, else goes to FormMouseUp. A press the form took skips this block
			// and always ends in FormMouseUp below.
			if (taker != PressTaker::Form) {
				runGuarded([&] {
					if (form.FormControlAt(x, y))
						form.FormControlClick(button, x, y);
					else if (taker == PressTaker::None)
						form.FormMouseUp(button, x, y);
				});
				return;
			}
		}
		// Moves come here even while a drawn control holds the press, so hover handling goes on;
		// only an attached placeholder's press stops them.
		runGuarded([&] {
			if (kind == 0)
				form.FormMouseDown(button, x, y);
			else if (kind == 1)
				form.FormMouseMove(x, y);
			else
				form.FormMouseUp(button, x, y);
		});
	}

	void mouseLeave() {
		runGuarded([&] { form.FormMouseLeave(); });
	}

	// The release of the press held now will never come here (the window left the screen, or a
	// modal window blocks it): forget who took the press, so that the window's next press and
	// release start afresh, and let the form end what its press began.
	void losePress() {
		// Read before the reset, since the handler runs with the state already clear. If it hides
		// the window, hideEvent calls this again and the form is not told twice.
		const bool formHeldIt = pressTaker == PressTaker::Form;
		pressed = nullptr;
		pressTaker = PressTaker::None;
		if (formHeldIt) runGuarded([&] { form.FormPressLost(); });
	}

	void key(char typed) {
		runGuarded([&] { form.FormKeyPress(typed); });
	}

	// Closing is allowed unless the handler says otherwise, which includes a handler that throws
	// before it sets the flag.
	bool closeQuery() {
		bool canClose = true;
		runGuarded([&] { form.FormCloseQuery(canClose); });
		return canClose;
	}

	// A modal window ends once the handler that set its result has returned.
	void checkModalEnd() {
		// This runs from a queued timer, so the loop may have ended or the result may have gone
		// back to 0 in the meantime. A refusal clears the result, and the window stays modal.
		if (!loop || form.result == 0) return;
		if (closeQuery())
			loop->quit();
		else
			form.result = 0;
	}

	Form& form;
	Bitmap surface;
	std::unique_ptr<detail::FormWidget> widget;
	// Borrowed, not owned: an attached set must stay at its address for as long as the window can
	// paint or take the mouse.
	std::vector<Placeholders*> visiblePlaceholders;
	Placeholder* pressed = nullptr;
	// Who took the last press: a release goes to the same side (None: a release without a press).
	enum class PressTaker { None, Form, Control } pressTaker = PressTaker::None;
	// Points at a local of showModal and is non-null only while that loop runs.
	QEventLoop* loop = nullptr;
	QRegion region;
	bool hasRegion = false;
};

// --- The Qt window behind a form ---

namespace detail {

FormWidget::FormWidget(Form& form) : form(form) {
	setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
	// Without tracking, Qt reports moves only while a button is held, and hover handling would get
	// nothing.
	setMouseTracking(true);
	setFocusPolicy(Qt::StrongFocus);
	// Tells Qt not to erase the background first, as paintEvent covers the window with the
	// surface.
	setAttribute(Qt::WA_OpaquePaintEvent);
}

// A paint that Qt asks for runs the form's paint handler first; one asked for by flushCanvas or
// snapshot only copies the surface. The flag serves one paint and is then cleared.
void FormWidget::paintEvent(QPaintEvent*) {
	if (!blitOnly) form.impl().paintHandler();
	blitOnly = false;
	QPainter painter(this);
	painter.drawImage(0, 0, imageOf(form.surface()));
}

// Any further button, such as a side button, counts as the left one.
static MouseButton ourButton(Qt::MouseButton button) {
	if (button == Qt::RightButton) return MouseButton::Right;
	if (button == Qt::MiddleButton) return MouseButton::Middle;
	return MouseButton::Left;
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
	QPoint at = event->position().toPoint();
	form.impl().mouse(0, ourButton(event->button()), at.x(), at.y());
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
	QPoint at = event->position().toPoint();
	// The button is only a filler here: FormMouseMove is not given one.
	form.impl().mouse(1, MouseButton::Left, at.x(), at.y());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
	QPoint at = event->position().toPoint();
	form.impl().mouse(2, ourButton(event->button()), at.x(), at.y());
}

void FormWidget::leaveEvent(QEvent*) {
	form.impl().mouseLeave();
}

void FormWidget::hideEvent(QHideEvent*) {
	// Every way off the screen comes here: hide, close, the end of a modal loop, the window
	// manager. Destruction does not (the form's own part is gone by then): a form that may hold a
	// press when it is destroyed ends what the press began in its own destructor.
	form.impl().losePress();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
	if (event->key() == Qt::Key_F1) {
		requestHelp(form.currentHelpContext());
		return;
	}
	// Only the first byte is passed on. Keys that produce no text, such as the arrows, never reach
	// FormKeyPress, nor does F1, which is handled above.
	std::string typed = fromQString(event->text());
	if (!typed.empty()) form.impl().key(typed[0]);
}

void FormWidget::closeEvent(QCloseEvent* event) {
	// The window manager's close button: the form decides, as its close query says.
	event->ignore();
	form.close();
}

QWidget* widgetOf(const Form& form) {
	return form.impl().widget.get();
}

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, int x, int y) {
	// Delivered to the innermost widget under the point, as the windowing system would.
	QPoint point(x, y);
	QWidget* target = widget->childAt(point);
	if (target)
		point = target->mapFrom(widget, point);
	else
		target = widget;
	QPointF local(point);
	QPointF global = target->mapToGlobal(local);
	// Follows Qt's convention that the held buttons include one just pressed but not one just
	// released. A simulated move therefore reports none held, even between a down and an up.
	Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
	QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
	QCoreApplication::sendEvent(target, &event);
}

void sendKey(QWidget* widget, char key) {
	std::string text(1, key);
	// 'c' becomes Key_A + 2, which is Key_C. Characters outside these ranges, capitals among them,
	// get Key_unknown but still carry their text, which is what FormKeyPress receives.
	int code = key == ' ' ? Qt::Key_Space : key == 27 ? Qt::Key_Escape : key == '\r' ? Qt::Key_Return : 0;
	if (code == 0 && key >= 'a' && key <= 'z') code = Qt::Key_A + (key - 'a');
	if (code == 0 && key >= '0' && key <= '9') code = Qt::Key_0 + (key - '0');
	QKeyEvent press(QEvent::KeyPress, code ? code : Qt::Key_unknown, Qt::NoModifier, toQString(text));
	QCoreApplication::sendEvent(widget, &press);
	// A key is pressed and let go: buttons and check boxes act on the release of space.
	QKeyEvent release(QEvent::KeyRelease, code ? code : Qt::Key_unknown, Qt::NoModifier, toQString(text));
	QCoreApplication::sendEvent(widget, &release);
}

} // namespace detail

// --- Form ---

Form::Form(int clientWidth, int clientHeight, Form* owner)
    : d(std::make_unique<Impl>(*this, clientWidth, clientHeight)), ownerForm(owner) {}

Form::~Form() {
	if (d->loop) d->loop->quit();
	d->widget.reset();
}

// With a title bar, Qt gives the position of the outer frame here, while width and height still
// measure the client area.
int Form::left() const {
	return d->widget->x();
}
int Form::top() const {
	return d->widget->y();
}
int Form::width() const {
	return d->widget->width();
}
int Form::height() const {
	return d->widget->height();
}

void Form::setPosition(int left, int top) {
	d->widget->move(left, top);
}

// The two sizes must change together, because paintEvent copies the surface unscaled from the top
// left corner.
void Form::setClientSize(int width, int height) {
	d->widget->resize(width, height);
	d->surface.setSize(width, height);
}

void Form::setCaption(const std::string& text) {
	title = text;
	d->widget->setWindowTitle(detail::toQString(text));
}

// Shows the window, then gets a result from the show handler, a queued test answer or a nested
// event loop, and hides the window before returning it. Results found before the loop starts pass
// the close query here; those set during the loop pass it in checkModalEnd.
int Form::showModal() {
	result = 0;
	// Raised before show, so that a close() called from FormShow takes the modal path and leaves
	// result 2 for the check below.
	++modalDepth;
	// The windows under this one no longer have the mouse, whatever they last saw of it.
	// A press one of them holds will have its release blocked.
	for (QWidget* widget : QApplication::topLevelWidgets())
		if (auto* window = dynamic_cast<detail::FormWidget*>(widget);
		    window && window != d->widget.get() && window->isVisible()) {
			window->shownForm().impl().losePress();
			window->shownForm().impl().mouseLeave();
		}
	// Qt ignores a change of modality on a visible window, so it is set before showing and taken
	// back after hiding.
	d->widget->setWindowModality(Qt::ApplicationModal);
	show();
	testhook::ModalRequest request;
	request.kind = testhook::ModalKind::Window;
	request.form = this;
	testhook::ModalAnswer answer;
	bool standing = false;
	bool answered = detail::takeAnswer(request, answer, &standing);
	if (answered && answer.result != 0) result = answer.result;
	// If the form refuses, the result returns to 0 and the window goes on to wait in the loop like
	// any other.
	if (result != 0 && !d->closeQuery()) result = 0;
	if (result == 0) {
		// With no screen and no answer, nothing could end the loop, so the call returns at once
		// without asking the close query.
		if (!answered && detail::screenless()) {
			std::fprintf(stderr, "A modal window was shown with no answer queued; it returns 2.\n");
			result = kResultCancel;
		} else {
			QEventLoop loop;
			d->loop = &loop;
			QTimer safety;
			// Reached when a one-time answer gave no result or the form refused it. The timeout
			// ends the loop directly, without the close query.
			if (answered && !standing) {
				// A test that waits for a handler to close the window must not hang the run.
				safety.setSingleShot(true);
				QObject::connect(&safety, &QTimer::timeout, &loop, [this, &loop] {
					std::fprintf(stderr,
					             "A modal window in a test did not close within 20 s; it returns 2.\n");
					result = kResultCancel;
					loop.quit();
				});
				safety.start(20000);
			}
			std::vector<Form*>& running = detail::runningModalWindows();
			running.push_back(this);
			loop.exec();
			std::erase(running, this);
			d->loop = nullptr;
		}
	}
	// Copied first, because the hide and close handlers below may change the result, for instance
	// by showing this window again.
	int ended = result;
	--modalDepth;
	d->widget->hide();
	d->widget->setWindowModality(Qt::NonModal);
	runGuarded([this] { FormClose(); });
	return ended;
}

// FormShow runs while the window is still off the screen, so it can prepare what the first paint
// will show.
void Form::show() {
	runGuarded([this] { FormShow(); });
	d->widget->show();
	repaint();
}

void Form::reveal() {
	d->widget->show();
	repaint();
}

void Form::hide() {
	d->widget->hide();
}

// For a modal window this only sets the result: the query comes later from checkModalEnd or
// showModal, and FormClose runs once showModal has hidden the window.
void Form::close() {
	if (modalDepth > 0) {
		setModalResult(kResultCancel);
		return;
	}
	if (!d->closeQuery()) return;
	d->widget->hide();
	runGuarded([this] { FormClose(); });
}

bool Form::isVisible() const {
	return d->widget->isVisible();
}

// The zero timer lets the calling handler finish before the loop is asked to end. Setting 1 and
// then 0 within one handler keeps the window open, because the check finds 0. With no loop
// running, the value simply waits in result.
void Form::setModalResult(int value) {
	result = value;
	if (value != 0 && d->loop) QTimer::singleShot(0, d->widget.get(), [this] { d->checkModalEnd(); });
}

static QPolygon toQPolygon(const std::vector<Point>& points) {
	QPolygon polygon;
	for (const Point& p : points)
		polygon << QPoint(p.x, p.y);
	return polygon;
}

void Form::setRegion(const std::vector<Point>& polygon) {
	d->region = QRegion(toQPolygon(polygon), Qt::OddEvenFill);
	d->hasRegion = true;
	d->widget->setMask(d->region);
}

void Form::setRegion(const std::vector<Point>& outer, const std::vector<Point>& hole) {
	d->region =
	    QRegion(toQPolygon(outer), Qt::OddEvenFill).subtracted(QRegion(toQPolygon(hole), Qt::OddEvenFill));
	d->hasRegion = true;
	d->widget->setMask(d->region);
}

// The bounds are tested first, as a region may reach past the window. With no region set, the
// whole rectangle counts as inside.
bool Form::regionContains(int x, int y) const {
	if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
	return !d->hasRegion || d->region.contains(QPoint(x, y));
}

// Qt hides a window when its flags change, so a visible one is shown again, directly on the widget
// so that FormShow does not run a second time.
void Form::setStayOnTop(bool onTop) {
	bool wasVisible = d->widget->isVisible();
	d->widget->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
	if (wasVisible) d->widget->show();
}

int Form::currentHelpContext() const {
	// Walks outwards from the focused widget and stops short of the window itself. A widget
	// without the property yields 0, which means to keep looking.
	for (QWidget* widget = d->widget->focusWidget(); widget && widget != d->widget.get();
	     widget = widget->parentWidget())
		if (int context = widget->property(kHelpContextProperty).toInt()) return context;
	return helpContext;
}

void Form::setTitleBar(bool closeButton) {
	bool wasVisible = d->widget->isVisible();
	// This replaces the whole set of flags, stay-on-top included, so setStayOnTop has to be called
	// after it to have a lasting effect.
	d->widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
	                          (closeButton ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
	if (wasVisible) d->widget->show();
}

void Form::maximise() {
	d->widget->setWindowState(d->widget->windowState() | Qt::WindowMaximized);
}

bool Form::isMaximised() const {
	return (d->widget->windowState() & Qt::WindowMaximized) != 0;
}

void Form::bringToFront() {
	d->widget->raise();
	d->widget->activateWindow();
}

void Form::setFocus() {
	d->widget->activateWindow();
	d->widget->setFocus();
}

Canvas& Form::canvas() {
	return d->surface.canvas();
}
const Bitmap& Form::surface() const {
	return d->surface;
}

// The handler has already painted the surface, so the flush only copies it; an ordinary widget
// repaint would run FormPaint a second time.
void Form::repaint() {
	d->paintHandler();
	flushCanvas();
}

void Form::flushCanvas() {
	d->widget->blitOnly = true;
	d->widget->repaint();
}

Bitmap Form::snapshot() const {
	d->widget->blitOnly = true;
	// The grab includes child widgets. On a scaled display it is measured in device pixels, so the
	// picture takes its size from the image rather than from the form.
	QImage composed = d->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
	d->widget->blitOnly = false;
	Bitmap picture(composed.width(), composed.height());
	detail::imageOf(picture) = composed;
	return picture;
}

// Sets are drawn and hit-tested in the order they were attached.
void Form::attachVisiblePlaceholders(Placeholders& placeholders) {
	d->visiblePlaceholders.push_back(&placeholders);
}

static Qt::MouseButton qtButton(MouseButton button) {
	if (button == MouseButton::Right) return Qt::RightButton;
	if (button == MouseButton::Middle) return Qt::MiddleButton;
	return Qt::LeftButton;
}

void Form::sendMouseDown(MouseButton button, int x, int y) {
	detail::sendMouse(d->widget.get(), QEvent::MouseButtonPress, qtButton(button), x, y);
}

void Form::sendMouseMove(int x, int y) {
	detail::sendMouse(d->widget.get(), QEvent::MouseMove, Qt::NoButton, x, y);
}

void Form::sendMouseUp(MouseButton button, int x, int y) {
	detail::sendMouse(d->widget.get(), QEvent::MouseButtonRelease, qtButton(button), x, y);
}

void Form::sendKey(char key) {
	detail::sendKey(d->widget.get(), key);
}

} // namespace gui

namespace gui::testhook {

// Windows not backed by a FormWidget, such as Qt's own dialogs, are left out. The pointers are
// borrowed from live forms.
std::vector<Form*> shownWindows() {
	std::vector<Form*> forms;
	for (QWidget* widget : QApplication::topLevelWidgets())
		if (auto* window = dynamic_cast<detail::FormWidget*>(widget); window && window->isVisible())
			forms.push_back(&window->shownForm());
	return forms;
}

} // namespace gui::testhook
