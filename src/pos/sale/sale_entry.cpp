/*
 * Turns typed text, scans and caller numbers into changes of the cart. enter takes the text,
 * empties the entry and picks the path by m_awaited first and m_mode second; queued scans skip the
 * entry and come straight to enterBarcode. Products added here end in itemAdded, which notes them
 * for a later stock check and redraws. The steps throw a Refusal for the cashier, so they have to
 * run inside work.
 */
#include "pos/sale/sale_screen.h"

#include "controls/pos/message_box.h"
#include "controls/pos/pos_style.h"
#include "core/calls.h"
#include "core/lookups.h"
#include "core/options.h"
#include "platform/text/number.h"
#include "platform/ui/theme.h"
#include "pos/lookup/find_or_add.h"
#include "pos/lookup/quick_product.h"
#include "pos/sale/refusal.h"

namespace {

// Indexed by EntryMode, so the order must follow that enum.
constexpr const char* modeHints[]{"바코드·수량 (Tab 전환)", "상품명 (Tab 전환)", "회원번호·이름·전화번호"};
constexpr QColor awaitingColor{255, 246, 204};

} // namespace

void fPMain1024::setMode(EntryMode mode, Awaited awaited) {
    // The empty placeholder marks the first call, which must get through even if the mode already
    // has the wanted value, because nothing has been painted yet.
    if (mode == m_mode && awaited == m_awaited && !m_entry->placeholderText().isEmpty())
        return;
    m_mode = mode;
    m_awaited = awaited;
    for (int i = 0; i < m_modeButtons.size(); ++i) {
        // While a number is awaited no mode button is lit, since the text will not be used as a
        // search.
        if (i == int(mode) && awaited == Awaited::Nothing) {
            ui::setColors(m_modeButtons[i], ui::color::accent, Qt::white);
        } else {
            styled(m_modeButtons[i], PosButton::Blue);
        }
    }
    m_entry->setIMEMode(mode == EntryMode::ProductName ? ImeMode::Korean : ImeMode::Latin);
    ui::setColors(m_entry, awaited == Awaited::Nothing ? ui::color::field : awaitingColor);
    m_entry->setPlaceholderText(awaited == Awaited::Nothing    ? modeHints[int(mode)]
                                : awaited == Awaited::Quantity ? "바꿀 수량"
                                : typedPriceIsPercent()        ? "할인율(%)"
                                                               : "바꿀 단가");
}

void fPMain1024::resetEntry() {
    m_entry->clear();
    setMode(startingEntryMode());
}

void fPMain1024::enter() {
    work([this] {
        const QString text = m_entry->Text().trimmed();
        // Copied, because resetEntry sets both members back.
        const EntryMode mode = m_mode;
        const Awaited awaited = m_awaited;
        resetEntry(); // now, so that a refused text does not stand in front of the next scan

        // The order matters. An awaited number wins over everything, and member mode comes before
        // the short quantity, so that digits typed for a member are not taken as a quantity.
        if (awaited != Awaited::Nothing)
            takeNumber(awaited, text);
        else if (mode == EntryMode::Member)
            searchMember(ConvBarCode(text));
        else if (isCardTrack(text)) // a search would show it, log it and offer to store it as a barcode
            throw Refusal("카드는 계산 창에서 [카드 승인]을 누른 뒤 읽어 주세요.");
        else if (shortQuantity(text))
            takeNumber(Awaited::Quantity, text);
        else if (mode == EntryMode::Barcode)
            enterBarcode(text);
        else
            searchProduct(text, fPProd_Save::Name);
    });
}

void fPMain1024::enterBarcode(const QString& scanned) {
    const QString barcode = ConvBarCode(scanned);
    if (barcode.isEmpty())
        return;
    const std::optional<ScaleLabel> label = readScaleLabel(barcode);
    // A barcode that merely looks like a scale label is not lost: if its item is unknown, the
    // whole code is still looked up as an ordinary product.
    if (const auto weighed = label ? GetProdByBarCode(label->itemBarcode) : std::nullopt)
        return itemAdded(m_cart.addWeighed(weighed->code, label->amount));
    if (const auto product = GetProdByBarCode(scanned))
        return itemAdded(m_cart.add(product->code));

    if (label)
        throw Refusal("[" + label->itemBarcode + "]은(는) 등록된 저울 상품이 아닙니다.");
    // Tested after the lookup, so a product registered under a code with a wrong check digit can
    // still be sold.
    if (hasWrongCheckDigit(barcode))
        throw Refusal("[" + barcode + "]은(는) 올바른 바코드가 아닙니다.\r\n다시 읽어 주세요.");
    searchProduct(barcode, fPProd_Save::Barcode);
}

void fPMain1024::searchProduct(const QString& text, int quickAddField) {
    if (const std::optional<CodeName> product = FindInListOrAdd(LookupKind::Product, text, quickAddField))
        itemAdded(m_cart.add(product->code));
}

void fPMain1024::searchMember(const QString& text) {
    if (const std::optional<CodeName> customer = FindInListOrAdd(LookupKind::Customer, text))
        setCustomer(customer->code);
}

void fPMain1024::itemAdded(int index) {
    // Kept free of duplicates: three scans of one product in a row lead to one check, which reads
    // the cart's quantity at that time.
    if (const QString product = m_cart.lines()[index].productCode; !m_uncheckedStock.contains(product))
        m_uncheckedStock << product;
    showCart(index);
}

void fPMain1024::takeNumber(Awaited which, const QString& text) {
    // Enter on an empty entry gives up the change; enter has already ended the waiting.
    if (text.isEmpty())
        return;
    const std::optional<double> number = text::parseNumber(text);
    if (!number)
        throw Refusal("숫자를 입력하세요.");
    if (which == Awaited::Price)
        return changePrice(*number);
    m_cart.setQuantity(currentIndex(), *number);
    // A new quantity needs a stock check just as a new line does; a new price does not.
    itemAdded(currentIndex());
}

void fPMain1024::changePrice(double typed) {
    const int index = currentIndex();
    m_cart.setPrice(index, changedPrice(m_cart.lines().value(index).price, typed));
    showCart(index);
    const SaleLine line = m_cart.lines()[index];
    // What is stored is the price the line has now, not the typed number, which may be a
    // percentage.
    if (GetOption("상품단가변경", "0") == "1" && PosMsgYesNo("상품의 기초단가도 변경 하시겠습니까?"))
        refuseUnlessSaved(storeSalePrice(line.productCode, line.price));
}

void fPMain1024::setCustomer(const QString& code) {
    m_cart.setCustomer(code);
    showCustomer();
    showCart();
}

// True means that a number was passed on to the member search, not that a member was found. An
// empty Telno takes the next waiting number.
bool fPMain1024::InputFromSeeID(const QString& Telno) {
    // Checked first, so that a waiting number is not taken from its list in vain.
    if (m_busy || !m_cart.isEmpty())
        return false;
    const QString number = Telno.isEmpty() ? PopSeeIDStanby() : Telno;
    if (number.isEmpty())
        return false;
    // Must precede enter, which chooses the search by the mode it finds.
    setMode(EntryMode::Member);
    m_entry->setText(number);
    enter();
    return true;
}
