#include "common/choices.h"

#include "platform/text/number.h"
#include "platform/ui/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include <QButtonGroup>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QRadioButton* chosenOf(const QList<QRadioButton*>& group) {
    const auto chosen = std::ranges::find_if(group, &QRadioButton::isChecked);
    return chosen == group.end() ? nullptr : *chosen;
}

} // namespace

int itemNumber(const QComboBox* combo, int position) {
    if (const QVariant given = combo->itemData(position, itemNumberRole); given.isValid())
        return given.toInt();
    const double number = text::parseNumber(combo->itemData(position).toString()).value_or(0);
    return std::abs(number) <= std::numeric_limits<int>::max() ? text::toInt(number) : 0;
}

int findItemNumber(const QComboBox* combo, int code) {
    for (int position = 0; position < combo->count(); ++position) {
        if (itemNumber(combo, position) == code)
            return position;
    }
    return -1;
}

void SelectComboByData(QComboBox* combo, int code) {
    combo->setCurrentIndex(findItemNumber(combo, code));
}

int CmbGetItemData(const QComboBox* combo, int fallback) {
    return combo->currentIndex() < 0 ? fallback : itemNumber(combo, combo->currentIndex());
}

int CmbFindItem(QComboBox* combo, const QString& text, ComboSearch search) {
    int position = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    if (position < 0 && search.add && !text.isEmpty()) {
        position = combo->count();
        combo->addItem(text);
    }
    if (search.select)
        combo->setCurrentIndex(position);
    return position;
}

void CmbSetSize(QComboBox* combo, int width, int height) {
    const int listHeight = height / ui::twipsPerPixel - combo->sizeHint().height();
    combo->setMaxVisibleItems(std::max(1, listHeight / combo->fontMetrics().height()));
    combo->view()->setMinimumWidth(width / ui::twipsPerPixel);
}

void CmbShowList(bool show) {
    const QWidget* window = QApplication::activeWindow();
    if (auto* combo = qobject_cast<QComboBox*>(window ? window->focusWidget() : nullptr))
        show ? combo->showPopup() : combo->hidePopup();
}

QList<QRadioButton*> makeOptionButtons(QWidget* window, const QString& name, const QStringList& captions) {
    auto* group = new QButtonGroup(window);
    group->setObjectName(name);
    QList<QRadioButton*> buttons;
    for (int index = 0; index < captions.size(); ++index) {
        buttons << new QRadioButton(captions[index], window);
        buttons.last()->setObjectName(name + '_' + QString::number(index));
        group->addButton(buttons.last(), index);
    }
    return buttons;
}

int GetSelOptionIdx(const QList<QRadioButton*>& group) {
    return std::max(0, int(group.indexOf(chosenOf(group))));
}

QString GetSelOptionCaption(const QList<QRadioButton*>& group) {
    const QRadioButton* chosen = chosenOf(group);
    return chosen ? chosen->text() : QString();
}
