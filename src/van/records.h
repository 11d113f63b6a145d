// The live records of the one exchange in progress.
#pragma once

#include "van/kinds.h"

#include <QByteArray>
#include <QString>

#include <array>

// Whose number a cash receipt carries, for the terminals that ask.
enum class IdKind { Unstated = 0, Consumer = 1, Business = 2, SelfIssued = 3 };

struct VanRequest {
    QString sFCode;    // the sale's code, under which the exchange is stored
    QString sDanNo;    // terminal number
    QString sWorkNum;  // the shop's business number, without dashes
    QString sCardData; // card track, keyed card number or identification number
    bool bKeyIn = false;
    QString sYearMon; // expiry, YYMM; taken from the track
    QString sPrice;   // whole won, digits only
    QString sVat;     // empty or "-1" when not stated
    QString sAmt2;    // the tax-free part, likewise
    QString sAllot;   // instalment months; "00" for a lump sum
    bool bExpenseProof = false;
    IdKind nIdKind = IdKind::Unstated;
    // The approval being cancelled. The date is given as YYYY-MM-DD and rewritten in the company's form.
    QString sOrgAgreeNo;
    QString sOrgAgreeDate;
};

struct VanReply {
    QString sResponse;
    QString sVanMsg;
    QString sVanNotice; // lines parted by CR LF
    QString sCardNo;    // in the clear: show it through MaskCardNo()
    QString sAgreeNo;
    QString sAgreeDate;
    QString sAgreeWeek;
    QString sUniNo;  // the company's own number of the transaction
    QString sOutCom; // card name
    QString sBuyCom; // acquirer's code
    QString sBuyIINo;
    QString sMemCom; // acquirer's name
    QString sMemNo;  // merchant number
    QString sTradeNo;
    QString sTradeNo17;
};

// KIS and First Data take their requests field by field.
struct KisRequest {
    QString sMsgCode;
    QString sTermNo;
    QString sCashier;
    QString sEntry;
    QString sCardData;
    QString sPurpose;
    QString sAllot;
    QString sAmount;
    QString sZeroAmount;
    QString sOrgAgreeNo;
    QString sOrgAgreeDate;
    QString sSignMark;
    QByteArray abSignFile;
    int nSignFileLen = 0;
};

struct KisReply {
    static constexpr std::array widths{1, 2, 3, 6, 8, 6, 4, 6, 2, 2, 20, 10, 8, 20, 20, 40, 5, 8, 80, 1, 1};
    std::array<QString, widths.size()> fields;

    const QString& replyCode() const { return fields[6]; }
};

struct FdRequest {
    static constexpr int signatureBytes = 1601;

    QString sSoftId;
    QString sSoftTag;
    QString sCardData;
    QString sCashId;
    QString sEntry;
    QString sAllot;
    QString sPurpose;
    QString sAmount;
    QString sReserved1;
    QString sVatAmount;
    QString sReserved2;
    QString sReserved3;
    QString sReserved4;
    QString sReserved5;
    QByteArray abSignData;
    QString sZeroFlag;
    QString sOrgAgreeNo;
    QString sOrgAgreeDate;
};

inline VanRequest g_tVanReq;
inline VanReply g_tVanRes;
inline KisRequest g_tKisReq;
inline KisReply g_tKisRes;
inline FdRequest g_tFdReq;

inline VanCode g_nVanCode = VanCode::Kicc;
inline VanKind g_nVanKind = VanKind::CardApproval;
inline bool g_bVanTest = false;

inline QString g_sKsnetId;
inline QString g_sKisCashier; // for NICE, the transaction number
inline QString g_sPreRequest; // the terminal opening, or what the KICC pad is taking a signature for

inline bool g_bSignNeeded = false;
inline bool g_bSignOK = false;
inline QString g_sSignData;

// Blanks the records and deletes the last customer's signature.
void ClearVanData();

namespace van {

QString signatureFile();

} // namespace van
