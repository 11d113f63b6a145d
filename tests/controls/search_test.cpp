/*
 * Tests finding a record by typed text: first the find box inside a window, against a stubbed
 * lookup that notes each text asked for, then the chooser of search fields, against real customer
 * rows. The chooser's choice reaches the later searches through the saved settings.
 */
#include "controls/find_box.h"
#include "controls/search_fields_window.h"

#include "support/shop_test.h"

namespace {

struct Slip : ui::Window {
    Slip() : Window("Slip", "") {
        setBody(ui::Column{finder, make<HCText>("memo")});
        on(finder, &ucFindBox::AfterFind, [this](bool found) { finds += found; });
    }

    ucFindBox* finder = make<ucFindBox>("finder", FindKind::Product);
    int finds = 0;
};

class Search : public ShopTest {
protected:
    Search() {
        const auto find = [this](const FindRequest& request) {
            asked << request.text;
            // Only the part before the null may show, as 콜라.
            const CodeName cola{"000007", QString("콜라 ") + QChar::Null + "500ml"};
            return request.text == "콜" ? std::optional(cola) : std::nullopt;
        };
        setFinderLookup(FindKind::Product, {find, [](const QString&) { return QString("사이다"); }});
    }
    // The lookup outlives a case and holds this, so it has to be taken out before the object goes.
    ~Search() override { setFinderLookup(FindKind::Product, {}); }

    static SearchFields customerFields() {
        SearchFields fields("Picker");
        fields.AddFItem("상호", "tname", SearchMode::Contains);
        fields.AddFItem("전화", "telno1", SearchMode::Equals);
        // Set before the settings are read, so that a saved choice replaces the default.
        fields.SelDefFItem(0);
        fields.ReadSetting();
        return fields;
    }

    QStringList asked;
};

TEST_F(Search, TheFinderLooksUpOnceAndMovesOn) {
    auto& slip = openWindow<Slip>();
    compose("콜");
    press(Qt::Key_Return);
    EXPECT_EQ(slip.finder->Text(), "콜라");
    EXPECT_EQ(slip.finder->code(), "000007");
    EXPECT_EQ(focusedName(), "memo");

    press(Qt::Key_Up);
    // The text is unchanged, so Return asks nothing again, and FindName goes by code through the
    // other function.
    press(Qt::Key_Return);
    slip.finder->FindName("000008");
    EXPECT_EQ(slip.finder->Text() + slip.finder->code(), "사이다000008");
    EXPECT_EQ(asked, QStringList{"콜"});
    EXPECT_EQ(slip.finds, 1);
}

TEST_F(Search, ANameThatWasNotFoundHoldsTheFocus) {
    auto& slip = openWindow<Slip>();
    slip.finder->FindName("000008");
    // Typing over a found name drops its code.
    type("x\n");
    EXPECT_EQ(slip.finder->code(), "");
    prompts.expectMessage("거래처가 검색되지 않았습니다.");
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "finder");

    fill(*slip.finder, "\t");
    EXPECT_EQ(focusedName(), "memo");
}

TEST_F(Search, TickedFieldsAreSearchedAndRemembered) {
    addCustomer("한빛상회", {{"telno1", "02-123-4567"}});
    const auto found = [](const QString& word) {
        return rowsOf("SELECT tname FROM customer WHERE " + customerFields().GetSQL(word)).size();
    };
    EXPECT_EQ(found("한빛"), 1);
    EXPECT_EQ(found("021234567"), 0);

    SearchFields fields = customerFields();
    auto& chooser = openWindow<FrmFindFldList>();
    chooser.SetFormMode(fields);
    click(chooser, "chkAll");
    EXPECT_EQ(fields.SelCount(), 2);
    control(chooser, "lstFindFld").setFocus();
    // Both fields are ticked; Space unticks the name, so only the telephone, matched without its
    // dashes, is left.
    press(Qt::Key_Space);
    press(Qt::Key_Escape);
    EXPECT_EQ(found("한빛"), 0);
    EXPECT_EQ(found("021234567"), 1);
}

} // namespace
