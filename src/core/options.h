// Shop-wide options, kept per office in the database, and the options that a session keeps at hand.
#pragma once

#include "core/records.h"

#include <QString>

#include <functional>
#include <limits>
#include <optional>

// There is no fall-back from the user's office to the common value.
enum class OptionScope { Office, Common };

// After showing a failure these give the default and false.
QString GetOption(const QString& code, const QString& defaultValue = {}, OptionScope scope = OptionScope::Office);
bool SaveOption(const QString& code, const QString& value, OptionScope scope = OptionScope::Office);

// Where an option is kept.
enum class OptionStore {
    Office, // table options, for the user's office
    Common, // table options, for all offices
    Pc,     // this PC's settings, section Config
    Till,   // this PC's settings, section 환경설정
    Van,    // this PC's shared settings, section VAN정보; read by the card company's code
};

// The stored text of an option of the table or of this PC's own settings; `whenMissing` when there is none.
QString storedOption(OptionStore store, const QString& key, const QString& whenMissing);

// How a stored text is read as a number.
enum class NumberReading {
    Leading, // the number that the text starts with: "12abc" is 12
    Whole,   // the whole text must write it
};

// An option that holds a number, and the numbers that it may hold.
struct NumberOption {
    QString code;
    OptionStore store;
    double defaultValue;
    double least;
    double greatest = std::numeric_limits<int>::max();
    NumberReading reading = NumberReading::Leading;
    bool fraction = false; // taken as written, not rounded to a whole number

    // The number that a stored text gives, or nothing when it gives none that the option may hold.
    std::optional<double> valueOf(const QString& stored) const;
    // What it may hold, for a message: "0 ~ 4", "1 이상".
    QString rangeText() const;
    QString defaultText() const;
    // What a window says when it refuses to store a value of it.
    QString refusal() const;
    // The same option in the other part of the table, for a job that keeps it there.
    NumberOption in(OptionScope scope) const;
};

// The number an option holds; its default when it holds none that it may, and `unusable` hears what it held.
double optionValue(const NumberOption& option, const std::function<void(const QString& stored)>& unusable = {});
int numberOption(const NumberOption& option, const std::function<void(const QString& stored)>& unusable = {});

// The number options of the shop and of this PC. ReadOptions looks at each that a default may stand in for, so that
// a login tells of those unusable.
namespace option {
inline const NumberOption quantityDecimals{"수량소수점수", OptionStore::Office, 0, 0, 4};
inline const NumberOption priceDecimals{"단가소수점수", OptionStore::Office, 0, 0, 4};
inline const NumberOption amountDecimals{"금액소수점수", OptionStore::Office, 0, 0, 4};
inline const NumberOption vatRounding{"부가세소수처리", OptionStore::Office, 0, 0, 3};
inline const NumberOption vatMode{"부가세", OptionStore::Office, 1, 0, 2, NumberReading::Whole};
inline const NumberOption vatRate{"부가세율", OptionStore::Office, 10, 0, 100};
inline const NumberOption receiptCopies{"영수증매수", OptionStore::Office, 1, 0, 9};
inline const NumberOption cardCopies{"신용카드매수", OptionStore::Office, 2, 0, 9};
inline const NumberOption cashReceiptCopies{"현금영수증매수", OptionStore::Office, 2, 0, 9};
inline const NumberOption cardCancelCopies{"카드취소매수", OptionStore::Office, 1, 0, 9};
inline const NumberOption quantityDigits{"수량자리수", OptionStore::Office, 3, 0, 9};
inline const NumberOption pointRule{"pointstock", OptionStore::Common, 0, 0, 2};
inline const NumberOption fixedMileage{"마일리지", OptionStore::Common, 0, 0, 100, NumberReading::Leading, true};
// No default stands in for this one: a till that took another's number would mix its sales with that till's.
// The session keeps what is stored, a number as two digits.
inline const NumberOption posNumber{"POSNO", OptionStore::Till, 1, 1, 99, NumberReading::Whole};
inline const NumberOption displayWidth{"DISPLAY_CHAR_LEN", OptionStore::Pc, 32, 1, 80};
inline const NumberOption displayLines{"DISPLAY_LINE", OptionStore::Pc, 2, 1, 2};
inline const NumberOption scannerPort{"SCANPORT", OptionStore::Till, 0, 0, 9}; // COM1 to COM9; 0 for none
inline const NumberOption displayPort{"DISPORT", OptionStore::Till, 0, 0, 9};
// Nor for this one: the drawer refuses a port that it may not hold, so that no other port opens.
inline const NumberOption drawerPort{"DRAWPORT", OptionStore::Till, 1, 0, 9, NumberReading::Whole};
// Of the imports, which read them in the part of the table that their job keeps them.
inline const NumberOption productNameBytes{"상품명길이", OptionStore::Office, 40, 1};
inline const NumberOption specificationBytes{"규격길이", OptionStore::Office, 40, 1};
} // namespace option

// The number that the whole of a stored text writes; throws when it is not one. For values that no user sets.
int wholeOptionNumber(const QString& stored);

// Whether ReadOptions names the number options that it could not use: where the user has just logged in or saved an
// options window, and not where a session is only read again, as after a save of the user's own staff or office row.
enum class UnusableOptions { Told, Untold };

// Fills the variables below, at login and whenever an options window saves. Unless untold, every number option that
// holds no number it may is named in one message, with what it held and what is used instead.
bool ReadOptions(UnusableOptions unusable = UnusableOptions::Told);

// How VAT added on top is rounded.
enum class VatRounding { Down = 0, Half = 1, Up = 2, AsDisplayed = 3 };

// Of the office.
inline int g_nQtyDec = 0;
inline int g_nPriceDec = 0;
inline int g_nAmtDec = 0;
inline VatRounding g_nVatRound = VatRounding::Down;
inline VatMode g_nVatMode = VatMode::None; // for the walk-in customer and for new records
inline int g_nVatRate = 0;                 // percent
inline bool g_bBkBill = false;             // English receipts print "￥" for "$"
inline bool g_bTaxFreeNotice = false;

// Of this PC.
inline QString g_sPosNo;
inline bool g_bTradeBarcode = false; // the receipt ends with the sale's code as a barcode
inline int g_nDispCharLen = 0;
inline int g_nDispLine = 0;
inline int g_nDispHanByte = 0; // 1 when the customer display counts a Hangul syllable as two
inline QString g_sBillHeader;
inline bool g_bMoneyButton = false;
inline QString g_sImageLogo;
inline QString g_sEBalanceCode; // the prefix of scale barcodes
inline bool g_bPrintBaseOption = false;
inline bool g_bPrintCustAddress = false;
inline bool g_bTradeDelMsg = false; // deleting a cart line asks first
