/*
 * Builds the sale screen and steers its events. Commands, entries and queued scans pass through
 * work, which lets one step run at a time, shows what went wrong and restarts the idle timer. That
 * timer drives whenIdle, which takes one waiting scan or, when there is none, one pending stock
 * check. onLoad sets the display up, takes over the screen and then opens the devices; onClose
 * undoes this. After a change, showCart or InitControl brings the sheet, the board and the
 * customer display in line with m_cart.
 */
#include "pos/sale/sale_screen.h"

#include "controls/pictures.h"
#include "controls/pos/keypads.h"
#include "controls/pos/message_box.h"
#include "core/display_mode.h"
#include "core/money.h"
#include "core/options.h"
#include "core/stock.h"
#include "core/till_state.h"
#include "platform/settings/store.h"
#include "platform/system/launcher.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"
#include "pos/devices/customer_display.h"
#include "pos/lookup/pick_window.h"
#include "pos/payment/payment_window.h"
#include "pos/payment/van_requests.h"
#include "pos/sale/refusal.h"
#include "pos/settings/till_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>

using namespace ui;
using namespace std::chrono_literals;

namespace {

constexpr int smallScreenWidth = 800;
constexpr int designedScreenWidth = 1024;
constexpr auto scanningPause = 400ms;

// Acts just on a PC whose own width is 800: it goes to 1024 on loading and back to 800 on closing.
void switchSmallScreenTo(int width) {
    if (g_fOrgScreenWidth != smallScreenWidth)
        return;
    ListDisplayModes();
    ChangeDisplayMode(width);
}

void startCameraViewer() {
    if (GetOption("디스플레이설정", "0") != "1")
        return;
    const QString program = settings::own().read(tillSection, "DoRoze");
    if (program.isEmpty() || !sys::launcher().start(program))
        PosMsgInfo("캠View 프로그램을 실행할 수 없습니다.\r\n환경 설정에서 프로그램 위치를 확인하세요.\r\n" + program);
}

} // namespace

// One object for the whole program, made on the first call, so it can be filled in before a sale
// screen exists.
BackOfficeLink& backOfficeLink() {
    static BackOfficeLink link;
    return link;
}

fPMain1024::fPMain1024() : Window("fPMain1024", "판매화면", Kind::Sizable) {
    setWindowIcon(programIcon());
    setColors(this, pos_color::background);

    const int gap = qRound(8 * screenScale());
    const Item left = Column{makeEntryRow(), grow(m_sheet), makeCustomerRow()}.spacing(gap);
    QWidget* right = panel(Column{grow(m_board), m_pad}.spacing(gap));
    right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setBody(Column{m_title, grow(Row{grow(left), right}.spacing(gap).margin(gap))}.spacing(0));
    layout()->setContentsMargins({});
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);

    bindCommands();
    // Any other widget of this window that gains the focus hands it back, so typing lands in the
    // entry. Other windows are left alone, or nobody could type in them.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (focused && focused != m_entry && Window::of(focused) == this)
            m_entry->setFocus(Qt::OtherFocusReason);
    });
    on(&m_scanner, &SerialScanner::scanned, [this](const QString& barcode) { queueScan(barcode); });
    // A scan into a box over the back office or the login is no item of a sale; one over this screen waits for it.
    on(&strayScans(), &StrayScanCatcher::scanned, [this](const QString& barcode) {
        if (isVisible())
            queueScan(barcode);
    });
    on(&m_scanner, &SerialScanner::lost, [this] {
        if (isVisible())
            PosMsgInfo("스캐너 연결이 끊어졌습니다.\r\n케이블을 다시 꽂으면 자동으로 연결됩니다.");
    });
    // Each start gives one call; whenIdle and work start it again as long as there is something to
    // do.
    m_idle.setSingleShot(true);
    on(&m_idle, &QTimer::timeout, [this] { whenIdle(); });
}

QPushButton* fPMain1024::makeSideButton(const QString& name, const QString& caption, std::function<void()> action) {
    QPushButton* button = styled(makeButton(name, caption, std::move(action)), PosButton::Blue);
    button->setFont(textFont(11.5 * screenScale(), true));
    button->setMinimumSize(QSize(76, touchSize) * screenScale());
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

Item fPMain1024::makeEntryRow() {
    m_entry->AutoTab = false;
    m_entry->setFont(textFont(18 * screenScale(), true));
    m_entry->setFixedHeight(qRound(54 * screenScale()));
    m_entry->setContextMenuPolicy(Qt::NoContextMenu);
    m_entry->setEdge({.EdgeWidth = 2, .EdgeColor = color::border, .EdgeFocusColor = color::accent});
    m_entry->setTextMargins(8, 0, 8, 0);
    QPalette palette = m_entry->palette();
    palette.setColor(QPalette::PlaceholderText, color::border.darker(115));
    m_entry->setPalette(palette);
    offerKeyPad(m_entry);
    on(m_entry, &HCText::returnPressed, [this] { enter(); });

    Row row(Items{});
    for (const char* caption : {"바코드", "상품명", "회원NO"}) {
        // The number of buttons made so far is the mode of the next one: 0, 1, 2. The captions
        // must therefore follow the order of EntryMode.
        const auto mode = static_cast<EntryMode>(m_modeButtons.size());
        m_modeButtons << makeSideButton(QString("cmdMode%1").arg(int(mode)), caption, [this, mode] { setMode(mode); });
        row.add(m_modeButtons.last());
    }
    return row.add(grow(m_entry)).add(makeSideButton("cmdEnter", "입력", [this] { enter(); })).spacing(4);
}

Item fPMain1024::makeCustomerRow() {
    // Wraps an action in work, so that its errors are shown and it cannot cut into a running step.
    const auto step = [this](std::function<void()> action) { return [this, action] { work(action); }; };
    m_memberButtons = {
        makeSideButton("cmdEditMember", "회원수정(&E)", step([this] { editMember(m_cart.sale().customerCode); })),
        makeSideButton("cmdNoMember", "회원해제(&R)", step([this] { setCustomer(walkInCustomerCode); })),
    };
    // Not wrapped in work: InputFromSeeID refuses while m_busy is set, and it gets its own
    // protection through enter.
    QPushButton* caller = makeSideButton("cmdCaller", "발신번호(&T)", [this] { InputFromSeeID({}); });
    const Item buttons =
        Row{m_memberButtons[0], m_memberButtons[1], caller, Stretch{}, rowStepButtons(*m_sheet, screenScale())}.spacing(
            4);
    return Column{m_member, buttons}.spacing(qRound(8 * screenScale()));
}

void fPMain1024::onLoad() {
    switchSmallScreenTo(designedScreenWidth);
    DisplayerInit(storedDisplaySetup());
    takeOver();
    // Comes after takeOver, so messages about a device appear over a finished screen.
    work([this] { openDevices(); });
}

void fPMain1024::openDevices() {
    startCameraViewer();
    // Caught here and not left to work, which would report a data failure and reload the cart over
    // a missing scanner.
    try {
        m_scanner.open();
    } catch (const Error& error) {
        PosMsgInfo(QString::number(error.number()) + ' ' + error.description());
    }
}

// The settings are read before the window opens, so it appears with its keys and columns in place.
// InitControl reads the sale and can fail, hence work.
void fPMain1024::takeOver() {
    reloadSettings();
    open();
    work([this] { InitControl(); });
}

void fPMain1024::onActivate() {
    m_entry->setFocus(Qt::OtherFocusReason);
}

// The frame's close button is the end key. The program's own closes, of a hidden screen too, go through.
void fPMain1024::closeEvent(QCloseEvent* event) {
    // Spontaneous events come from the window system, that is, from the user.
    if (!event->spontaneous())
        return Window::closeEvent(event);
    event->ignore();
    // Put off until this handler has returned, because the end function opens a modal window.
    QTimer::singleShot(0, this, [this] { run(PosFunction::End); });
}

void fPMain1024::onClose() {
    // Stopped first, so no idle step starts while the devices are being closed.
    m_idle.stop();
    m_scanner.close();
    DisplayerInit({});
    switchSmallScreenTo(smallScreenWidth);
}

void fPMain1024::reloadSettings() {
    m_keys = FunctionKeys();
    g_sAdminKey = GetKeyName(m_keys.keyOf(PosFunction::BackOffice));
    if (g_sAdminKey.isEmpty())
        g_sAdminKey = "F8";
    readCashBoxSetting();
    readTerminalNumber();

    m_title->showSession();
    m_pad->showKeys(m_keys);
    m_sheet->design();
    // The sheet has just been laid out anew, so its lines are filled in again and the last one is
    // made current.
    m_sheet->showLines(m_cart.lines());
    m_sheet->setActiveRow(m_sheet->rowCount());
    resetEntry();
}

void fPMain1024::InitControl(const std::optional<Payment>& payment) {
    m_cart.refresh();
    showCustomer();
    // A finished payment is shown just while the refreshed cart is empty; if it has lines, they
    // matter more than the change of the last sale.
    if (!payment || !m_cart.isEmpty())
        return showCart();
    m_sheet->showLines({});
    m_board->showPayment(*payment);
    DisplayerShow({"거스름돈", moneyText(payment->change)}, {g_sDispThanks});
}

void fPMain1024::showCart(std::optional<int> currentIndex) {
    const bool sameRows = m_sheet->rowCount() == m_cart.lines().size();
    m_sheet->showLines(m_cart.lines());
    // Lines count from 0 and sheet rows from 1, so index 2 is row 3. Without an index the current
    // row stays, unless the number of rows has changed; then the last row becomes current.
    if (currentIndex || !sameRows)
        m_sheet->setActiveRow(currentIndex ? *currentIndex + 1 : m_sheet->rowCount());
    m_board->showSale(m_cart.sale());

    if (m_cart.isEmpty())
        return DisplayerShow({g_sDispThanks}, {});
    // The parameter hides the method of the same name, hence this->. The empty cart has already
    // returned, so there is a line to read.
    const SaleLine& line = m_cart.lines()[this->currentIndex()];
    DisplayerShow({line.name, moneyText(line.total())}, {g_sDispTotal, moneyText(m_cart.sale().total())});
}

void fPMain1024::showCustomer() {
    m_member->showMember(loadMember(m_cart.sale().customerCode));
    for (QPushButton* button : std::as_const(m_memberButtons))
        button->setEnabled(m_cart.sale().hasMember());
}

bool fPMain1024::previewKey(QKeyEvent& key) {
    // Comes before the function keys: a function placed on Escape runs when there is nothing to
    // clear.
    if (keyOf(key) == QKeyCombination(Qt::Key_Escape) &&
        (m_awaited != Awaited::Nothing || !m_entry->text().isEmpty())) {
        resetEntry();
        return true;
    }
    if (const std::optional<PosFunction> function = m_keys.functionOf(key)) {
        commitComposition();
        // A key held down is swallowed but not run again, or one long press could delete several
        // lines.
        if (!key.isAutoRepeat())
            run(*function);
        return true;
    }
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        const int modes = int(m_modeButtons.size());
        // Stepping back adds modes - 1 so that the value cannot go negative: with three modes, 0
        // goes to (0 + 2) % 3 = 2, and Tab takes 2 to 0.
        setMode(static_cast<EntryMode>((int(m_mode) + (key.key() == Qt::Key_Tab ? 1 : modes - 1)) % modes));
        return true;
    }
    return stepRow(*m_sheet, key);
}

void fPMain1024::work(const std::function<void()>& step) {
    // Modal windows keep handling events while a step is open, so a second step can arrive here.
    // It is dropped, not queued.
    if (m_busy)
        return;
    m_busy = true;
    // Runs however the step ends, even by an exception that attempt does not catch; m_busy left
    // set would block the screen for good.
    const auto done = qScopeGuard([this] {
        m_busy = false;
        // The step may have closed the screen, and then the timer must stay off. Waiting scans go
        // on at once; otherwise the cashier gets a pause of 400 ms.
        if (isLoaded())
            m_idle.start(m_waitingScans.isEmpty() ? scanningPause : 0ms);
    });
    if (!attempt(step) && isLoaded()) {
        try {
            // The step may have stopped halfway, so the cart is refreshed and everything is drawn
            // from it again.
            InitControl();
        } catch (const Error&) { // the database is still away, which the cashier has just been told
        }
    }
}

bool fPMain1024::isFree() const {
    return !m_busy && isVisible() && !QApplication::activeModalWidget();
}

// Behind the back office the scanner belongs to nobody. Behind a pop-up its barcodes wait their turn.
void fPMain1024::queueScan(const QString& barcode) {
    if (!isVisible())
        return;
    m_waitingScans << barcode;
    // Zero means the next turn of the event loop, not this call. If the screen is not free by
    // then, whenIdle tries again after the pause.
    m_idle.start(0ms);
}

void fPMain1024::whenIdle() {
    // The timer may rest here: queueScan and the end of the next step start it again.
    if (m_waitingScans.isEmpty() && m_uncheckedStock.isEmpty())
        return;
    // Stock checks also wait until the entry is empty, so their warning does not interrupt typing.
    // Scans do not wait for that.
    if (!isFree() || (m_waitingScans.isEmpty() && !m_entry->text().isEmpty()))
        return m_idle.start(scanningPause);

    work([this] {
        // One scan for each step, so a refused one does not take the rest with it; the guard in
        // work starts the next.
        if (!m_waitingScans.isEmpty())
            return enterBarcode(m_waitingScans.takeFirst());
        // Taken off the list before the check, so a check that fails is not repeated endlessly.
        const QString product = m_uncheckedStock.takeFirst();
        WarnLowStock(product, m_cart.quantityOf(product));
    });
}
