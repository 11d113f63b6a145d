// What all slips of the receipt printer share: the job, the shop's head and lines of 37 columns.
#pragma once

#include <QString>

#include <algorithm>
#include <functional>

// Prints the title and the shop's data, shifted by the offsets. Gives the first free line, or 0 without an office.
int PrintCashPaperHead(int lineOffset = 0, int columnOffset = 0);
int printEnglishPaperHead();

// Writes a slip from the top down.
class Slip {
public:
    static constexpr int columns = 37;

    int nextLine() const { return m_next; }
    void continueAt(int line) { m_next = std::max(1, line); }

    // A longer text goes on in the next line.
    void text(const QString& text);
    // The label at the left edge and the value at the right; the label gives way.
    void figure(const QString& label, const QString& value, bool bold = false);
    // The value starts at that column of the paper.
    void labelled(const QString& label, int column, const QString& value);
    void rule(QChar stroke = '-') { text(QString(columns, stroke)); }

private:
    void print(const QString& text, bool bold = false);

    int m_next = 1;
};

// Each has an option of its own for the number of copies.
enum class SlipKind { Receipt, CardSlip, CardCancelSlip, CashReceipt };

// As many as the shop's option for that kind says; 0 where the till prints none.
int usualCopies(SlipKind kind);
// One copy again of what the options print at all: a till that prints none of a kind prints none again either.
int copyAgain(SlipKind kind);

// Each copy is a job of its own, so that the printer cuts after it. False after the first failure, which is shown.
bool printSlip(SlipKind kind, int copies, const std::function<void(Slip&)>& write);
