/*
 * Exercises the address search from its query up to its windows, and the download that installs
 * the files being searched. A province's file is either laid down directly or offered by a local
 * web server; windows are then driven by keys and clicks, and the outcome is read from grids,
 * fields, stored settings and the folder's contents. Expected prompts are queued before the action
 * that raises them, and handlers for nested windows before the call that opens them. The
 * remembered tab and province sit in settings::own(), so a test writes them before the search
 * window opens.
 */
#include "masterdata/addresses/address_lookup.h"
#include "masterdata/addresses/address_window.h"
#include "masterdata/addresses/pos_address_window.h"
#include "masterdata/customers/customer_dialog.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/zip.h"
#include "shop/address_files.h"
#include "support/full_disk.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"
#include "support/web_server.h"

#include <QDir>

#include <zip.h>

namespace {

// These positions recur in the names chkAreaDB_0 and chkAreaDB_3. The province combo is shifted by
// one, so Busan at position 3 is list index 4 there.
const Province& seoul = provinces()[0];
const Province& busan = provinces()[3];

class Addresses : public ShopTest {
protected:
    static void install(const Province& province) { shop::makeRoadFile(province.path(), province.caption); }

    // Stores the choice that frmZipcode writes when it is closed. Position 0 searches all
    // provinces and province n of provinces() is stored as n + 1, so 1 stands for Seoul.
    static void remember(AddressForm tab, int provincePosition) {
        settings::own().write("우편번호", "TAB", static_cast<int>(tab));
        settings::own().write("우편번호", "시도선택", provincePosition);
    }

    static Sheet& listOf(const QWidget& window) { return control<Sheet>(window, "spList"); }
    static HCText* box(const QWidget& window, int index) {
        return &control<HCText>(window, "htField_" + QString::number(index));
    }

    // The mode is set before the window is shown, so the dialog opens ready for a new sales
    // customer.
    static FrmCust_save& openCustomerDialog() {
        ui::window<FrmCust_save>().SetFormMode(EditMode::Add, TradeKind::Sale);
        return openWindow<FrmCust_save>();
    }
};

TEST_F(Addresses, AreFoundByRoadParcelBuildingAndPostalCode) {
    install(seoul);
    db::Connection file(seoul.path());
    using enum AddressForm;
    // A filter holds the form, district, word, number and building name. A road must be given
    // whole ("새싹" finds nothing), while a parcel word matches from its start ("달맞" finds 달맞이리,
    // "싹동" finds nothing). A plain dot stands for the middle dot of 3·1길, and a postal code works
    // as a word. Number 10 also finds 10-2, and the third part of 12-3-4 does not prevent the hit
    // on 12-3. The quotes in the last word are searched for as text.
    const std::pair<AddressFilter, int> cases[] = {
        {{Road, "", "새싹로"}, 3},       {{Road, "", "새싹"}, 0},
        {{Road, "", "3.1길"}, 1},        {{Road, "", "01001"}, 2},
        {{Road, "", "새싹로", "10"}, 2}, {{Road, "", "새싹로", "10-2"}, 1},
        {{Road, "", "", "", "아파"}, 1}, {{Road, "누리시 해솔구", "새싹로"}, 0},
        {{Parcel, "", "새싹2"}, 1},      {{Parcel, "", "달맞"}, 1},
        {{Parcel, "", "싹동"}, 0},       {{Parcel, "", "새싹", "12-3-4"}, 1},
        {{Parcel, "", "' OR ''='"}, 0},
    };
    for (const auto& [filter, count] : cases)
        EXPECT_EQ(file.query(addressQuery(filter)).size(), count) << addressQuery(filter).displayText().toStdString();

    QStringList written;
    // A filter with only its form set returns every address of the file, here four.
    for (const db::Row& address : file.query(addressQuery({Road})))
        written << roadAddressOf(address) + " = " + parcelAddressOf(address);
    written.replaceInStrings("서울특별시 ", "");
    EXPECT_THAT(written, testing::ElementsAre("가람구 새싹로 10 (새싹동, 한빛빌딩) = 가람구 새싹동 12-3 한빛빌딩",
                                              "가람구 새싹로 지하 10-2 (새싹동) = 가람구 새싹동 12", testing::_,
                                              "누리시 해솔구 별빛면 3·1길 5 = 누리시 해솔구 별빛면 달맞이리 산 7"));
    // The province and district are dropped in both forms. The township 별빛면 goes too for a road,
    // which is unique without it here, but stays in front of a parcel.
    EXPECT_EQ(streetPartOf("경기도 누리시 해솔구 별빛면 3·1길 5", Road), "3·1길 5");
    EXPECT_EQ(streetPartOf("경기도 누리시 해솔구 별빛면 달맞이리 7", Parcel), "별빛면 달맞이리 7");
}

TEST_F(Addresses, TheWindowChecksItsInputAndSearchesEveryInstalledProvince) {
    install(seoul);
    install(busan);
    // Index 0 makes the search cross province files, which the two installed ones need in order to
    // appear in one list.
    remember(AddressForm::Road, 0);
    auto& window = openWindow<frmZipcode>();
    prompts.expectMessage("[도로명]을 2자 이상");
    type("새\n");
    fill(window, "txtRoad", "새싹로");
    prompts.expectMessage("건물번호는 숫자 형식만");
    // The window refuses a third number part, although addressQuery itself accepts one for a
    // parcel.
    fill(window, "txtBildingNo", "12-3-4\n");

    // The other provinces have no file. Answering no to the offer to download them lets the search
    // go on with those that are installed.
    prompts.expectNo("아직 다운로드 되지 않은");
    fill(window, "txtBildingNo", "45\n");
    EXPECT_EQ(control<QLabel>(window, "lblRoadCount").text(), "조회 건수: 4 건");
    EXPECT_EQ(rowText(listOf(window), 4), "0|01002|지  번|부산광역시 가람구 새싹동 88 푸른아파트|행정동: 새싹2동");

    // Index 4 is Busan. 새싹로 lies in 가람구, so narrowing the district to 누리시 해솔구 leaves no hit, and
    // the message repeats both search terms.
    control<HCCombo>(window, "cmbSiDo").setListIndex(4);
    control<HCCombo>(window, "cmbSiGunGu").setCurrentText("누리시 해솔구");
    prompts.expectMessage("해당 주소를 찾을 수 없습니다.\r\n\r\n검색어 : 새싹로\r\n\r\n건물번호 : 45");
    press(Qt::Key_F5);
    // With an empty list there is nothing to take, so the button asks for a choice and the window
    // stays open.
    prompts.expectMessage("리스트에서 선택하세요.");
    click(window, "btnSel");

    control<QTabWidget>(window, "SSTab1").setCurrentIndex(0);
    click(window, "chkOnly");
    fill(window, "txtDong", "별빛\n");
    EXPECT_EQ(columnText(listOf(window), 3), "지  번");
    click(window, "btnClose");
    // Closing without a choice leaves Post() empty but still stores the tab and province: tab 0
    // and index 4 read together as "04".
    EXPECT_EQ(window.Post(), "");
    EXPECT_EQ(settings::own().read("우편번호", "TAB") + settings::own().read("우편번호", "시도선택"), "04");
}

TEST_F(Addresses, AnOldFileThatCannotBeSearchedAsksForAnUpdate) {
    // The limit is 2015-08-08, itself still current. A date with dots and a one-digit month is
    // understood, and a version that is no date counts as old. The old version has to stay last,
    // because the file it leaves behind is the one searched below.
    const std::pair<QString, bool> versions[] = {
        {"2015-08-08", false}, {"2016.1.5", false}, {"?", true}, {"2015-08-07", true}};
    for (const auto& [version, isOld] : versions) {
        shop::makeRoadFile(seoul.path(), seoul.caption, version);
        EXPECT_EQ(IsOldAreaDB(seoul), isOld) << version.toStdString();
    }
    remember(AddressForm::Parcel, 1);
    auto& window = ui::window<frmZipcode>();
    // Without its table the query fails. For an old file that failure becomes the request to
    // update, followed by the usual message that nothing was found.
    db::Connection(seoul.path()).exec("DROP TABLE Post");
    prompts.expectMessage("※구버전의 우편DB파일이 있습니다.");
    prompts.expectMessage("해당 주소를 찾을 수 없습니다.");
    window.InitForm("새싹");
}

TEST_F(Addresses, AClosedSearchLeavesTheFieldsAndReturnsToThePostalCode) {
    const FrmCust_save& dialog = openCustomerDialog();
    box(dialog, 9)->setText("012345");
    box(dialog, 10)->setText("옛 주소");
    prompts.expectNo("아직 다운로드 되지 않은");
    prompts.expectMessage("'012-345' (을)를 찾을 수 없습니다.");
    // The handler runs while ZipFieldLookup is waiting for the search window, so it must be queued
    // before that call.
    prompts.expectWindow<frmZipcode>([](frmZipcode& window) { click(window, "btnClose"); });
    ZipFieldLookup(box(dialog, 9), box(dialog, 10), box(dialog, 11));
    // Lets pending events run, since the focus is checked next.
    settle();
    EXPECT_EQ(box(dialog, 10)->Text(), "옛 주소");
    EXPECT_EQ(focusedName(), "htField_9");
}

TEST_F(Addresses, TheSaleScreenTakesASingleHitAtOnceAndListsSeveral) {
    const FrmCust_save& form = openCustomerDialog();
    // Overwrites the postal code with the word, runs the lookup and returns code and address as
    // one string, so "|" means that both fields are empty.
    const auto lookUp = [&](const QString& word) {
        box(form, 9)->setText(word);
        posZipFieldLookup(box(form, 9), box(form, 10), box(form, 11));
        return box(form, 9)->Text() + "|" + box(form, 10)->Text();
    };
    prompts.expectMessage("우편번호파일이 없어졌거나 옮겨졌습니다.");
    prompts.expectMessage("해당하는 주소가 검색되지 않습니다.");
    EXPECT_EQ(lookUp("별빛"), "|");
    // The failed lookup must not leave an empty database behind, which would hide the missing file
    // from the next lookup.
    EXPECT_FALSE(QFile::exists(addressFilePath("dbPost.mdb")));

    shop::makeParcelFile(addressFilePath("dbPost.mdb"));
    // One hit fills the fields without opening the list, and a six-digit code is written with its
    // dash.
    EXPECT_EQ(lookUp("별빛"), "012-345|강원 누리군 별빛면");
    EXPECT_EQ(lookUp("100012"), "100-012|서울 가람구 새싹2동");
    // Two places begin with 새싹, so the list opens, and Return takes its first line.
    prompts.expectWindow<fPZipcode>([](fPZipcode&) { press(Qt::Key_Return); });
    EXPECT_EQ(lookUp("새싹"), "100-011|서울 가람구 새싹1동");

    prompts.expectWindow<fPZipcode>([&](fPZipcode& window) {
        prompts.expectMessage("'싹'' 를 찾을 수 없습니다.");
        type("싹'\n");
        // An empty word asks before listing the whole file, which has three rows.
        control<HCText>(window, "txtInput").reset();
        prompts.expectYes("우편번호 전체 검색을 하시겠습니까?");
        press(Qt::Key_F5);
        EXPECT_EQ(listOf(window).rowCount(), 3);
        click(window, "cmdEnd");
    });
    EXPECT_EQ(lookUp(""), "|");
}

// Adds a local web server to the address tests. The server is a member, so it is already running
// when the constructor body stores its host as the place to download from.
class AddressDownload : public Addresses {
protected:
    AddressDownload() { settings::own().write("Config", "WebHost", server.host()); }

    // Builds the file in the scratch folder and returns its bytes. The version date can be found
    // in them as plain text, which the test with one changed byte relies on.
    QByteArray fileOf(const Province& province) {
        shop::makeRoadFile(scratchPath("new.mdb"), province.caption, "2025-06-01");
        return *sys::readFile(scratchPath("new.mdb"));
    }

    // The entries are stored uncompressed.
    QByteArray archiveOf(const QList<std::pair<QString, QByteArray>>& entries) {
        zip_t* zip = zip_open(qUtf8Printable(scratchPath("a.zip")), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, content] : entries) {
            // The final 0 leaves the buffer with the caller, and libzip reads it only in
            // zip_close. The contents must therefore outlive the loop, which they do because the
            // bindings refer into entries.
            zip_source_t* source = zip_source_buffer(zip, content.constData(), content.size(), 0);
            zip_set_file_compression(zip, zip_file_add(zip, qUtf8Printable(name), source, 0), ZIP_CM_STORE, 0);
        }
        // The archive is written here, so the file can be read back only after this call.
        zip_close(zip);
        return *sys::readFile(scratchPath("a.zip"));
    }

    void offerOnly(const Province& province) {
        const QByteArray archive = archiveOf({{province.fileName(), fileOf(province)}});
        // The handler outlives this function, so it captures the archive and the province by copy.
        // Requests for other paths get a 404, which is how a province missing from the server is
        // played.
        server.respond = [=](const QByteArray& request) {
            const bool asked = request.contains(" /download/zipcode2/db/" + province.archiveName().toUtf8());
            return asked ? WebServer::reply(archive) : WebServer::reply({}, 404);
        };
    }

    // Maps each name in the address folder to its bytes, so two snapshots compare both the set of
    // files and their contents. An entry that cannot be read as a file counts as empty but still
    // shows by its name.
    static QMap<QString, QByteArray> folderContent() {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(addressFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            files[name] = sys::readFile(addressFilePath(name)).value_or("");
        return files;
    }

    WebServer server;
};

TEST_F(AddressDownload, AProvinceIsFetchedSearchedByRoadAndTakenIntoTheDialog) {
    offerOnly(seoul);
    remember(AddressForm::Road, 1);
    const FrmCust_save& dialog = openCustomerDialog();
    prompts.expectYes("조회 하려는 시/도 도로명 DB가 존재하지 않습니다.");
    prompts.expectWindow<frmZipcode>([&](frmZipcode& window) {
        prompts.expectYes("정말 [서울특별시] 도로명 우편번호로");
        prompts.expectMessage("정상적으로 완료 되었습니다.");
        click(window, "cmdDownloadStart");
        // The districts are read from the file just installed, so the combo is filled without
        // reopening the window.
        EXPECT_EQ(control<HCCombo>(window, "cmbSiGunGu").ListCount(), 3);
        EXPECT_EQ(focusedName(), "txtRoad");
        // The word typed in the dialog is already in the road field, so Return searches at once.
        press(Qt::Key_Return);
        doubleClickCell(listOf(window), 5, 4);
    });
    fill(dialog, "htField_9", "새싹로\n");

    EXPECT_EQ(box(dialog, 9)->Text(), "01002");
    EXPECT_EQ(box(dialog, 10)->Text(), "서울특별시 가람구 새싹로 45 (새싹동, 푸른아파트)");
    EXPECT_EQ(focusedName(), "htField_10");
    // Neither the downloaded archive nor a temporary file stays behind.
    EXPECT_EQ(folderContent().keys(),
              (QStringList{"dbMain.mdb", "dbMain.mdb-pages", "dbMain.mdb.lock", "dbPost_Seoul.mdb"}));
}

TEST_F(AddressDownload, ABadArchiveChangesNoFile) {
    install(seoul);
    const QByteArray content = fileOf(seoul);
    const QByteArray good = archiveOf({{seoul.fileName(), content}});
    // The first case cuts the finished reply, so fewer bytes arrive than its header was made for;
    // the second cuts the archive before it is wrapped, so only the archive is incomplete. The
    // changed date keeps its length, which leaves the checksum as the sign of damage. The names
    // with "../" must neither count as the province's file nor be written outside the folder.
    const std::pair<const char*, QByteArray> replies[] = {
        {"transfer cut off", WebServer::reply(good).chopped(100)},
        {"archive cut off", WebServer::reply(good.chopped(100))},
        {"one changed byte", WebServer::reply(QByteArray(good).replace("2025-06-01", "2025-06-02"))},
        {"no archive", WebServer::reply("<html>")},
        {"no database", WebServer::reply(archiveOf({{seoul.fileName(), "text"}}))},
        {"escaping names", WebServer::reply(archiveOf({{"../" + seoul.fileName(), content}, {"../dbMain.mdb", "x"}}))},
    };
    auto before = folderContent();
    for (const auto& [fault, reply] : replies) {
        server.always(reply);
        EXPECT_NE(downloadProvince(seoul).outcome, Download::Installed) << fault;
        EXPECT_TRUE(folderContent() == before) << fault;
    }

    // An additional entry does no harm: only the province's own file is unpacked, so the main
    // database keeps its content.
    server.always(WebServer::reply(archiveOf({{"dbMain.mdb", "x"}, {seoul.fileName(), content}})));
    EXPECT_EQ(downloadProvince(seoul).outcome, Download::Installed);
    before[seoul.fileName()] = content;
    EXPECT_TRUE(folderContent() == before);
}

TEST_F(AddressDownload, AMissingProvinceStopsAChosenRunButNotARunOfAll) {
    offerOnly(busan);
    auto& window = openWindow<frmZipcode>();
    prompts.expectYes("정말 최신 우편번호로 업데이트 하시겠습니까?");
    click(window, "btnDBUpdate");
    prompts.expectMessage("다운로드 할 항목에 체크를 해주세요!");
    click(window, "cmdDownloadStart");

    click(window, "chkAreaDB_0");
    click(window, "chkAreaDB_3");
    // Seoul comes first and is not on the server. A run of chosen provinces ends there, so Busan
    // is not fetched although it is offered.
    prompts.expectYes("[서울특별시, 부산광역시]");
    prompts.expectMessage("dbPost_Seoul.zip 파일이 존재하지 않습니다.");
    click(window, "cmdDownloadStart");
    EXPECT_FALSE(busan.isInstalled());

    click(window, "chkAreaDBAll");
    // A run of all goes on past missing provinces. It still reports failure at the end, yet Busan
    // has been installed.
    prompts.expectYes("정말 [전체]");
    prompts.expectMessage("우편번호 최신 업데이트 실패하였습니다.");
    click(window, "cmdDownloadStart");
    EXPECT_TRUE(busan.isInstalled());
}

// A folder that is full, at the download or at the unpacking, is told as that, with the file and the system's reason.
TEST_F(AddressDownload, AFullFolderIsToldWithTheFileAndTheTrueReason) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit here";
    const QByteArray content = fileOf(seoul);
    zip_t* zip = zip_open(qUtf8Printable(scratchPath("packed.zip")), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(zip, qUtf8Printable(seoul.fileName()), zip_source_buffer(zip, content.constData(), content.size(), 0),
                 0);
    ASSERT_EQ(zip_close(zip), 0);
    const QByteArray packed = *sys::readFile(scratchPath("packed.zip"));
    // The archive must be less than half the size of its content, otherwise the second limit below
    // could leave room for the unpacked file.
    ASSERT_LT(packed.size() * 2, content.size());
    server.always(WebServer::reply(packed));
    const auto before = folderContent();

    auto& window = openWindow<frmZipcode>();
    // The limit decides which step fails. With an archive of 40,000 bytes, a limit of 20,000 stops
    // the download and the message names the archive; 41,024 lets the archive through but not its
    // content of over 80,000, and the message names the database.
    const std::pair<qsizetype, QString> cases[] = {{packed.size() / 2, seoul.archiveName()},
                                                   {packed.size() + 1024, seoul.fileName()}};
    for (const auto& [room, file] : cases) {
        SCOPED_TRACE(file.toStdString());
        prompts.expectYes("정말 최신 우편번호로 업데이트 하시겠습니까?");
        click(window, "btnDBUpdate");
        click(window, "chkAreaDB_0");
        prompts.expectYes("[서울특별시]");
        prompts.expectMessage("업데이트 실패하였습니다.\r\n\r\n파일에 접근할 수 없습니다: ");
        {
            // The limit holds only for the click, so later writes are not affected.
            const FullDisk full{rlim_t(room)};
            click(window, "cmdDownloadStart");
        }
        const QString told = prompts.lastMessage().text;
        EXPECT_TRUE(told.contains(file) && told.contains(qt_error_string(EFBIG))) << told.toStdString();
    }
    EXPECT_TRUE(folderContent() == before);
}

TEST_F(AddressDownload, AFileBeyondTheBoundsIsRefusedWithItsReason) {
    install(seoul);
    const auto before = folderContent();
    // The header announces 5,000,000,000 bytes, more than the 4,294,967,296 of 4GB, but only two
    // follow. The refusal can thus come only from the announced length.
    server.always("HTTP/1.1 200 -\r\nConnection: close\r\nContent-Length: 5000000000\r\n\r\nPK");
    auto& window = openWindow<frmZipcode>();
    prompts.expectYes("정말 최신 우편번호로 업데이트 하시겠습니까?");
    click(window, "btnDBUpdate");
    click(window, "chkAreaDB_0");
    prompts.expectYes("[서울특별시]");
    prompts.expectMessage(
        "우편번호 최신 업데이트 실패하였습니다.\r\n\r\ndbPost_Seoul.zip 파일이 4GB보다 커서 받지 않았습니다.");
    click(window, "cmdDownloadStart");
    EXPECT_TRUE(folderContent() == before);

    // Zeros pack small, so a little archive could fill the disk.
    const QByteArray zeros(3 << 20, '\0');
    zip_t* zip = zip_open(qUtf8Printable(scratchPath("bomb.zip")), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(zip, "big.mdb", zip_source_buffer(zip, zeros.constData(), zeros.size(), 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
    const QString target = scratchPath("big.mdb");
    try {
        sys::extractZipEntry(scratchPath("bomb.zip"), "big.mdb", target, 1 << 20);
        ADD_FAILURE() << "unpacked past its bound";
    } catch (const Error& error) {
        EXPECT_EQ(error.description(),
                  "big.mdb의 압축을 풀면 1MB보다 커지므로 풀지 않았습니다. 받은 파일이 잘못되었습니다.");
    }
    // The refused entry leaves no partial file, so the target is free for the next attempt.
    EXPECT_FALSE(QFile::exists(target));
    // The bound is inclusive: 3,145,728 bytes may be unpacked under a bound of the same size.
    sys::extractZipEntry(scratchPath("bomb.zip"), "big.mdb", target, 3 << 20);
    EXPECT_EQ(QFileInfo(target).size(), 3 << 20);
}

} // namespace
