// The application object. It sees every event first, and so gives the windows what Qt lacks.
#pragma once

#include <QApplication>
#include <QKeyEvent>

namespace ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Handles events until no window is left on the screen.
    int run();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool intercept(QWidget* widget, QEvent* event);
    bool interceptKey(QWidget* widget, QKeyEvent* event);
    bool interceptPress(QWidget* widget);
    void tidyUp();

    int m_depth = 0; // events being handled, one inside the other
    const QKeyEvent* m_offeredKey = nullptr;
    bool m_clickCancelled = false;
};

// Shows the hourglass while it lives. A long job begins with one, so the windows are painted first, outside a
// transaction: a question just answered is gone from the screen, and the job's window is drawn as the job begins.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

// Lets windows paint during a long job, and runs the timers that are due, such as the clock's. Keys and clicks wait
// until the job is over, and the window system's close is refused meanwhile, so that nothing starts a second job or
// closes a window under the one running.
void repaintNow();

// How often a long job lets the windows paint. Tests put theirs in place with sys::Override.
struct PaintPace {
    qint64 everyMs = 40; // the bar moves smoothly, and painting costs the job little
};

// The same as repaintNow(), once a PaintPace has passed since the last time; a long job calls it as often as it likes.
// Inside a transaction it does nothing: a job that must hold one paints only by repaintNow().
void keepPainted();

} // namespace ui
