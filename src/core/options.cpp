#include "core/options.h"

#include "common/messages.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

namespace {

const char* const optionFailure = "프로그램 수행도중 오류가 발생했습니다.";

db::Fields optionKey(const QString& code, OptionScope scope) {
    return {{"code", code}, {"ocode", scope == OptionScope::Common ? headOfficeCode : g_nOfficeCode}};
}

void readOfficeOptions() {
    g_nQtyDec = numberOption("수량소수점수", 0);
    g_nPriceDec = numberOption("단가소수점수", 0);
    g_nAmtDec = numberOption("금액소수점수", 0);
    g_nVatRound = static_cast<VatRounding>(numberOption("부가세소수처리", 0));
    g_nVatMode = static_cast<VatMode>(wholeOptionNumber(GetOption("부가세", "1")));
    g_nVatRate = numberOption("부가세율", 10);
    g_bBkBill = GetOption("bk_bill", "", OptionScope::Common) == "YES";
    g_bTaxFreeNotice = GetOption("면세알림숨김", "0") == "0";
}

void readPcOptions() {
    const auto config = [](const char* key, const char* defaultValue) {
        return settings::own().read("Config", key, defaultValue);
    };
    const QString posNo = settings::own().read("환경설정", "POSNO", "01");
    const std::optional<double> posNumber = text::parseNumber(posNo);
    g_sPosNo = posNumber ? text::formatNumber(*posNumber, u"00") : posNo;
    g_bTradeBarcode = config("TRADE_BARCODE", "0") == "1";
    g_nDispCharLen = text::leadingInt(config("DISPLAY_CHAR_LEN", "32"));
    g_nDispLine = text::leadingInt(config("DISPLAY_LINE", "2"));
    g_nDispHanByte = config("DISPLAY_HAN_BYTE", "2") == "2" ? 1 : 0;
    g_sBillHeader = config("BILL_HEADER", "영 수 증");
    g_bMoneyButton = config("MONEY_BUTTON", "0") == "1";
    g_sImageLogo = config("IMAGE_LOGO", "");
    g_sEBalanceCode = config("EBALANCE_CODE", "");
    g_bPrintBaseOption = config("PRINT_BASE_OPTION", "0") != "0";
    g_bPrintCustAddress = config("PRINT_CUSTOMER_ADDRESS", "0") != "0";
    g_bTradeDelMsg = settings::own().read("환경설정", "TRADE_DEL_MSG", "0") == "0";
}

} // namespace

QString GetOption(const QString& code, const QString& defaultValue, OptionScope scope) {
    const db::Sql sql = "SELECT detail FROM options WHERE " + db::matching(optionKey(code, scope));
    try {
        const auto row = db::row(sql);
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

int numberOption(const QString& code, int defaultValue, OptionScope scope,
                 const std::function<void(const QString&)>& unusable, int least) {
    const QString stored = GetOption(code, QString::number(defaultValue), scope);
    if (text::startsWithNumber(stored) && text::leadingInt(stored) >= least)
        return text::leadingInt(stored);
    if (unusable)
        unusable(stored);
    return defaultValue;
}

int wholeOptionNumber(const QString& stored) {
    constexpr int typeMismatch = 13;
    const std::optional<double> number = text::parseNumber(stored);
    if (!number)
        throw Error(typeMismatch, "숫자가 아닌 설정값입니다: " + stored);
    return text::toInt(*number);
}

bool ReadOptions() {
    try {
        readOfficeOptions();
        readPcOptions();
        return true;
    } catch (const Error& error) {
        rethrowInTransaction();
        reportError(error, "ReadOptions of Module MduMain");
        return false;
    }
}
