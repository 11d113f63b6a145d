/*
 * Takes a grid of 200 rows through preview, page setup, header designer and print dialog, and
 * checks the documents that come out. The windows open inside one another while SpreadPreview is
 * still running, so a test hands over what to do in a window before the click that opens it.
 * Options go into a settings store under the report's key and are read again by later previews and
 * prints. Finished documents collect in printers.printed, in the order they were sent.
 */
#include "grid/design.h"
#include "grid/print/header_footer_window.h"
#include "grid/print/page_setup_window.h"
#include "grid/print/paper_readers.h"
#include "grid/print/preview_window.h"
#include "grid/print/print_dialog.h"
#include "grid/print/print_service.h"
#include "platform/print/printer.h"
#include "platform/settings/store.h"
#include "support/app_test.h"

#include <QCheckBox>
#include <QContextMenuEvent>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Use = std::function<void(QWidget&)>;

QString pageLabel(const QWidget& preview) {
    return control<QLabel>(preview, "lblPage").text();
}

// The event is delivered before sendEvent returns, so a question that the click brings up must
// have its answer set beforehand.
void rightClick(QWidget& field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(&field, &event);
}

// 200 rows on upright A4 make five pages.
class GridPrintTest : public AppTest {
protected:
    // Rows 1 to 60 belong to one group and the other 140 to the next, and the amount is the row
    // number times 1000, so a printed line tells which row it came from.
    GridPrintTest() {
        sheet.setColumnCount(3);
        CommonSpreadDesign(sheet);
        sheet.setDefaultRowHeight(16);
        sheet.setRow(0, {"분류", "상품명", "금액"});
        sheet.setColumnWidth(2, 20);
        SetColCurrency(sheet, 3);
        for (int row = 1; row <= 200; ++row)
            sheet.appendRow({row <= 60 ? "과자" : "음료", QString("상품%1").arg(row), row * 1000});
    }

    // The work is registered first because SpreadPreview returns only after the window has closed.
    // Its result tells whether something was printed, so a preview that is merely looked at gives
    // false.
    bool preview(const Use& use, const QString& key = "frmList") {
        prompts.expectWindow<FrmSPPrint_Preview>([&](QWidget& window) {
            use(window);
            window.close();
        });
        return g_oFpPreview.SpreadPreview(sheet, key, report);
    }

    // Runs the given work in the dialog that the button opens. Nothing here closes the dialog, so
    // the work must end with a click that does.
    template <class Dialog>
    void inDialog(QWidget& owner, const QString& button, const Use& use) {
        prompts.expectWindow<Dialog>(use);
        click(owner, button);
    }

    void setUpPage(QWidget& preview, const Use& use) {
        inDialog<FrmSPPrint_PageSetup>(preview, "btnSetup", [&](QWidget& setup) {
            use(setup);
            click(setup, "Command2_0");
        });
    }

    void design(QWidget& preview, const Use& use) {
        setUpPage(preview, [&](QWidget& setup) {
            // Both windows have a Command1: in the page setup it opens the designer, and in the
            // designer it accepts the changes. Control then returns to setUpPage, which accepts
            // the setup in turn.
            inDialog<FrmSPPrint_HeaderFooter>(setup, "Command1", [&](QWidget& designer) {
                use(designer);
                click(designer, "Command1");
            });
        });
    }

    void print(
        QWidget& preview, const Use& use = [](QWidget&) {}) {
        inDialog<FrmSPPrint_PrintDlg>(preview, "btnPrint", [&](QWidget& dialog) {
            use(dialog);
            click(dialog, "Command2");
        });
    }

    bool previewAndPrint(const Use& useDialog) {
        return preview([&](QWidget& window) { print(window, useDialog); });
    }

    // Works on a copy of the report, so that the fixture's own report still asks for a preview.
    // The result refers into printers.printed, and the tests finish reading one document before
    // they print the next.
    const PrintedDocument& printAtOnce() {
        GridReport direct = report;
        direct.skipPreview = true;
        EXPECT_TRUE(g_oFpPreview.SpreadPreview(sheet, "frmList", direct));
        return printers.printed.at(printers.printed.size() - 1);
    }

    Sheet sheet;
    GridReport report{.title = "매출/매입",
                      .headLeft = "A/S센터",
                      .headCenter = "( 3/1 ~ 3/15 )",
                      .orientation = QPageLayout::Portrait};
    const settings::Store stored{"ZKSHOPX_PritSetUp"};
};

TEST_F(GridPrintTest, EveryPageHasTheHeaderHeadingsAndFooterAndEveryRowIsPrintedOnce) {
    // The line break in the text makes two footer lines, while "/n" must come out as it stands
    // although a slash also begins a print code.
    report.footText = "입금/n계좌\r\n감사합니다";
    sheet.setRowHidden(2, true);
    sheet.setColumnHidden(1, true);
    const PrintedDocument& paper = printAtOnce();

    QStringList rows;
    for (size_t page = 0; page < paper.pages.size(); ++page) {
        const QStringList lines = paper.lines(page);
        EXPECT_THAT(lines.first(3), ElementsAre("매출/매입", "A/S센터 ( 3/1 ~ 3/15 )", "No 상품명 금액"));
        EXPECT_THAT(lines.last(4),
                    ElementsAre("입금/n계좌", "감사합니다",
                                QString("Page: %1/%2").arg(page + 1).arg(paper.pages.size()), "출력일:2024-03-15"));
        // Three lines at the top and four at the bottom are not rows, hence the 7. With row 2
        // hidden, 199 rows remain and the second of them still carries its own number, 3.
        rows += lines.mid(3, lines.size() - 7);
    }
    ASSERT_EQ(rows.size(), 199);
    EXPECT_EQ(rows[1], "3 상품3 3,000");
    EXPECT_EQ(rows.last(), "200 상품200 200,000");
    EXPECT_EQ(paper.find("매출/매입").font, (PrintFont{.size = 16, .bold = true}));
    EXPECT_NEAR(paper.find("매출/매입").bounds().center().x(), paper.paper.fullRect(QPageLayout::Inch).center().x(),
                0.01);
}

TEST_F(GridPrintTest, MergedCellsAndSpansStartAgainOnEachPage) {
    sheet.setColumnMerge(1, Merge::Always);
    sheet.setPageBreakBefore(11);
    // The span begins in row 10 and goes on past the break before row 11. Its text is therefore
    // repeated on the second page, and it covers the 11,000 that would otherwise stand there.
    sheet.addSpan({10, 2, 11, 3});
    const PrintedDocument& paper = printAtOnce();

    EXPECT_THAT(paper.texts(0), Contains("상품9"));
    for (const int page : {0, 1}) {
        EXPECT_EQ(paper.texts(page).count("과자"), 1);
        EXPECT_EQ(paper.texts(page).count("상품10"), 1);
    }
    EXPECT_THAT(paper.texts(1), Not(Contains("11,000")));
    // The third page holds the change of group between rows 60 and 61, so both group names appear
    // on it, once each.
    EXPECT_EQ(paper.texts(2).count("과자") + paper.texts(2).count("음료"), 2);
}

TEST_F(GridPrintTest, AWideGridRunsAcrossPagesUnlessItIsFitted) {
    sheet.setRowCount(3);
    // Widths count 12 to the inch, so 200 is 16.7 inches, about twice the width of upright A4. The
    // row number is repeated on the last page beside the amount.
    sheet.setColumnWidth(2, 200);
    const PrintedDocument& across = printAtOnce();
    ASSERT_EQ(across.pages.size(), 3u);
    EXPECT_THAT(across.lines(2), Contains("3 3,000"));

    // Fitting turns the paper on its side although the report asks for upright. A report that does
    // not offer fitting ignores the stored choice, as the last print shows.
    stored.write("frmList", "CheckBox_7", "1");
    const PrintedDocument& fitted = printAtOnce();
    ASSERT_EQ(fitted.pages.size(), 1u);
    EXPECT_EQ(fitted.paper.orientation(), QPageLayout::Landscape);
    EXPECT_LT(fitted.find("3,000").bounds().right(), fitted.paper.fullRect(QPageLayout::Inch).width());

    report.offersFitToPage = false;
    EXPECT_EQ(printAtOnce().pages.size(), 3u);
}

TEST_F(GridPrintTest, ANarrowColumnCutsTextsButNeverNumbers) {
    sheet.setRow(1, {"아주 길어서 다 들어가지 않는 분류", "", 123456789012.0});
    const PrintedDocument& paper = printAtOnce();
    EXPECT_THAT(paper.texts().filter("아주").at(0).toStdString(), testing::EndsWith("…"));
    // The number is found whole and yet lies within its column, so it was made smaller, where a
    // text is cut and ends in an ellipsis.
    EXPECT_LT(paper.find("123,456,789,012").bounds().width(), sheet.columnWidth(3) / 12);
}

TEST_F(GridPrintTest, NewMarginsChangeThePageCountAndReturnForThatReportOnly) {
    EXPECT_FALSE(preview([&](QWidget& window) {
        EXPECT_EQ(pageLabel(window), "Page 1 of 5");
        setUpPage(window, [](QWidget& setup) {
            fill(setup, "pagemargin_2", "4.00");
            fill(setup, "pagemargin_0", ".5");
        });
        EXPECT_EQ(pageLabel(window), "Page 1 of 8");
    }));
    // Margins are stored as numbers and not as typed: "4.00" becomes 4 and ".5" becomes 0.5. They
    // are kept under the report's key, so frmOther still has five pages.
    EXPECT_EQ(stored.read("frmList", "PrintMarginTop"), "4");
    EXPECT_EQ(stored.read("frmList", "PrintMarginLeft"), "0.5");
    preview([](QWidget& window) { EXPECT_EQ(pageLabel(window), "Page 1 of 8"); });
    preview([](QWidget& window) { EXPECT_EQ(pageLabel(window), "Page 1 of 5"); }, "frmOther");
}

TEST_F(GridPrintTest, MarginsLargerThanThePageAreRefusedAndCanBeMended) {
    // A left margin of 9.99 inches is more than the 8.27 inches of upright A4, which leaves no
    // room to print. Without a preview this ends in a message; with one, the window opens with an
    // empty page label so that the margin can be corrected there.
    stored.write("frmList", "PrintMarginLeft", "9.99");
    report.skipPreview = true;
    prompts.expectMessage("여백이 너무 커서");
    EXPECT_FALSE(g_oFpPreview.SpreadPreview(sheet, "frmList", report));

    report.skipPreview = false;
    preview([&](QWidget& window) {
        EXPECT_EQ(pageLabel(window), "");
        setUpPage(window, [](QWidget& setup) { fill(setup, "pagemargin_0", "1.00"); });
        EXPECT_EQ(pageLabel(window), "Page 1 of 5");
        EXPECT_TRUE(control(window, "btnNext").isEnabled());
    });
}

TEST_F(GridPrintTest, PagingSeveralAtOnceStaysWithinThePages) {
    preview([&](QWidget& window) {
        press(Qt::Key_PageDown);
        setUpPage(window, [](QWidget& setup) { control<QComboBox>(setup, "Combo1").setCurrentText("Three Pages"); });
        // The buttons move by the three pages shown: 2 + 3 = 5, 5 - 3 = 2, then 2 - 3 is held at
        // 1, and 1 + 3 = 4. Next is enabled while a page three further on exists, so from page 4
        // it is not.
        for (const auto& [button, page] :
             {std::pair{"btnNext", 5}, {"btnPrevious", 2}, {"btnPrevious", 1}, {"btnNext", 4}}) {
            click(window, button);
            EXPECT_EQ(pageLabel(window), QString("Page %1 of 5").arg(page));
            EXPECT_EQ(control(window, "btnNext").isEnabled(), page <= 2);
            EXPECT_EQ(control(window, "btnPrevious").isEnabled(), page > 1);
        }
    });
    EXPECT_EQ(stored.read("frmList", "PrintZoomType"), "11");
}

TEST_F(GridPrintTest, TwoPagesPrintedTwiceAreFourPages) {
    EXPECT_TRUE(previewAndPrint([](QWidget& dialog) {
        click(dialog, "Option1_3");
        // The click on the option leaves the cursor in the first page field, so the typed text
        // fills both ends of the range. The letter in "x2" is not accepted, which leaves 2 copies.
        type("2\t3");
        fill(dialog, "txtCopies", "x2");
    }));

    QStringList pageLines;
    // Reads the page lines of the printed documents in order, so the test holds whether copies are
    // separate documents or pages of one. The last three characters suffice because the page
    // numbers have one digit.
    for (const PrintedDocument& copy : printers.printed) {
        copy.savePdf(scratchPath("copy.pdf"));
        for (const QString& line : outputOf("pdftotext", {scratchPath("copy.pdf"), "-"}).split('\n').filter("Page:"))
            pageLines << line.last(3);
    }
    EXPECT_THAT(pageLines, ElementsAre("2/5", "3/5", "2/5", "3/5"));
    EXPECT_EQ(stored.read("frmList", "인쇄시여러장인쇄"), "2");
}

TEST_F(GridPrintTest, PrintsTheCurrentPageOrTheSelectedCellsWithTheStoredOptions) {
    preview([&](QWidget& window) {
        click(window, "btnNext");
        print(window, [](QWidget& dialog) { click(dialog, "Option1_2"); });
    });
    ASSERT_EQ(printers.printed.at(0).pages.size(), 1u);
    EXPECT_THAT(printers.printed[0].texts(), Contains("Page: 2/5"));

    sheet.setActiveCell(5, 2);
    // The selected cell stands for its whole row. The ticks cleared here take away headings, row
    // numbers, footer and lines, which leaves one line after the two of the header.
    previewAndPrint([](QWidget& dialog) {
        for (const char* name : {"Option1_1", "Check1_0", "Check1_1", "Check1_2", "Check1_3", "Check1_5", "Check1_8"})
            click(dialog, name);
    });
    EXPECT_THAT(printers.printed.at(1).lines().mid(2), ElementsAre("과자 상품5 5,000"));

    // The cleared ticks are remembered for the next print, but the choice of the selection is not:
    // this one starts at row 1 again.
    const PrintedDocument& later = printAtOnce();
    EXPECT_EQ(later.lines().at(2), "과자 상품1 1,000");
    EXPECT_TRUE(later.marks<LineMark>().empty() && later.marks<BoxMark>().empty());
}

TEST_F(GridPrintTest, NothingPrintedIsNotReportedAsPrinted) {
    EXPECT_FALSE(previewAndPrint([](QWidget& dialog) { fill(dialog, "txtCopies", "0"); }));

    const auto failsWith = [&](const QString& message, const Use& use) {
        EXPECT_FALSE(preview([&](QWidget& window) {
            inDialog<FrmSPPrint_PrintDlg>(window, "btnPrint", [&](QWidget& dialog) {
                use(dialog);
                prompts.expectMessage(message);
                // The line break presses Enter, which starts the printing. As it fails, the dialog
                // stays open and is closed by Command3, and the preview behind it must still be
                // there.
                fill(dialog, "txtCopies", "3\n");
                click(dialog, "Command3");
            });
            EXPECT_TRUE(window.isVisible());
        }));
    };
    failsWith("인쇄할 페이지가 없습니다", [](QWidget& dialog) {
        click(dialog, "Option1_3");
        type("6\t9");
    });
    failsWith("용지가 걸렸습니다", [&](QWidget&) { printers.fails = true; });
    // The earlier failure is still switched on here, so this message also shows that a missing
    // printer is noticed before a job is tried.
    failsWith("설치된 프린터가 없습니다", [&](QWidget&) { printers.installed.clear(); });
    EXPECT_TRUE(printers.printed.empty());
}

TEST_F(GridPrintTest, GridsHaveTheirOwnPrinter) {
    const auto printerAfterChoosing = [&](std::optional<QString> choice) {
        printers.setupChoice = choice;
        previewAndPrint([](QWidget& dialog) { click(dialog, "Command4"); });
        return printers.printed.back().printer;
    };
    // Selecting Receipt for the other prints must not reach the grids, which go to Office, and the
    // choices made for grids must leave Receipt selected at the end.
    printer().select("Receipt");
    EXPECT_EQ(printerAfterChoosing({}), "Office");
    EXPECT_EQ(printerAfterChoosing("Label"), "Label");
    EXPECT_EQ(printerAfterChoosing("Office"), "Office");
    EXPECT_FALSE(stored.find("Config", "PC별프린터기기"));

    // With this setting on, the chosen printer is stored. Once Label is no longer installed, the
    // stored name is passed over and Office is used.
    settings::own().write("Config", "PC별프린터사용", "1");
    EXPECT_EQ(printerAfterChoosing("Label"), "Label");
    EXPECT_EQ(stored.read("Config", "PC별프린터기기"), "Label");
    printers.installed.removeOne("Label");
    EXPECT_EQ(printerAfterChoosing({}), "Office");
    EXPECT_EQ(printer().deviceName(), "Receipt");
}

TEST_F(GridPrintTest, ADesignedHeaderPrintsAndReloadsUnchanged) {
    // Slashes introduce print codes, so the ones in this text and in "A/S" show that a typed slash
    // survives being written to codes and read back.
    const QString longText = QString(120, u'x') + "/";
    preview([&](QWidget& window) {
        design(window, [&](QWidget& designer) {
            prompts.expectYes("clear the text and formatting");
            click(designer, "Command4");
            fill(designer, "txtPart_1_1", "A/S");
            prompts.expectFont(QFont("NanumGothic", 14, QFont::Bold, true));
            click(designer, "btnFont_1_1");
            fill(designer, "txtPart_1_3", "overwritten");
            prompts.expectYes("overwrite your exiting text");
            rightClick(control(designer, "txtPart_1_3"));
            fill(designer, "txtPart_3_2", longText);
        });
        design(window, [&](QWidget& designer) {
            const auto part = [&](const char* name) -> QLineEdit& { return control<QLineEdit>(designer, name); };
            EXPECT_EQ(part("txtPart_1_1").text(), "A/S");
            EXPECT_TRUE(part("txtPart_1_1").font().italic());
            EXPECT_EQ(part("txtPart_1_3").text(), "<Page Number>");
            EXPECT_TRUE(part("txtPart_1_3").isReadOnly());
            EXPECT_EQ(part("txtPart_3_2").text(), longText);
        });
        print(window);
    });

    const PrintedDocument& paper = printers.printed.at(0);
    EXPECT_THAT(paper.texts(1).first(3), ElementsAre("A/S", "2", longText));
    EXPECT_EQ(paper.find("A/S").font, (PrintFont{"NanumGothic", 14, true, true}));
    // The design belongs to the preview it was made in. The next print has the report's own title
    // again.
    EXPECT_EQ(printAtOnce().texts().first(), "매출/매입");
}

TEST_F(GridPrintTest, TheDesignerDoesNotDamageTheServicesHeaderAndFooter) {
    preview([&](QWidget& window) {
        const QString header = g_oPrintSpread->setup.header;
        // Opening and accepting the designer without a change must give back the very same codes,
        // since it takes the header apart into fields and puts it together again.
        design(window, [](QWidget&) {});
        EXPECT_EQ(g_oPrintSpread->setup.header, header);

        design(window, [](QWidget& designer) {
            fill(designer, "txtPart_3_3", "결재");
            click(designer, "Command3");
            click(designer, "Option3_1");
            fill(designer, "txtPart_2_3", "대외비");
        });
        print(window);
    });

    const PrintedDocument& paper = printers.printed.at(0);
    EXPECT_EQ(paper.find("매출/매입").font.size, 16);
    EXPECT_THAT(paper.texts(), testing::IsSupersetOf({"A/S센터", "결재", "Page: 1/5", "출력일:2024-03-15", "대외비"}));
}

TEST_F(GridPrintTest, AListIsPrintedUnderItsWindowsNameAndCaption) {
    struct ListWindow : ui::Window {
        ListWindow() : Window("frmStock", "재고 현황") {}
        Sheet* list = make<Sheet>("spList");
    };
    stored.write("frmStock", "PrintOrientation", "1");
    // The sheet is enough to find its window: the window's name serves as the settings key, and
    // its caption becomes the title.
    EXPECT_TRUE(printList(*ui::window<ListWindow>().list, {.skipPreview = true}));
    EXPECT_EQ(printers.printed.at(0).texts().first(), "재고 현황");
    EXPECT_EQ(printers.printed[0].paper.orientation(), QPageLayout::Portrait);
}

TEST(PrintCodesTest, BrokenCodesKeepWhatCameBefore) {
    // Codes that make no sense are passed over without starting a new run, so "ab" stays one
    // piece. A font name without its closing quote or a size without a number ends the reading
    // with a fault, and the text before it is kept.
    const struct {
        QString codes, text;
        CodeText::Fault fault;
    } cases[] = {
        {"a/fsx/q/f0b/", "ab", CodeText::Fault::None},
        {"a/fz\"-3\"b/f", "ab", CodeText::Fault::None},
        {"a/fn\"굴림", "a", CodeText::Fault::FontName},
        {"a/fz", "a", CodeText::Fault::FontSize},
    };
    for (const auto& each : cases) {
        const CodeText parsed = parsePrintCodes(each.codes);
        EXPECT_EQ(parsed.fault, each.fault) << each.codes;
        EXPECT_EQ(parsed.lines.at(0).parts[0].at(0).text, each.text);
    }
}

} // namespace
