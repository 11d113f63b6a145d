// A Qt input plug-in: the eyes and hands of a test inside a program that knows nothing of it. It calls the local socket
// $ROBOT_SOCKET and takes one JSON line at a time, a key or a mouse button. Whenever the program has come to rest, in
// its main loop or in a modal one, it answers with what is on the screen. tests/day/program.h is the other end.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

namespace {

QWidget* frontWindow() {
    for (QWidget* window : {qApp->activePopupWidget(), qApp->activeModalWidget(), qApp->activeWindow()}) {
        if (window && window->isVisible())
            return window;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::ranges::find_if(windows, &QWidget::isVisible);
    return shown == windows.end() ? nullptr : *shown;
}

const QMdiSubWindow* frontChild(const QWidget& window) {
    const auto* area = window.findChild<QMdiArea*>();
    const QMdiSubWindow* child = area ? area->currentSubWindow() : nullptr;
    return child && child->isVisible() ? child : nullptr;
}

bool isInView(const QWidget* widget, const QWidget& window) {
    if (!widget->isVisible() || widget->window() != &window)
        return false;
    while (widget && !qobject_cast<const QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return !widget || widget == frontChild(window);
}

QString nameOf(const QWidget& window) {
    if (const QMdiSubWindow* child = frontChild(window))
        return child->widget()->objectName();
    return window.objectName().isEmpty() ? window.metaObject()->className() : window.objectName();
}

QString textOf(const QWidget& widget) {
    const QString text = widget.property(qobject_cast<const QComboBox*>(&widget) ? "currentText" : "text").toString();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString rowText(const QAbstractItemModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells.join('|');
}

// Everything that can be read or clicked: controls, menu entries, tabs and the rows of grids.
QJsonArray thingsIn(const QWidget& window) {
    QJsonArray things;
    for (const QWidget* widget : QList{&window} + window.findChildren<const QWidget*>()) {
        if (!isInView(widget, window))
            continue;
        const auto add = [&](const QString& name, const QString& text, QPoint spot, const QWidget* within = nullptr) {
            const QPoint position = (within ? within : widget)->mapTo(&window, spot);
            things << QJsonObject{{"name", name}, {"text", text}, {"x", position.x()}, {"y", position.y()}};
        };
        const QRect area = widget->rect();
        if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                add(table->parent()->objectName(), rowText(*table->model(), row),
                    table->visualRect(table->model()->index(row, 0)).center(), table->viewport());
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (QAction* entry : bar->actions())
                add(entry->objectName(), entry->text(), bar->actionGeometry(entry).center());
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            for (QAction* entry : menu->actions()) {
                if (entry->isVisible())
                    add(entry->objectName(), entry->text(), menu->actionGeometry(entry).center());
            }
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add({}, tabs->tabText(tab), tabs->tabRect(tab).center());
        } else if (const auto* tool = qobject_cast<const QToolButton*>(widget); tool && tool->menu()) {
            add({}, tool->text(), area.center());
            add({}, tool->text() + " ▼", {area.right() - 3, area.center().y()});
        } else if (qobject_cast<const QAbstractButton*>(widget)) { // a tick box takes clicks only near its mark
            add(widget->objectName(), textOf(*widget), {8, area.center().y()});
        } else if (widget->property("text").isValid() || qobject_cast<const QComboBox*>(widget)) {
            add(widget->objectName(), textOf(*widget), area.center());
        }
    }
    return things;
}

void commitText(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    if (QWidget* receiver = QApplication::focusWidget())
        QCoreApplication::sendEvent(receiver, &event);
}

// The events enter where the window system's do, so modality and shortcuts apply. One that opens a modal window returns
// only when that has closed.
void perform(const QJsonObject& order) {
    static QPointer<QWindow> pressed; // gets the release too, though a menu may have opened meanwhile
    const QWidget* front = frontWindow();
    if (!front)
        return;
    QWindow* window = front->windowHandle();
    const QPoint spot(order["x"].toInt(), order["y"].toInt());
    const QString action = order["do"].toString();
    if (const auto key = QKeyCombination::fromCombined(order["key"].toInt()); action == "key")
        QTest::keyClick(window, key.key(), key.keyboardModifiers());
    else if (const QString text = order["text"].toString(); action == "type")
        text[0].unicode() < 128 ? QTest::keyClick(window, text[0].toLatin1()) : commitText(text);
    else if (action == "press")
        QTest::mousePress(pressed = window, Qt::LeftButton, {}, spot);
    else if (action == "release" && pressed)
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, spot);
}

class Robot : public QObject {
public:
    Robot() {
        QTimer::singleShot(0, this, [this] { call(); });
    }

private:
    // An event may post another, so the program is at rest only when its loop has run dry a few times in a row.
    static constexpr int roundsToRest = 4;

    void call() {
        // No program outlives its test.
        connect(&m_socket, &QLocalSocket::errorOccurred, this, [] { std::_Exit(EXIT_FAILURE); });
        m_socket.connectToServer(qEnvironmentVariable("ROBOT_SOCKET"));
        m_socket.waitForConnected();
        send({{"program", QFileInfo(QCoreApplication::applicationFilePath()).fileName()}});
        // Queued, or the socket would stay silent for as long as a modal window is open.
        connect(&m_socket, &QLocalSocket::readyRead, this, &Robot::takeOrder, Qt::QueuedConnection);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &Robot::rest);
    }

    void takeOrder() {
        if (!m_socket.canReadLine())
            return;
        m_roundsLeft = roundsToRest;
        perform(QJsonDocument::fromJson(m_socket.readLine()).object());
    }

    void rest() {
        if (m_roundsLeft == 0)
            return;
        QAbstractEventDispatcher::instance()->wakeUp();
        QWidget* front = frontWindow();
        // There is no window manager to pass the keyboard on when a window closes.
        if (front && !front->isActiveWindow() && !QApplication::activePopupWidget()) {
            front->activateWindow();
            m_roundsLeft = roundsToRest;
        } else if (--m_roundsLeft == 0) {
            send(front ? QJsonObject{{"window", nameOf(*front)}, {"things", thingsIn(*front)}} : QJsonObject());
        }
    }

    void send(const QJsonObject& message) {
        m_socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
        while (m_socket.bytesToWrite() > 0 && m_socket.waitForBytesWritten()) {
        }
    }

    QLocalSocket m_socket;
    int m_roundsLeft = 0;
};

} // namespace

class RobotPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "robot.json")

public:
    QObject* create(const QString&, const QString&) override { return new Robot; }
};

#include "robot.moc"
