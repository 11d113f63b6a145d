#include "controls/read_record.h"

#include "controls/edit_dialog.h"
#include "support/drivers.h"
#include "support/shop_test.h"

using ReadRecords = ShopTest;

namespace {

// Put into edit mode without begin(), and saving without having read its record.
class UnreadDialog : public EditDialog<QString> {
public:
    UnreadDialog() : EditDialog("UnreadDialog", "메모") { setFields(ui::Form{{"메모", m_memo}}); }
    void editUnread() { setMode(EditMode::Edit); }
    bool written = false;

private:
    void NewRec() override {}
    std::optional<QString> SaveRec() override {
        return store([this] { return written = true; }) ? std::optional<QString>(m_memo->Text()) : std::nullopt;
    }
    HCText* const m_memo = make<HCText>("htMemo", field::korean());
};

} // namespace

TEST_F(ReadRecords, AnEditDialogPutIntoEditModeAnyWayChecksItsSave) {
    auto& dialog = openWindow<UnreadDialog>();
    dialog.editUnread();
    prompts.expectMessage("수정할 자료를 읽지 않고");
    prompts.expectMessage("자료저장을 실패");
    click(dialog, "btnSave");
    EXPECT_FALSE(dialog.written);
    EXPECT_TRUE(dialog.isVisible());
}

// A record to edit is written only once it was read and found. Saved before its read is the window's fault; looked
// for and missing, or not readable, it is simply not found.
TEST_F(ReadRecords, ARecordToEditIsWrittenOnlyOnceFound) {
    const auto missing = [] { return std::optional<QString>(); };
    const auto unreadable = []() -> std::optional<QString> { throw Error(Error::DeviceIo, "읽지 못했습니다."); };
    const std::tuple<const char*, std::function<void(ReadRecord<QString>&)>, std::optional<Saved>> cases[]{
        {"not read", [](auto&) {}, std::nullopt},
        {"not found", [&](auto& record) { record.read(missing); }, Saved::NotFound},
        {"not readable", [&](auto& record) { EXPECT_THROW(record.read(unreadable), Error); }, Saved::NotFound},
    };
    for (const auto& [name, read, saved] : cases) {
        SCOPED_TRACE(name);
        ReadRecord<QString> record;
        record.awaitRead();
        read(record);
        bool written = false;
        const ReadRecord<QString>::Save steps{.write = [&] { return written = true; }, .show = {}};
        if (saved)
            EXPECT_EQ(record.save(steps), *saved);
        else
            EXPECT_THAT([&] { record.save(steps); },
                        testing::Throws<Error>(testing::Property(&Error::number, int(Error::Internal))));
        EXPECT_FALSE(written);
    }
}
