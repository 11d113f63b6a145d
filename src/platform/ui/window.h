// The base of every window: its life cycle, its keys and the making of its controls.
#pragma once

#include "platform/ui/form.h"

#include <QKeyCombination>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace ui {

// A window class has one instance at a time, made by ui::window<T>() on first use:
//
//     auto& editor = ui::window<FrmCust_save>();   // loaded, not shown
//     editor.SetFormMode(...);
//     editor.showModal();
//     use(editor.result());                        // still readable
//
// Closing unloads it, and the next ui::window<T>() starts afresh. A closed window is destroyed only once the program
// is idle again, so the handlers that are running may go on using it.
class Window : public QWidget {
    Q_OBJECT

public:
    enum class Kind {
        Dialog,     // as large as its content asks
        Sizable,    // a free window
        MdiChild,   // inside the main window
        Borderless, // draws its own frame, if any
    };

    ~Window() override;

    // The innermost window that holds the widget.
    static Window* of(const QWidget* widget);

    Kind kind() const { return m_kind; }
    bool isLoaded() const { return m_state != State::Closed; }

    // Shows the window without waiting, restores it when minimised, and brings it to the front.
    void open();
    // Shows it over `owner`, or over the active window, and waits until it is closed or hidden.
    void showModal(QWidget* owner = nullptr);
    // Closes it without asking canClose(); for tools and for a program that is ending.
    void forceClose();
    // Closes it as a step of another action, such as closing every window or a new login. canClose() is asked, but
    // knows that the user did not ask this of the window.
    void closeForAnotherAction();

    // What moves, resizes and maximises: the MDI frame of a child, otherwise the window itself.
    QWidget* frame();

    // Puts the left or top edge where a saved layout has it. An edge not given stays where the window's own
    // placement puts it, even when that happens only as the window is shown; a place that its opener sets wins.
    void placeSaved(std::optional<int> left, std::optional<int> top);
    // For the window's own placement: moves the frame there, but for the edges that placeSaved() gave.
    void placeDesigned(QPoint topLeft);

    // Asks the focused control's validators, as leaving it would.
    bool validateInput();

    // For Application: offers a key to the window before its control. True when the window took it.
    bool offerKey(QKeyEvent& event);
    // For Application: the focus has come into the window.
    void noteActive();
    bool focusNextPrevChild(bool next) override;

signals:
    // Closed or hidden, but not merely minimised.
    void dismissed();
    // The close has been accepted; the window is still on the screen.
    void closing();

protected:
    // `name` is the class's own name: it names the window's INI file and picture.
    Window(const QString& name, const QString& title, Kind kind = Kind::Dialog);

    // After construction, when the window can be found by others; it may close the window.
    virtual void onLoad() {}
    // Whenever it becomes the program's active window; not on return from a message box or another program.
    virtual void onActivate() {}
    virtual bool canClose() { return true; }
    // Within canClose(): whether the user asked this of the window itself, by its button, key or title bar.
    bool closeAskedOfItself() const { return !m_closingForAnother; }
    virtual void onClose() {}
    // Sees each key before the bound keys and the focused control; true swallows it.
    virtual bool previewKey(QKeyEvent&) { return false; }

    // The tab order is the order of the controls in the body.
    void setBody(const Item& body);

    template <class Control, class... Arguments>
    Control* make(const QString& name, Arguments&&... arguments) {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        control->setObjectName(name);
        control->setParent(this);
        return control;
    }

    QPushButton* makeButton(const QString& name, const QString& caption, std::function<void()> action = {});
    // A button that closes the window, whatever the fields hold.
    QPushButton* makeCloseButton(const QString& name = "btnClose", const QString& caption = "닫기(&C)");

    // Connects a signal to a handler whose failure becomes the standard error report.
    // The handler takes the signal's first arguments, as many as it likes.
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, guard(sender, std::function(std::move(handler))));
    }

    // The key does this wherever the focus is. Binding a key again replaces its action.
    void bindKey(QKeyCombination key, std::function<void()> action);
    // The key clicks the button when that is visible and enabled, after validating the focused control.
    void bindKey(QKeyCombination key, QAbstractButton* button);
    bool isBound(QKeyCombination key) const;
    // Enter clicks this button wherever the focused control has no use for that key.
    void setDefaultButton(QPushButton* button);

    // For a window that acts as a message box: closing it does not activate the one beneath anew.
    void markAsPrompt() { m_isPrompt = true; }

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class State { Loaded, Closing, Closed };

    template <class T>
    friend T& window();

    template <class Result, class... Arguments>
    auto guard(const QObject* sender, std::function<Result(Arguments...)> handler) {
        return [this, sender, handler = std::move(handler)](Arguments... arguments) {
            guarded(sender->objectName(), [&] { handler(arguments...); });
        };
    }

    void load();
    void unload();
    void present();
    void guarded(const QString& procedure, const std::function<void()>& step);

    Kind m_kind;
    State m_state = State::Loaded;
    bool m_isPrompt = false;
    bool m_closingForAnother = false;
    QPointer<QMdiSubWindow> m_mdiFrame;
    std::optional<int> m_savedLeft, m_savedTop; // waiting for the window's own placement
    std::vector<std::pair<QKeyCombination, std::function<void()>>> m_keys;
};

// In the order of their loading.
QList<Window*> loadedWindows();

// The instance of T if it is loaded; never loads it.
template <class T>
T* loaded() {
    for (Window* window : loadedWindows()) {
        if (typeid(*window) == typeid(T))
            return static_cast<T*>(window);
    }
    return nullptr;
}

// The instance of T, loaded now if it was not.
template <class T>
T& window() {
    if (T* existing = loaded<T>())
        return *existing;
    T* made = new T;
    static_cast<Window*>(made)->load();
    return *made;
}

// Where MDI children open. Without one they are free windows.
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

// Only for when no handler is running: Application does it whenever the program is idle.
void destroyClosedWindows();

// Closes and destroys every window without asking; for tests and tools, between two scenes.
void closeAllWindows();

} // namespace ui
