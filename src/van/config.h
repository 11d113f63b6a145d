// The card settings of this PC, and completing a request from them.
#pragma once

#include "van/kinds.h"

#include <QString>

// Reads the VAN code and brings g_tVanReq into that company's form. False after saying why the exchange cannot run.
bool LoadVanConfig(bool test);

namespace van {

// A value of `settingsSection` in the shared settings.
QString setting(const QString& key, const QString& fallback = {});
void saveSetting(const QString& key, const QString& value);

inline const QString settingsSection = QStringLiteral("VAN정보");
inline const QString codeKey = QStringLiteral("VAN구분");
inline const QString signPadPortKey = QStringLiteral("SIGNPAD_PORT");

VanCode configuredCode();
int signPadPort(); // 0 without a pad

// Whether the shop does without a signature for the amount of the request.
bool signatureWaived();

// A setting of the company in use, such as "HOST_1"; in test mode "TEST_HOST_1".
QString companySetting(const QString& name, const QString& fallback = {});

// A date in any of the forms that approvals are dated in, rewritten by a pattern of QDate. Any other text stays.
QString approvalDate(const QString& date, const QString& pattern);

// While it lives, this PC is set to that company.
class TemporaryCode {
public:
    explicit TemporaryCode(VanCode code);
    ~TemporaryCode();
    Q_DISABLE_COPY_MOVE(TemporaryCode)

private:
    VanCode m_previous = configuredCode();
};

} // namespace van
