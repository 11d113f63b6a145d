// Shop-wide options, kept per office in the database, and the options that a session keeps at hand.
#pragma once

#include "core/records.h"

#include <QString>

#include <functional>
#include <limits>

// There is no fall-back from the user's office to the common value.
enum class OptionScope { Office, Common };

// After showing a failure these give the default and false.
QString GetOption(const QString& code, const QString& defaultValue = {}, OptionScope scope = OptionScope::Office);
bool SaveOption(const QString& code, const QString& value, OptionScope scope = OptionScope::Office);

// The whole number that an option's text starts with. A text that starts with none, or with a number below `least`,
// gives the default, as a missing option does, and is handed to `unusable` first.
int numberOption(const QString& code, int defaultValue, OptionScope scope = OptionScope::Office,
                 const std::function<void(const QString& stored)>& unusable = {},
                 int least = std::numeric_limits<int>::min());

// The number that the whole of a stored text writes; throws when it is not one.
int wholeOptionNumber(const QString& stored);

// Fills the variables below, at login and whenever an options window saves.
bool ReadOptions();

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
