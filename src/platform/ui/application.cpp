#include "platform/ui/application.h"

#include "platform/db/between_statements.h"
#include "platform/db/db.h"
#include "platform/system/error.h"
#include "platform/system/memory.h"
#include "platform/system/program.h"
#include "platform/system/seam.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"
#include "platform/ui/window.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QScopedValueRollback>
#include <QTranslator>

namespace ui {

namespace {

bool s_jobPaints = false; // the windows paint in the middle of a long job

// A timer's work would be written with the job's, and the tills wait for the job's transaction meanwhile.
bool mayPaintMidJob() {
    return !db::inTransaction();
}

// The control that a click on the widget gives the focus to or presses, if any.
QWidget* clickTarget(QWidget* widget, const Window* window) {
    for (; widget != window; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus || qobject_cast<QAbstractButton*>(widget)))
            return widget;
    }
    return nullptr;
}

bool mayGoTo(QWidget* widget) {
    const Window* window = Window::of(widget);
    const QWidget* target = window ? clickTarget(widget, window) : nullptr;
    return !target || mayLeaveFocus(window, target);
}

// The button of a child window that has this access key. It goes before a menu of the main window with the same one.
QAbstractButton* childButtonFor(const QWidget* focused, const QKeyEvent& key) {
    const Window* window = Window::of(focused);
    if (!window || window->isWindow() || key.modifiers() != Qt::AltModifier)
        return nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->shortcut() == QKeySequence(key.keyCombination()))
            return button;
    }
    return nullptr;
}

// X11 gives these keys a character, which a field would type and a combo box would look for in its list.
bool isCommandWithText(const QKeyEvent& key) {
    return !key.text().isEmpty() &&
           (key.modifiers().testFlag(Qt::AltModifier) || keyOf(key) == (Qt::CTRL | Qt::Key_Tab));
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    sys::keepHeapsSmall();
    setApplicationName(g_sAppName);
    setQuitOnLastWindowClosed(false); // between the login and the main window there is none
    applyTheme();
    setWindowIcon(picture("program"));
    db::setBetweenStatements(keepPainted);

    // Korean for Qt's own dialogs and menus.
    auto* translator = new QTranslator(this);
    if (translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);

    connect(this, &QApplication::focusChanged, this, [](QWidget*, QWidget* focused) {
        if (Window* window = Window::of(focused))
            window->noteActive();
    });
}

int Application::run() {
    connect(eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this, &Application::tidyUp);
    return exec();
}

void Application::tidyUp() {
    if (m_depth > 0) // a modal loop: the handler that started it is still running
        return;
    destroyClosedWindows();
    if (std::ranges::none_of(topLevelWidgets(), &QWidget::isVisible))
        exit(0);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (receiver->thread() != thread())
        return QApplication::notify(receiver, event);

    const QScopedValueRollback depth(m_depth, m_depth + 1);
    // A control may pass the key on to one of its parts; the window is offered it only once.
    const QScopedValueRollback offeredKey(m_offeredKey);
    const char* className = receiver->metaObject()->className();
    // The title bar's close would take a window, or the program, away under the job.
    if (s_jobPaints && event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    try {
        if (receiver->isWidgetType() && intercept(static_cast<QWidget*>(receiver), event)) {
            event->accept();
            return true;
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(error, QString("event of Class Module ") + className);
        return true;
    }
}

bool Application::intercept(QWidget* widget, QEvent* event) {
    trackComposition(widget, *event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return interceptKey(widget, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return interceptPress(widget);
    case QEvent::MouseButtonRelease:
        return std::exchange(m_clickCancelled, false);
    case QEvent::ShortcutOverride:
        return childButtonFor(widget, *static_cast<QKeyEvent*>(event)) != nullptr;
    case QEvent::Shortcut:
        return !mayGoTo(widget);
    default:
        return false;
    }
}

bool Application::interceptKey(QWidget* widget, QKeyEvent* event) {
    if (event == m_offeredKey)
        return false;
    if (isCommandWithText(*event)) {
        QKeyEvent withoutText(event->type(), event->key(), event->modifiers(), {}, event->isAutoRepeat());
        notify(widget, &withoutText);
        return true;
    }
    m_offeredKey = event;

    if (QAbstractButton* button = childButtonFor(widget, *event)) {
        if (mayGoTo(button))
            button->animateClick();
        return true;
    }
    if (isEnter(*event))
        commitComposition();
    Window* window = Window::of(widget);
    return window && window->offerKey(*event);
}

bool Application::interceptPress(QWidget* widget) {
    m_clickCancelled = false;
    const bool cancelled = !mayGoTo(widget); // a message shown meanwhile has clicks of its own
    m_clickCancelled = cancelled;
    return cancelled;
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (mayPaintMidJob())
        repaintNow();
}

void repaintNow() {
    const QScopedValueRollback painting(s_jobPaints, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void keepPainted() {
    static PaintPace usual;
    static QElapsedTimer sincePaint;
    if (!mayPaintMidJob())
        return;
    if (sincePaint.isValid() && sincePaint.elapsed() < sys::Override<PaintPace>::valueOr(usual).everyMs)
        return;
    repaintNow();
    sincePaint.start();
}

} // namespace ui
