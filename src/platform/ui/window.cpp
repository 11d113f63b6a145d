#include "platform/ui/window.h"

#include "platform/system/error.h"
#include "platform/ui/input.h"
#include "platform/ui/prompts.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWindow>

namespace ui {

namespace {

QList<Window*> windowsLoaded;
QList<QPointer<Window>> windowsClosed;
QPointer<Window> lastActive;
QPointer<QMdiArea> workArea;

Qt::WindowFlags flagsOf(Window::Kind kind) {
    switch (kind) {
    case Window::Kind::Dialog:
        return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Window::Kind::Borderless:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case Window::Kind::Sizable:
    case Window::Kind::MdiChild:
        break;
    }
    return Qt::Window;
}

// Left to itself, Qt gives the keyboard to the child that was opened next, wherever in the pile that lies.
void activateChildBeneath(const QMdiSubWindow& leaving) {
    QMdiArea* area = leaving.mdiArea();
    if (!area || area->currentSubWindow() != &leaving)
        return;
    QList<QMdiSubWindow*> pile = area->subWindowList(QMdiArea::StackingOrder);
    pile.removeIf(
        [&](const QMdiSubWindow* frame) { return frame == &leaving || !frame->isVisible() || frame->isMinimized(); });
    if (!pile.isEmpty())
        area->setActiveSubWindow(pile.last());
}

} // namespace

Window::Window(const QString& name, const QString& title, Kind kind) : QWidget(nullptr, flagsOf(kind)), m_kind(kind) {
    setObjectName(name);
    setWindowTitle(title);
    setAutoFillBackground(true);
}

Window::~Window() {
    windowsLoaded.removeOne(this);
}

Window* Window::of(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* window = qobject_cast<const Window*>(widget))
            return const_cast<Window*>(window);
    }
    return nullptr;
}

void Window::load() {
    windowsLoaded << this;
    const bool sized = testAttribute(Qt::WA_Resized);
    if (sized && (m_kind == Kind::Sizable || m_kind == Kind::MdiChild) && !isMaximized())
        resize(size() * screenScale());
    if (m_kind == Kind::MdiChild && workArea) {
        const QSize designed = size();
        m_mdiFrame = workArea->addSubWindow(this);
        m_mdiFrame->setAttribute(Qt::WA_DeleteOnClose, false);
        m_mdiFrame->hide();
        m_mdiFrame->ensurePolished();
        const QSize wanted = sized ? designed.grownBy(m_mdiFrame->contentsMargins()) : m_mdiFrame->sizeHint();
        m_mdiFrame->resize(workArea->isVisible() ? wanted.boundedTo(workArea->viewport()->size()) : wanted);
    }
    guarded("Form_Load", [this] { onLoad(); });
}

QWidget* Window::frame() {
    return m_mdiFrame ? static_cast<QWidget*>(m_mdiFrame) : this;
}

void Window::placeSaved(std::optional<int> left, std::optional<int> top) {
    m_savedLeft.reset();
    m_savedTop.reset();
    QWidget* outer = frame();
    if (!left && !top)
        return;
    if ((left && top) || outer != this || testAttribute(Qt::WA_Moved) || isVisible()) {
        outer->move(left.value_or(outer->x()), top.value_or(outer->y()));
        return;
    }
    m_savedLeft = left;
    m_savedTop = top;
}

void Window::placeDesigned(QPoint topLeft) {
    const QPoint place(m_savedLeft.value_or(topLeft.x()), m_savedTop.value_or(topLeft.y()));
    m_savedLeft.reset();
    m_savedTop.reset();
    frame()->move(keptOnScreen(QRect(place, frame()->frameSize())));
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Neither the window nor its opener has placed it: the saved edge goes where it stands.
    if ((m_savedLeft || m_savedTop) && !testAttribute(Qt::WA_Moved))
        placeDesigned(pos());
    m_savedLeft.reset();
    m_savedTop.reset();
}

void Window::open() {
    if (!isLoaded())
        return;
    if (frame()->isMinimized())
        frame()->setWindowState(frame()->windowState() & ~Qt::WindowMinimized);
    present();
}

void Window::showModal(QWidget* owner) {
    if (!isLoaded())
        return;

    const QPointer<QWidget> beneath = owner ? owner->window() : QApplication::activeWindow();
    if (m_mdiFrame) { // only a free window can be modal
        m_mdiFrame->setWidget(nullptr);
        setWindowFlags(Qt::Window);
        delete m_mdiFrame;
    }
    hide(); // the modality of a visible window cannot change
    setWindowModality(Qt::ApplicationModal);
    if (beneath && beneath != this && beneath->isVisible()) {
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        if (!testAttribute(Qt::WA_Moved))
            placeDesigned(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), beneath->geometry()).topLeft());
        winId(); // makes the native window, which the owner is set on
        windowHandle()->setTransientParent(beneath->windowHandle());
    }

    present();
    if (isVisible())
        prompts().waitFor(*this);
    setWindowModality(Qt::NonModal);
    if (beneath && beneath->isVisible())
        beneath->activateWindow();
}

void Window::present() {
    if (m_mdiFrame)
        m_mdiFrame->show();
    show();
    frame()->raise();
    if (m_mdiFrame)
        m_mdiFrame->mdiArea()->setActiveSubWindow(m_mdiFrame);
    if (windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    activateWindow();
    noteActive();
}

void Window::noteActive() {
    if (m_isPrompt || m_state != State::Loaded || lastActive == this)
        return;
    lastActive = this;
    guarded("Form_Activate", [this] { onActivate(); });
}

void Window::closeEvent(QCloseEvent* event) {
    if (m_state != State::Loaded)
        return;

    m_state = State::Closing;
    commitComposition();
    bool allowed = true;
    guarded("Form_QueryUnload", [&] { allowed = canClose(); });
    event->setAccepted(allowed);
    if (allowed)
        unload();
    else
        m_state = State::Loaded;
}

void Window::forceClose() {
    if (m_state != State::Loaded)
        return;
    m_state = State::Closing;
    unload();
    hide();
}

void Window::closeForAnotherAction() {
    const QScopedValueRollback forAnother(m_closingForAnother, true);
    close();
}

void Window::unload() {
    guarded("Form_Unload", [this] {
        emit closing();
        onClose();
    });
    m_state = State::Closed;
    windowsLoaded.removeOne(this);
    windowsClosed << this;
    if (m_mdiFrame) {
        activateChildBeneath(*m_mdiFrame);
        m_mdiFrame->hide();
    }
    emit dismissed();
}

void Window::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && isLoaded())
        emit dismissed();
}

void Window::setBody(const Item& body) {
    auto* layout = new QVBoxLayout(this);
    body.addTo(*layout);
    if (m_kind == Kind::Dialog)
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* Window::makeButton(const QString& name, const QString& caption, std::function<void()> action) {
    auto* button = make<QPushButton>(name, caption);
    button->setAutoDefault(true); // Enter presses the focused button
    if (action)
        on(button, &QPushButton::clicked, std::move(action));
    return button;
}

QPushButton* Window::makeCloseButton(const QString& name, const QString& caption) {
    QPushButton* button = makeButton(name, caption, [this] { close(); });
    skipValidation(button);
    return button;
}

void Window::bindKey(QKeyCombination key, std::function<void()> action) {
    std::erase_if(m_keys, [key](const auto& binding) { return binding.first == key; });
    m_keys.emplace_back(key, std::move(action));
}

void Window::bindKey(QKeyCombination key, QAbstractButton* button) {
    bindKey(key, [this, button] {
        if (button->isVisibleTo(this) && button->isEnabled() && mayLeaveFocus(this, button))
            button->click();
    });
}

bool Window::isBound(QKeyCombination key) const {
    return std::ranges::any_of(m_keys, [key](const auto& binding) { return binding.first == key; });
}

void Window::setDefaultButton(QPushButton* button) {
    button->setDefault(true);
    onKey(this, Qt::Key_Return, [this, button] {
        if (mayLeaveFocus(this, button))
            button->click();
    });
}

bool Window::offerKey(QKeyEvent& event) {
    if (!isLoaded()) // typed ahead into a window that has since closed
        return true;

    bool taken = true;
    guarded("Form_KeyDown", [&] {
        if (previewKey(event))
            return;
        const auto binding = std::ranges::find(m_keys, keyOf(event), &decltype(m_keys)::value_type::first);
        if (binding == m_keys.end()) {
            taken = false;
            return;
        }
        commitComposition();
        const std::function<void()> action = binding->second; // it may bind keys anew
        action();
    });
    return taken;
}

bool Window::validateInput() {
    return mayLeaveFocus(this);
}

bool Window::focusNextPrevChild(bool next) {
    const QWidget* before = focusWidget();
    if (!validateInput() || focusWidget() != before) // a validator may have moved the focus itself
        return true;
    return QWidget::focusNextPrevChild(next);
}

void Window::guarded(const QString& procedure, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        reportError(error, procedure + " of Form " + objectName());
    }
}

QList<Window*> loadedWindows() {
    return windowsLoaded;
}

void setMdiArea(QMdiArea* area) {
    workArea = area;
}

QMdiArea* mdiArea() {
    return workArea;
}

void destroyClosedWindows() {
    while (!windowsClosed.isEmpty()) {
        if (Window* window = windowsClosed.takeFirst())
            delete window->frame();
    }
}

void closeAllWindows() {
    while (!windowsLoaded.isEmpty())
        windowsLoaded.last()->forceClose();
    destroyClosedWindows();
}

} // namespace ui
