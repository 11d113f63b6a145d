/*
 * Fills the chart window and its painter with generated points and checks the page label, the page
 * buttons, the drawn pixels and the kept settings. Three of the tests go through openChart, which
 * reloads the window that ui::window hands out, so a page reached earlier still counts when the
 * next series comes in. Bars are checked by counting colours in a picture of the screen or of a
 * printed page, while the test of the written values paints straight into an image.
 */
#include "reports/graphs/chart_painting.h"
#include "reports/graphs/chart_window.h"

#include "platform/settings/store.h"
#include "support/app_test.h"

#include <QPainter>

namespace {

class Chart : public AppTest {
protected:
    static FrmZKGraph& openChart(int points) {
        auto& window = ui::window<FrmZKGraph>();
        window.ClearGraph();
        for (int point = 1; point <= points; ++point)
            window.AddData(point, QString::number(point));
        window.ReDrawGraph();
        return openWindow<FrmZKGraph>();
    }

    static QString page() { return control<QLabel>(ui::window<FrmZKGraph>(), "lblPage").text(); }

    // Crossed by a line a quarter of the way up.
    static int barCount(const QImage& picture, const QColor& color) {
        // A bar is counted where its colour starts, so bars that touch count as one and a bar
        // lower than a quarter of the picture is missed.
        int bars = 0;
        const int y = picture.height() * 3 / 4;
        for (int x = 1; x < picture.width(); ++x)
            bars += picture.pixelColor(x, y) == color && picture.pixelColor(x - 1, y) != color;
        return bars;
    }
};

TEST_F(Chart, AHundredAndOnePointsMakeThreePagesOnScreenAndPaper) {
    FrmZKGraph& window = openChart(101);
    EXPECT_EQ(page(), "1/3");
    EXPECT_FALSE(control(window, "cmdMovePage_0").isEnabled());
    // 101 points at 50 a page are 50, 50 and 1, so two presses of ">" reach the last page.
    for (const int bars : {50, 1}) {
        click(window, "cmdMovePage_1");
        EXPECT_EQ(barCount(control(window, "ZKGraph").grab().toImage(), Qt::red), bars);
    }
    EXPECT_FALSE(control(window, "cmdMovePage_1").isEnabled());

    fill(window, "txtTitle", "일별 매출");
    // The screen stands on page three by now, yet all three pages are printed; index 1 below is
    // the second of them.
    press(Qt::Key_F7);
    ASSERT_EQ(printers.printed.size(), 1);
    const PrintedDocument& printed = printers.printed.front();
    ASSERT_EQ(printed.pages.size(), 3);
    EXPECT_EQ(printed.texts(1), (QStringList{"일별 매출", "2/3"}));
    EXPECT_EQ(barCount(printed.marks<PictureMark>(1).at(0).picture, Qt::red), 50);

    // The page number outlives a series but is cut to the pages there are: page three of 101
    // points becomes page two of 60.
    openChart(60);
    EXPECT_EQ(page(), "2/2");
    openChart(0);
    EXPECT_EQ(page(), "0/0");
}

TEST_F(Chart, ThePageButtonsFollowTheirTableInEveryState) {
    // A step is a new series of that many points, or a press of "<" (-1) or ">" (+1).
    const struct {
        // Each step starts from the state the one before it left, so the rows cannot be reordered.
        // Ten points loaded at 3/3 show 1/1, while the buttons stay as the last press set them.
        int points, move;
        const char* page;
        bool previous, next;
    } steps[] = {
        {10, 0, "1/1", false, false}, {101, 0, "1/3", false, true}, {0, 1, "2/3", true, true},
        {0, 1, "3/3", true, false},   {10, 0, "1/1", true, false},  {0, -1, "1/1", false, true},
        {0, 1, "1/1", true, false},   {0, 0, "0/0", true, false},   {0, -1, "1/0", false, true},
        {0, 1, "0/0", true, false},
    };
    for (int step = 0; step < int(std::size(steps)); ++step) {
        const auto& [points, move, shown, previous, next] = steps[step];
        // A move of zero is a load, so {0, 0} loads an empty series and is not a press.
        if (move == 0)
            openChart(points);
        else
            click(ui::window<FrmZKGraph>(), move < 0 ? "cmdMovePage_0" : "cmdMovePage_1");
        const FrmZKGraph& window = ui::window<FrmZKGraph>();
        EXPECT_EQ(std::tuple(page(), control(window, "cmdMovePage_0").isEnabled(),
                             control(window, "cmdMovePage_1").isEnabled()),
                  std::tuple(QString(shown), previous, next))
            << "step " << step;
    }
}

TEST_F(Chart, EveryValueOfAFullPageIsWrittenClearOfTheOthersAndOfTheLine) {
    std::vector<ChartPoint> points;
    // Low and high values alternate, so the line climbs or falls steeply between neighbours, where
    // it could most easily run through a value.
    for (int day = 1; day <= 50; ++day)
        points.push_back({day % 2 ? 712'300.0 : 1'627'600.0 + day, QString("%1일").arg(day)});
    const ChartStyle style{.ChartType = ChartKind::BarsAndLine, .ShowValues = true};
    const auto isColored = [](const QColor& color) {
        // The spread between the strongest and the weakest channel tells colour from black, white
        // and grey: pure red gives 255, a grey 0.
        const int most = std::max({color.red(), color.green(), color.blue()});
        return most - std::min({color.red(), color.green(), color.blue()}) > 60;
    };
    for (const QSize size : {QSize(960, 560), QSize(700, 420)}) {
        // QImage leaves new pixels unset, so the count below relies on paintChart covering the
        // background.
        QImage picture(size, QImage::Format_RGB32);
        QPainter painter(&picture);
        paintChart(painter, picture.rect(), points, 1, style);
        painter.end();

        const std::vector<QRectF> boxes = valueBoxes(picture.rect(), points, 1, style);
        ASSERT_EQ(boxes.size(), 50u) << size.width();
        for (size_t index = 0; index < boxes.size(); ++index) {
            if (index > 0) {
                EXPECT_LE(boxes[index - 1].right(), boxes[index].left()) << size.width() << ' ' << index;
            }
            // The cut to the picture keeps pixelColor within its range.
            const QRect inside = boxes[index].toAlignedRect().adjusted(1, 1, -1, -1) & picture.rect();
            int crossings = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x)
                    crossings += isColored(picture.pixelColor(x, y));
            }
            EXPECT_EQ(crossings, 0) << size.width() << ' ' << index;
        }
    }
}

TEST_F(Chart, SettingsAreCheckedAndKept) {
    // The 99 has to be stored before the window opens; the unit found at the end is 0.
    settings::Store("제콘GraphOCX").write("Config", "DataUnit", 99);
    FrmZKGraph& window = openChart(10);
    // Four columns a page split ten points into 4, 4 and 2.
    fill(window, "htMax_0", "4\n");
    EXPECT_EQ(page(), "1/3");
    // A prompt is announced before the input that raises it. Zero is refused and the box falls
    // back to 1, which the reopened chart has as its BottomMargin.
    prompts.expectMessage("1이상의 수치만");
    fill(window, "htMax_2", "0");
    EXPECT_EQ(control<HCText>(window, "htMax_2").Text(), "1");
    prompts.expectColor(QColor(Qt::green));
    click(window, "btnColor_0");
    click(window, "chkGrpStat_3");
    window.close();

    const auto& chart = control<ZKGraph>(openChart(10), "ZKGraph");
    EXPECT_EQ(std::tuple(chart.PageCols, chart.BottomMargin, chart.ValueUnit, chart.RotateLabels),
              std::tuple(4, 1, 0, true));
    EXPECT_EQ(chart.BarColor, Qt::green);
}

} // namespace
