#include "controls/combo_box.h"

#include "common/choices.h"
#include "common/focus.h"
#include "core/connection.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "platform/text/cp949.h"
#include "platform/ui/input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int visibleItems = 20;

// The keys that are meant for the window or move to another field, even while the list is dropped.
bool leavesList(const QKeyEvent& event) {
    const int key = event.key();
    return ui::isEnter(event) || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab || key == Qt::Key_Alt || key == Qt::Key_Control ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F12);
}

} // namespace

HCCombo::HCCombo(const QStringList& captions) {
    setPlaceholderText(" "); // without one, Qt selects the first item that is added
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(visibleItems);
    setFocusPolicy(Qt::StrongFocus);
    for (const QString& caption : captions)
        AddItem(caption);

    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        m_writtenText2.reset();
        emit Click();
    });
    applyFocusEffectTo(this);
    ui::onFocusIn(this, [this] { QTimer::singleShot(0, this, &HCCombo::dropList); });

    ui::onKey(view(), [this](QKeyEvent& event) { return handleListKey(event); });
    // Qt would act on Enter already here, before the key itself arrives.
    ui::onEvent(view(), QEvent::ShortcutOverride,
                [](QEvent& event) { return leavesList(static_cast<QKeyEvent&>(event)); });
    ui::onFocusOut(view(), [this] { hidePopup(); });
}

// A list that is still dropped would report its loss of focus to a box that is half gone.
HCCombo::~HCCombo() {
    hidePopup();
    view()->clearFocus(); // hidden in a closed window, it may still hold the focus, which it would lose only then
}

void HCCombo::AddItem(const QString& caption, const QString& code, int position) {
    const QSignalBlocker silence(this);
    m_newIndex = position < 0 ? count() : std::min(position, count());
    insertItem(m_newIndex, text::untilNul(caption), code);
}

void HCCombo::Clear() {
    const QSignalBlocker silence(this);
    clear();
    m_newIndex = -1;
    m_writtenText2.reset();
}

int HCCombo::ItemData(int position) const {
    return itemNumber(this, position);
}

void HCCombo::setList(int position, const QString& caption) {
    setItemText(position, text::untilNul(caption));
}

void HCCombo::setList2(int position, const QString& code) {
    setItemNumber(position, ItemData(position));
    setItemData(position, code);
}

void HCCombo::setItemNumber(int position, int data) {
    setItemData(position, data, itemNumberRole);
}

int HCCombo::FindItemData(int data) const {
    return findItemNumber(this, data);
}

int HCCombo::FindCODE(const QString& code, bool select) {
    const int position = findData(code, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (position >= 0 && select)
        setCurrentIndex(position);
    return position;
}

void HCCombo::SetListSize(int width, int height) {
    CmbSetSize(this, width, height);
}

void HCCombo::keyPressEvent(QKeyEvent* event) {
    const bool movesCaret = isEditable() && !ui::isEnter(*event);
    if (!AutoTab || movesCaret || !SendTabKey(*event))
        QComboBox::keyPressEvent(event);
}

void HCCombo::mouseDoubleClickEvent(QMouseEvent* event) {
    QComboBox::mouseDoubleClickEvent(event);
    emit DblClick();
}

void HCCombo::dropList() {
    // A message that has come up since must keep the keyboard.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window())
        return;
    if (AutoShowItem && hasFocus() && isVisible() && !view()->isVisible())
        showPopup();
}

bool HCCombo::handleListKey(QKeyEvent& event) {
    if (count() > 0 && (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
        setCurrentIndex(std::clamp(currentIndex() + (event.key() == Qt::Key_Up ? -1 : 1), 0, count() - 1));
        view()->setCurrentIndex(model()->index(currentIndex(), 0));
        return true;
    }
    if (!leavesList(event))
        return false;

    const QModelIndexList marked = view()->selectionModel()->selectedIndexes();
    hidePopup();
    if (!marked.isEmpty())
        setCurrentIndex(marked.first().row());
    QKeyEvent again(event.type(), event.key(), event.modifiers(), event.text());
    QApplication::sendEvent(this, &again);
    return true;
}

int GetComboData(const HCCombo* combo, int fallback) {
    return CmbGetItemData(combo, fallback);
}

ComboSource everyOffice(AllEntry all) {
    return {"office", "tname", all, isRealOffice};
}

ComboSource ownOffice() {
    return {"office", "tname", AllEntry::Without, {"code = ?", g_nOfficeCode}};
}

ComboSource officesInView(AllEntry all) {
    return {"office", "tname", all, db::allOf({isRealOffice, commonOrOwnOffice("code")})};
}

void FillComboFromTable(QComboBox* combo, const ComboSource& source) {
    const db::Recordset rows =
        rowsOrNone("SELECT " + source.field + ", code FROM " + source.table + db::where({source.condition}) +
                   " ORDER BY " + db::join({source.order, "code"}));
    const QSignalBlocker silence(combo);
    combo->clear();
    if (source.all == AllEntry::With)
        combo->addItem("전체");
    combo->addItems(source.extraItems);
    for (const db::Row& row : rows)
        combo->addItem(row[0].text(), row[1].text());
    combo->setCurrentIndex(-1);
}
