/*
 * Builds the widgets of the cashier's screen and fills them on demand. The constructors create the
 * labels and buttons once, sized by screenScale(), and lay them out with fill(); the show
 * functions afterwards change texts, colours, pictures and button faces, or rewrite the rows of
 * the sheet. Figures come from the sale, payment or member passed in, while the title, the decimal
 * places and the choice of telephone are read from session globals and till settings during the
 * call. A changed setting therefore appears at the next call, not by itself.
 */
#include "pos/sale/screen_parts.h"
#include "pos/settings/till_settings.h"

#include "common/checks.h"
#include "common/number_format.h"
#include "controls/pos/pos_style.h"
#include "core/money.h"
#include "core/options.h"
#include "core/session.h"
#include "grid/columns.h"
#include "grid/design.h"
#include "platform/system/clock.h"
#include "platform/ui/form.h"
#include "platform/ui/theme.h"

#include <QBoxLayout>
#include <QTimer>

#include <algorithm>

using namespace ui;

namespace {

int scaled(double pixels) {
    return qRound(pixels * screenScale());
}

// Gives the part its one layout, so it may be called once for each widget. The margins are scaled
// here and are passed unscaled; a spacing inside the content has to be scaled by the caller.
void fill(QWidget* part, const Item& content, QMargins margins = {}) {
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(margins * screenScale());
    content.addTo(*layout);
}

QLabel* label(const QString& name, double points, const QColor& color, bool bold = true) {
    auto* label = new QLabel;
    label->setObjectName(name);
    // Names of shops, staff and members are shown as they are stored. With Qt's automatic format,
    // a text that looks like markup would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setFont(textFont(points * screenScale(), bold));
    setTextColor(label, color);
    return label;
}

// A long text is cut off rather than widening the screen.
QLabel* yielding(QLabel* label) {
    // The layout then disregards the width of the text, so the label gets only the room that its
    // neighbours and stretch leave it. That is why such labels are placed inside grow().
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QLabel* smallCaption(const QString& text) {
    QLabel* caption = label({}, 9.5, color::mutedText, false);
    caption->setText(text);
    return caption;
}

constexpr QColor lineKey{205, 226, 248};
constexpr QColor cancelKey{250, 214, 210};
constexpr QColor recordKey{210, 236, 222};
constexpr QColor deskKey{250, 234, 196};
constexpr QColor systemKey{214, 221, 231};
constexpr QColor payKey{22, 138, 84};

struct PadKey {
    PosFunction function;
    const char* name;
    QColor color;
};

// Both the grid and the width of the pay button are worked out from these, so a change here keeps
// them aligned.
constexpr int padColumns = 4;
constexpr int padSpacing = 5;
constexpr QSize keySize{80, 76};

// As they stand, the most used nearest to the pay button, which comes last.
constexpr PadKey padKeys[]{
    {PosFunction::Status, "cmdSaleShow", systemKey},
    {PosFunction::Settings, "cmdOptinput", systemKey},
    {PosFunction::BackOffice, "cmdAdmin", systemKey},
    {PosFunction::End, "cmdEnd", systemKey},
    {PosFunction::CashIn, "cmdHaveMoney0", deskKey},
    {PosFunction::CashOut, "cmdHaveMoney1", deskKey},
    {PosFunction::Drawer, "cmdDrawer", deskKey},
    {PosFunction::EarlierSales, "cmdBefore", deskKey},
    {PosFunction::AddMember, "cmdAddMember", recordKey},
    {PosFunction::AddProduct, "cmdAddProduct", recordKey},
    {PosFunction::EditProduct, "cmdEditProduct", recordKey},
    {PosFunction::Hold, "cmdHold", lineKey},
    {PosFunction::Price, "cmdPrice", lineKey},
    {PosFunction::Quantity, "cmdQty", lineKey},
    {PosFunction::DeleteLine, "cmdDelete", cancelKey},
    {PosFunction::CancelAll, "cmdCancelAll", cancelKey},
    {PosFunction::Pay, "cmdPay", payKey},
};

ButtonFace faceOf(const PadKey& key, const QString& keyName) {
    const double scale = screenScale();
    const QString caption = QString(infoOf(key.function).caption).remove(' ');
    // A function without a key shows its caption alone, with no empty second line.
    if (key.function != PosFunction::Pay)
        return {keyName.isEmpty() ? caption : caption + '\n' + keyName, keySize * scale, key.color, 11.5 * scale};
    // Sums the rounded parts as the grid places them, rather than scaling the sum. At scale 1.3 a
    // key is 104 wide and a gap 7, which makes 4 * 104 + 3 * 7 = 437, while 335 scaled at once
    // would give 436 and miss the edge by a pixel.
    const int width = padColumns * scaled(keySize.width()) + (padColumns - 1) * scaled(padSpacing);
    return {(caption + "  " + keyName).trimmed(), {width, scaled(92)}, key.color, 26 * scale};
}

} // namespace

TitleStrip::TitleStrip()
    : m_logo(yielding(label("lblLogo", 16, Qt::white))),
      m_staff(label("lblName", 11, Qt::white)),
      m_pos(label("lblPosno", 11, Qt::white)),
      m_admin(label("lblAdmin", 10, board_color::caption, false)),
      m_clock(label("lblTime", 11, Qt::white)) {
    setColors(this, pos_color::frame);
    setFixedHeight(scaled(46));
    fill(this, Row{grow(m_logo), m_admin, m_pos, m_staff, m_clock}.spacing(scaled(22)), {14, 0, 14, 0});

    // The strip owns the timer, which ends with it. It ticks each second although the clock shows
    // minutes, so that a new minute appears with little delay.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TitleStrip::showTime);
    timer->start(1000);
}

void TitleStrip::showSession() {
    // A logo that cannot be loaded gives a null pixmap, and the shop name takes its place. A
    // QLabel holds either text or a picture, so setting one removes the other when the logo
    // changes. The picture keeps its proportions: at scale 1, one of 520 x 38 is shown as 260 x
    // 19.
    if (const QPixmap logo(g_sImageLogo); logo.isNull())
        m_logo->setText(g_sOfficeName);
    else
        m_logo->setPixmap(logo.scaled(scaled(260), scaled(38), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_staff->setText("담당자:" + g_sStaffName);
    m_pos->setText("POSNO:" + g_sPosNo);
    m_admin->setText("관리자화면 전환 " + g_sAdminKey);
    showTime();
}

void TitleStrip::showTime() {
    const QDateTime now = sys::now();
    // The date format leaves %1 as it stands, and arg() then puts the weekday there.
    m_clock->setText(now.toString("yyyy-MM-dd (%1) HH:mm").arg(GetWeekName(now.date(), WeekName::Short)));
}

CartSheet::CartSheet() {
    setFocusPolicy(Qt::NoFocus);
    design();
}

// Whoever runs this again has to call showLines() after it. The columns must be set before
// columnWithId() can find them, and the formats of single columns follow formatAll() to refine it.
void CartSheet::design() {
    const double scale = screenScale();
    setColumns(*this, {
                          {"No", 5 * scale, ColumnKind::Code},
                          {"상품명", 20 * scale, ColumnKind::Text, "pname", Stretched},
                          {"규격", 10 * scale, ColumnKind::Text, "pnorm"},
                          {"단가", 12 * scale, ColumnKind::Price, "price"},
                          {"수량", 8 * scale, ColumnKind::Quantity, "qty"},
                          {"금액", 14 * scale, ColumnKind::Amount, "total"},
                      });
    setShowsRowHeaders(false);
    PosSpreadDesign(*this);
    formatAll({.fontSize = 14 * scale});
    formatColumn(*columnWithId("pnorm"), {.fontSize = 11 * scale});
    formatColumn(*columnWithId("total"), {.bold = true});
    formatHeaders({.fontSize = 11 * scale});
    setDefaultRowHeight(33 * scale);
    setRowHeight(0, 24 * scale);
}

// Replaces all rows with the given lines; an empty list leaves none. Row 0 is the header, so the
// line at index 0 stands in row 1 and is numbered 1. The sale screen relies on this when it takes
// the active row minus one as the cart index.
void CartSheet::showLines(const QList<SaleLine>& lines) {
    const Batch batch(*this);
    setRowCount(int(lines.size()));
    for (int row = 1; const SaleLine& line : lines) {
        setRow(row, {row, line.name, line.spec, line.price, line.quantity, line.total()});
        ++row;
    }
}

TotalBoard::TotalBoard() {
    const double scale = screenScale();
    for (size_t i = 0; i < m_figures.size(); ++i) {
        m_captions[i] = boardCaption({}, (i == 0 ? 15 : 12) * scale);
        m_figures[i] = new FigureLabel((i == 0 ? 50 : 16) * scale, board_color::figure);
    }
    m_figures[0]->setObjectName("lblTotal");
    setColors(this, board_color::back);
    fill(this,
         Column{m_captions[0], Stretch{}, m_figures[0], Stretch{}, Row{m_captions[1], m_figures[1]},
                Row{m_captions[2], m_figures[2]}},
         {18, 16, 18, 16});
}

// The first pair goes to the large figure, the only one that takes the colour; the other two go to
// the small rows below.
void TotalBoard::show(const std::array<std::pair<QString, QString>, 3>& figures, const QColor& color) {
    for (size_t i = 0; i < figures.size(); ++i) {
        m_captions[i]->setText(figures[i].first);
        m_figures[i]->setText(figures[i].second);
    }
    setTextColor(m_figures[0], color);
}

void TotalBoard::showSale(const SaleRecord& sale) {
    show({{{"합계금액", moneyText(sale.total())},
           {"수량", FormatAmount(sale.sumOf(&SaleLine::quantity), g_nQtyDec)},
           {"부가세", moneyText(sale.sumOf(&SaleLine::vat))}}},
         board_color::due);
}

// Puts the change in the large place and moves the total to a small row. For a total of 8,000 paid
// with 10,000 in cash, 2,000 is shown large. Nothing is calculated here, and the figures stay
// until the next call of either show function.
void TotalBoard::showPayment(const Payment& payment) {
    show({{{"거스름돈", moneyText(payment.change)},
           {"합계금액", moneyText(payment.total)},
           {"받은 현금", moneyText(payment.cashReceived)}}},
         board_color::change);
}

MemberStrip::MemberStrip()
    : m_name(yielding(label("lblCustName", 13, color::text))),
      m_telephoneCaption(smallCaption({})),
      m_telephone(yielding(label("lblCustTel", 12, color::text))),
      m_points(yielding(label("lblCustPoint", 13, color::accent))),
      m_balance(yielding(label("lblCustBalance", 13, color::warning))) {
    m_telephoneCaption->setObjectName("lblTelCaption");
    // The shares are 3, 3, 2 and 2, and the values yield, so a long name cannot take room from the
    // points or the balance.
    const auto cell = [](QLabel* caption, QLabel* value, int share) {
        return grow(Column{caption, value}.spacing(2), share);
    };
    setColors(this, Qt::white);
    fill(this,
         Row{cell(smallCaption("회원명"), m_name, 3), cell(m_telephoneCaption, m_telephone, 3),
             cell(smallCaption("포인트"), m_points, 2), cell(smallCaption("외상잔액"), m_balance, 2)},
         {14, 8, 14, 8});
}

// Without a member the other values are left blank instead of zero, so that a walk-in customer
// does not look like a member with no points.
void MemberStrip::showMember(const std::optional<Member>& member) {
    const bool landLine = tillSwitch("CUSTEL", true);
    m_telephoneCaption->setText(landLine ? "전화번호" : "폰 번호");
    m_name->setText(member ? member->name : "일반고객");
    m_telephone->setText(!member ? "" : landLine ? member->telephone : member->mobile);
    m_points->setText(member ? FormatAmount(member->points) : "");
    m_balance->setText(member ? moneyText(member->balance) : "");
}

FunctionPad::FunctionPad() {
    QList<Item> keys;
    for (const PadKey& key : padKeys) {
        auto* button = new ImageButton;
        button->setObjectName(key.name);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons.insert(key.function, button);
        keys << button;
    }
    // The pay button is taken out of the grid by its position, so it must stay last in padKeys.
    // The other sixteen fill four rows of four.
    const Item pay = keys.takeLast();
    fill(this, Column{Grid(padColumns, keys, scaled(padSpacing)), pay}.spacing(scaled(padSpacing)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The buttons have no face until this has run, and it must run again after the keys change. It
// goes through padKeys, for which the constructor made the buttons; button() returns null for a
// function that is not in that table.
void FunctionPad::showKeys(const FunctionKeys& keys) {
    for (const PadKey& key : padKeys)
        button(key.function)->setFace(faceOf(key, GetKeyName(keys.keyOf(key.function))));
}
