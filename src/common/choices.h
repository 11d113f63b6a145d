// Combo boxes whose items carry a numeric code as their data, and groups of option buttons.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QRadioButton;
class QWidget;

// An item's code as a whole number, halves to the even one; 0 when it is no number or too large.
int itemNumber(const QComboBox* combo, int position);
// A number stored under this role stands in the place of the one that the code gives.
constexpr int itemNumberRole = Qt::UserRole + 1;
// The position of the first item with that code, or -1.
int findItemNumber(const QComboBox* combo, int code);

// Selects the first item with that code, or nothing.
void SelectComboByData(QComboBox* combo, int code);
// The code of the selected item.
int CmbGetItemData(const QComboBox* combo, int fallback = 0);

struct ComboSearch {
    bool select = true; // also clears the selection when there is no such item
    bool add = false;   // adds the text when there is no such item
};

// The position of the first item that starts with the text, in the same letter case; -1 for none.
int CmbFindItem(QComboBox* combo, const QString& text, ComboSearch search = {});

// The least width and the greatest height of the dropped list, in twips.
void CmbSetSize(QComboBox* combo, int width, int height);
// Drops or closes the list of the focused combo box, if there is one.
void CmbShowList(bool show = true);

// Buttons `name`_0, `name`_1, … of the window, none chosen yet. Their group() is called `name`,
// and its ids are their positions.
QList<QRadioButton*> makeOptionButtons(QWidget* window, const QString& name, const QStringList& captions);

// The position of the chosen button; 0 when there is none.
int GetSelOptionIdx(const QList<QRadioButton*>& group);
QString GetSelOptionCaption(const QList<QRadioButton*>& group);
