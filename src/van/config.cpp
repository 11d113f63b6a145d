/*
 * Reads the card settings of this PC and brings the live request into the form of the configured
 * company. LoadVanConfig() sets the global company code and test flag before it completes the
 * request, because companySetting() and the completing functions read them. TemporaryCode changes
 * the stored code, so it takes effect at the next LoadVanConfig().
 */
#include "van/config.h"

#include "common/byte_text.h"
#include "common/checks.h"
#include "common/messages.h"
#include "core/session.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "van/records.h"
#include "van/reply_text.h"

#include <map>

namespace {

constexpr double signatureFreeLimit = 50000;

struct Company {
    int swipedLength = 0; // an identification number shorter than this was keyed in
    QString datePattern;
    int terminalDigits = 0; // of its test terminal, if it has one
};

const std::map<VanCode, Company> companies{
    {VanCode::Kicc, {16, "yyMMdd", 8}},     {VanCode::Ksnet, {16, "yyMMdd", 10}},
    {VanCode::Nice, {17, "yyMMdd", 10}},    {VanCode::StarPos, {15, "yyyyMMdd", 8}},
    {VanCode::JtNet, {15, "yyyyMMdd", 10}}, {VanCode::KiccPad, {16, "yyMMdd", 8}},
    {VanCode::Kis, {15, "yyMMdd", 8}},      {VanCode::KsnetPad, {16, "yyMMdd", 10}},
    {VanCode::FirstData, {15, "", 8}},      {VanCode::Kcp, {0, "", 10}},
    {VanCode::KsnetCat, {0, "", 10}},       {VanCode::Van16, {0, "yyyyMMdd", 0}},
    {VanCode::Van17, {0, "yyyyMMdd", 0}},
};

void saveCode(VanCode code) {
    settings::shared().write(van::settingsSection, van::codeKey, int(code));
}

// Both flags are only ever added to, so one that the caller has set stays set. With a swiped
// length of 16, a ten-digit number counts as keyed in. The length is tested before the card data
// is rewritten below.
void completeCashReceipt(VanRequest& request, const Company& company) {
    const QString number = GetFirstToken(request.sCardData, "=");
    request.bKeyIn |= request.sCardData.size() < company.swipedLength;
    request.bExpenseProof |= CheckBizNo(number);
    if (g_nVanCode == VanCode::Nice)
        request.sCardData = number + '=' + text::formatNumber(text::leadingNumber(request.sAllot), u"0000");
    else if (g_nVanCode == VanCode::StarPos)
        request.sCardData = number;
}

void completeRequest(VanRequest& request, const Company& company) {
    // Dashes go first, since the length test for cash receipts and the number kept in g_tVanRes
    // need the plain data.
    request.sCardData.remove('-');
    g_tVanRes.sCardNo = GetFirstToken(request.sCardData, "=");
    // The four characters after the first "=", or nothing if only a number was given. Read before
    // completeCashReceipt(), which may replace what follows the "=".
    request.sYearMon = request.sCardData.section('=', 1).left(4);
    if (van::isCashReceipt(g_nVanKind))
        completeCashReceipt(request, company);
    if (!company.datePattern.isEmpty())
        request.sOrgAgreeDate = van::approvalDate(request.sOrgAgreeDate, company.datePattern);
    // A test replaces the caller's terminal number with the stored test number, or with as many
    // zeros as the company's numbers have digits.
    if (g_bVanTest && company.terminalDigits > 0)
        request.sDanNo = van::companySetting("DANNO", QString(company.terminalDigits, '0'));
}

} // namespace

bool LoadVanConfig(bool test) {
    g_nVanCode = van::configuredCode();
    g_bVanTest = test;
    g_sKisCashier.clear();
    const auto company = companies.find(g_nVanCode);
    // A company without an entry gets the defaults: no length counts as keyed in, and the date and
    // terminal number stay as they came.
    completeRequest(g_tVanReq, company == companies.end() ? Company() : company->second);

    if (g_nVanCode == VanCode::Ksnet || g_nVanCode == VanCode::KsnetPad)
        g_sKsnetId = test ? QString() : van::setting("KSNET_ID", "ZKSHOPX1");
    if (g_nVanCode == VanCode::Kis) {
        if (test) {
            MsgInfo("현재는 실제 환경입니다. Debug Mode 에서 테스트 하세요.");
            return false;
        }
        // Staff code 7 and an sFCode ending in 123456 give "007123456".
        g_sKisCashier = LPad(QString::number(g_nStaffCode), 3, u'0') + g_tVanReq.sFCode.right(6);
    }
    return true;
}

namespace van {

QString setting(const QString& key, const QString& fallback) {
    return settings::shared().read(settingsSection, key, fallback);
}

void saveSetting(const QString& key, const QString& value) {
    settings::shared().write(settingsSection, key, value);
}

VanCode configuredCode() {
    return VanCode(text::leadingInt(setting(codeKey)));
}

int signPadPort() {
    return text::leadingInt(setting(signPadPortKey));
}

// Both must hold: the shop's own setting is 1, and the amount is at most the limit, so exactly
// 50000 still needs no signature.
bool signatureWaived() {
    return text::leadingNumber(settings::own().read("Config", "POS_5만원이하무서명")) == 1 &&
           text::leadingNumber(g_tVanReq.sPrice) <= signatureFreeLimit;
}

QString companySetting(const QString& name, const QString& fallback) {
    return setting((g_bVanTest ? "TEST_" : "") + name + '_' + QString::number(int(g_nVanCode)), fallback);
}

QString approvalDate(const QString& date, const QString& pattern) {
    // Six digits are taken as a year of this century: "240315" is read as 20240315. Text with
    // anything but digits goes to recognizeDate().
    const QDate day = text::isDigits(date) ? QDate::fromString(date.size() == 6 ? "20" + date : date, u"yyyyMMdd")
                                           : recognizeDate(date);
    return day.isValid() ? day.toString(pattern) : date;
}

// m_previous is initialised before this body runs, so it holds the code from before the change.
TemporaryCode::TemporaryCode(VanCode code) {
    saveCode(code);
}

// Nested objects are destroyed in reverse order, so each puts back the code that it found.
TemporaryCode::~TemporaryCode() {
    trap("TemporaryCode of Module modCashCard", [this] { saveCode(m_previous); });
}

} // namespace van
