/*
 * Reads and saves the shop's options, which lie in the options table, for one office or for all,
 * and in the PC's own settings. ReadOptions copies many of them into globals; the office ones are
 * looked up by g_nOfficeCode, so the session must be filled first. A numeric option gets its text
 * from storedOption and its check from NumberOption::valueOf, with the default in place of what
 * fails. Refused values are collected and told together at the end.
 */
#include "core/options.h"

#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

#include <QStringList>

#include <cmath>

namespace {

const char* const optionFailure = "프로그램 수행도중 오류가 발생했습니다.";

// For a user of the head office both scopes give the same row. Elsewhere g_nOfficeCode must
// already be set.
db::Fields optionKey(const QString& code, OptionScope scope) {
    return {{"code", code}, {"ocode", scope == OptionScope::Common ? headOfficeCode : g_nOfficeCode}};
}

// Read where they are used, and looked at here too, so that a login tells of them.
const NumberOption* const readWhereUsed[] = {
    &option::receiptCopies,    &option::cardCopies,     &option::cashReceiptCopies,
    &option::cardCancelCopies, &option::quantityDigits, &option::pointRule,
    &option::fixedMileage,     &option::scannerPort,    &option::displayPort,
};

struct UnusableOption {
    const NumberOption* option;
    QString stored;
};

class OptionReading {
public:
    // Returns a usable number either way, the default if need be, and notes the refused text.
    int operator()(const NumberOption& option) {
        return numberOption(option, [&](const QString& stored) { m_unusable.push_back({&option, stored}); });
    }

    // One message for all, so that no option stops the others from being read or told of.
    void tell() const {
        if (m_unusable.empty())
            return;
        QStringList lines{"다음 설정값은 사용할 수 없어 기본값으로 대신합니다."};
        for (const auto& [option, stored] : m_unusable)
            lines << QString("- %1: [%2] → %3 (%4)")
                         .arg(option->code, stored, option->defaultText(), option->rangeText());
        MsgInfo(lines.join("\r\n"));
    }

private:
    std::vector<UnusableOption> m_unusable;
};

void readOfficeOptions(OptionReading& read) {
    g_nQtyDec = read(option::quantityDecimals);
    g_nPriceDec = read(option::priceDecimals);
    g_nAmtDec = read(option::amountDecimals);
    g_nVatRound = static_cast<VatRounding>(read(option::vatRounding));
    g_nVatMode = static_cast<VatMode>(read(option::vatMode));
    g_nVatRate = read(option::vatRate);
    // Read for all offices, whichever office the user belongs to.
    g_bBkBill = GetOption("bk_bill", "", OptionScope::Common) == "YES";
    // Inverted: the stored value hides the notice, so "0" or no entry shows it.
    g_bTaxFreeNotice = GetOption("면세알림숨김", "0") == "0";
}

void readPcOptions(OptionReading& read) {
    const auto config = [](const char* key, const char* defaultValue) {
        return settings::own().read("Config", key, defaultValue);
    };
    const QString posNo =
        storedOption(option::posNumber.store, option::posNumber.code, option::posNumber.defaultText());
    // A number gets two digits, so "3" becomes "03"; other text is kept as it is.
    const std::optional<double> posNumber = text::parseNumber(posNo);
    g_sPosNo = posNumber ? text::formatNumber(*posNumber, u"00") : posNo;
    g_bTradeBarcode = config("TRADE_BARCODE", "0") == "1";
    g_nDispCharLen = read(option::displayWidth);
    g_nDispLine = read(option::displayLines);
    g_nDispHanByte = config("DISPLAY_HAN_BYTE", "2") == "2" ? 1 : 0;
    g_sBillHeader = config("BILL_HEADER", "영 수 증");
    g_bMoneyButton = config("MONEY_BUTTON", "0") == "1";
    g_sImageLogo = config("IMAGE_LOGO", "");
    g_sEBalanceCode = config("EBALANCE_CODE", "");
    // These two are on for anything but "0", unlike the switches above, which need exactly "1".
    g_bPrintBaseOption = config("PRINT_BASE_OPTION", "0") != "0";
    g_bPrintCustAddress = config("PRINT_CUSTOMER_ADDRESS", "0") != "0";
    // Inverted like the tax-free notice: "0" or no entry gives true.
    g_bTradeDelMsg = settings::own().read("환경설정", "TRADE_DEL_MSG", "0") == "0";
}

} // namespace

QString GetOption(const QString& code, const QString& defaultValue, OptionScope scope) {
    const db::Sql sql = "SELECT detail FROM options WHERE " + db::matching(optionKey(code, scope));
    try {
        const auto row = db::row(sql);
        // The default stands in for a missing row, not for an empty detail, which comes back as it
        // is.
        return row ? (*row)["detail"].text() : defaultValue;
    } catch (const Error& error) {
        rethrowInTransaction();
        showQueryFailure(error, sql);
        MsgError(optionFailure, error);
        return defaultValue;
    }
}

bool SaveOption(const QString& code, const QString& value, OptionScope scope) {
    const db::Fields key = optionKey(code, scope);
    try {
        GetCount("options", db::matching(key)); // a table that cannot be read has its own message
    } catch (const Error& error) {
        rethrowInTransaction();
        MsgError(optionFailure, error);
        return false;
    }
    return execTogether([&] { db::upsert("options", key, {{"detail", value}}); });
}

QString storedOption(OptionStore store, const QString& key, const QString& whenMissing) {
    switch (store) {
    case OptionStore::Office:
    case OptionStore::Common:
        return GetOption(key, whenMissing, store == OptionStore::Common ? OptionScope::Common : OptionScope::Office);
    case OptionStore::Pc:
        return settings::own().read("Config", key, whenMissing);
    case OptionStore::Till:
        return settings::own().read("환경설정", key, whenMissing);
    case OptionStore::Van:
        // Has no text to read here and ends in the throw below.
        break;
    }
    throw Error(Error::InvalidArgument, "storedOption: " + key);
}

std::optional<double> NumberOption::valueOf(const QString& stored) const {
    // The reading decides on trailing text: "12abc" gives 12 as a leading number and nothing as a
    // whole one.
    std::optional<double> number;
    if (reading == NumberReading::Whole)
        number = text::parseNumber(stored);
    else if (text::startsWithNumber(stored))
        number = text::leadingNumber(stored);
    // Rounding comes before the range check: 2.5 becomes 2 and 3.5 becomes 4, so with a greatest
    // of 2 a stored 2.5 still passes.
    if (number && !fraction)
        number = std::nearbyint(*number); // halves to the even one
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!number || !(*number >= least && *number <= greatest))
        return std::nullopt;
    return number;
}

QString NumberOption::rangeText() const {
    if (greatest == std::numeric_limits<int>::max())
        return text::numberText(least) + " 이상";
    return text::numberText(least) + " ~ " + text::numberText(greatest);
}

QString NumberOption::defaultText() const {
    return text::numberText(defaultValue);
}

QString NumberOption::refusal() const {
    return QString("%1 설정값은 %2의 숫자여야 합니다.").arg(code, rangeText());
}

NumberOption NumberOption::in(OptionScope scope) const {
    // A copy is changed, so the option it was called on keeps its store.
    NumberOption moved = *this;
    moved.store = scope == OptionScope::Common ? OptionStore::Common : OptionStore::Office;
    return moved;
}

double optionValue(const NumberOption& option, const std::function<void(const QString&)>& unusable) {
    // A missing setting arrives as the default's own text and is checked like any other.
    const QString stored = storedOption(option.store, option.code, option.defaultText());
    if (const std::optional<double> number = option.valueOf(stored))
        return *number;
    if (unusable)
        unusable(stored);
    return option.defaultValue;
}

int numberOption(const NumberOption& option, const std::function<void(const QString&)>& unusable) {
    // Cuts off a fraction: 10.5 gives 10, so use optionValue where it matters.
    return static_cast<int>(optionValue(option, unusable));
}

int wholeOptionNumber(const QString& stored) {
    constexpr int typeMismatch = 13;
    const std::optional<double> number = text::parseNumber(stored);
    if (!number)
        throw Error(typeMismatch, "숫자가 아닌 설정값입니다: " + stored);
    return text::toInt(*number);
}

bool ReadOptions(UnusableOptions unusable) {
    OptionReading read;
    // GetOption deals with its own query failures outside a transaction, so one failed lookup does
    // not stop the rest. After an exception here, globals already assigned keep their new values.
    try {
        readOfficeOptions(read);
        readPcOptions(read);
        for (const NumberOption* option : readWhereUsed)
            read(*option);
        if (unusable == UnusableOptions::Told)
            read.tell();
        return true;
    } catch (const Error& error) {
        rethrowInTransaction();
        reportError(error, "ReadOptions of Module MduMain");
        return false;
    }
}
