// The date field, alone or with day buttons. The period box and its chooser are made of these too.
#pragma once

#include "controls/entry_options.h"

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

// Cannot be left while it holds no real date. Alt+Down opens its calendar.
class hcDate : public QWidget, public EntryOptions {
    Q_OBJECT

public:
    hcDate();

    // Whether it may be left empty. Otherwise it fills in today's date when it is entered without one.
    bool AllowEmpty = false;

    // "YYYY-MM-DD", or empty. A partly typed date keeps its "_".
    QString Text() const;
    // Anything but a date empties the field.
    void setText(const QString& text);

    // Invalid unless the field holds a real date.
    QDate date() const;
    void setDate(QDate date);
    void ToDay();

    // When it holds no acceptable date: says so, takes the focus and gives false.
    bool check();

signals:
    void Change();
    // The calendar has closed with another text than the field had.
    void DateClick();

protected:
    // Left of the calendar button.
    void addButtons(const QList<QToolButton*>& stacked);
    QToolButton* makeButton(const QString& name, const QString& picture, QSize size);

    void paintEvent(QPaintEvent* event) override;

private:
    void enter();
    void openCalendar();

    QLineEdit* m_entry;
};

// The same with buttons for the next and the previous day.
class HCDateAdv : public hcDate {
public:
    HCDateAdv();

    // An empty field gets today's date instead.
    void MoveDay(int days);
};
