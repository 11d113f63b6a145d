// How an edited cell of a slip is priced and stored.
#pragma once

#include "documents/lines/line_edit.h"
#include "documents/slips/slip_store.h"

// Stores the edit and gives the line as it is now. While `slipCode` is empty the slip is created first, and its code
// is put there. The customer of `header` decides special prices and VAT. After a throw nothing has changed.
DocumentLine storeSlipEdit(TradeKind kind, QString& slipCode, const SlipHeader& header, const LineEdit& edit);

inline const QString slipLineNotStoredText = "자료 저장중 오류가 발생했습니다.";
