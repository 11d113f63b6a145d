#include "pos/sale/refusal.h"

#include "controls/pos/message_box.h"

bool attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const Refusal& refusal) {
        PosMsgInfo(refusal.description());
    } catch (const Error& error) {
        // The touch screens' box, because the Enter of the next scan would answer a standard one unread.
        PosMsgBox(
            {.text = QString("자료를 처리하지 못했습니다.\r\n%1 (%2)").arg(error.description()).arg(error.number()),
             .icon = ui::Icon::Stop});
    }
    return false;
}
