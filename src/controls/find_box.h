// The finder: type part of a name, press Enter, and it holds the name and code of a customer, product or staff member.
#pragma once

#include "common/field_values.h"
#include "controls/text_box.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

enum class FindKind { Customer, Product, Staff };

struct FindRequest {
    QString text;
    int FilterVal = 0;
    bool bAddNew = false;
};

// The pick lists belong to later folders, so app/ hands them in. A kind without a lookup finds nothing.
struct FinderLookup {
    std::function<std::optional<CodeName>(const FindRequest&)> find;
    std::function<QString(const QString& code)> nameOf;
};

void setFinderLookup(FindKind kind, FinderLookup lookup);

// Cannot be left while it holds a name that was not found.
class ucFindBox : public QWidget {
    Q_OBJECT

public:
    explicit ucFindBox(FindKind kind = FindKind::Customer);

    FindKind FindType;
    // For customers 0 is the purchase side and 1 the sales side. For products 0 asks for the name with its norm.
    int FilterVal = 0;
    // Whether to offer a new record when nothing matches.
    bool bAddNew = false;
    bool AutoTab = true;
    // Leaving the box empties a name that was not found, instead of being refused.
    bool dropsUnfoundName = false;
    // The Enter that finds a record leaves the focus here; the next one moves on.
    bool staysAfterFinding = false;

    QString Text() const { return m_name->text(); }
    // Empty unless a record has been found: any change of the text forgets it.
    QString code() const;
    void setText(const QString& name) { m_name->setText(name); }
    void setCode(const QString& code);

    // Shows the record of a known code; an empty one clears the box.
    void FindName(const QString& code);

    // Looks the text up, as Enter does.
    bool find();

    void setCodeShow(bool shown);
    void setIMEMode(ImeMode mode) { m_name->setIMEMode(mode); }

signals:
    // True after Enter has found a record; false when it has not, and whenever the text changes.
    void AfterFind(bool found);

private:
    bool handleKey(const QKeyEvent& key);
    void showRecord(const CodeName& record);

    QLabel* m_code;
    HCText* m_name;
};

// Makes the finder a plain filter field, which shows no code, drops a name that was not found and stays after
// finding, and gives the search button to put beside it.
QPushButton* makeSearchButton(ucFindBox* finder, const QString& name);

// True when the finder holds no found record: the user has then been told, and the finder has the focus.
bool CheckRequired(ucFindBox* finder, const QString& caption);
