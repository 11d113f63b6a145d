/*
 * Paints the main window's background in an offscreen picture and checks it by two pixels.
 * Commands go through EditMainBGOptions, which changes both the area and the shared settings, and
 * LoadMainBG builds the picture again from those settings. Answers to the file, colour and message
 * dialogs have to be queued in prompts before the command that asks for them.
 */
#include "core/main_background.h"

#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "support/app_test.h"

#include <QMdiArea>

namespace {

constexpr QColor grey(241, 241, 241);
constexpr QColor red(255, 0, 0);
constexpr QColor blue(0, 0, 255);

class MainBackground : public AppTest {
protected:
    MainBackground() {
        area.resize(400, 300);
        area.show();
        LoadMainBG(area);
    }

    void run(BackgroundCommand command) { EditMainBGOptions(command, area); }

    // In an area of 400 x 300 the corner point lies outside a centred 60 x 40 logo and the middle
    // point inside it, so the pair tells tiled, centred and absent logos apart.
    QList<QColor> cornerAndCentre() {
        const QImage picture = area.grab().toImage();
        return {picture.pixelColor(390, 290), picture.pixelColor(200, 150)};
    }

    QMdiArea area;
};

} // namespace

TEST_F(MainBackground, CommandsChangeThePictureAndAreKept) {
    QImage logo(60, 40, QImage::Format_RGB32);
    logo.fill(red);
    logo.save(scratchPath("logo.bmp"));
    EXPECT_EQ(cornerAndCentre(), (QList{grey, grey}));
    run(BackgroundCommand::DefaultColor); // already so: no notice

    prompts.expectFile(scratchPath("logo.bmp"));
    run(BackgroundCommand::ChooseLogo);
    prompts.expectColor(blue);
    // The tiled logo covers the new colour, so the user gets a message and the picture stays red.
    prompts.expectMessage("로고가 타일형으로");
    run(BackgroundCommand::ChooseColor);
    EXPECT_EQ(cornerAndCentre(), (QList{red, red}));
    // The colour is stored with blue in the high byte: 255 x 65536 = 16711680.
    EXPECT_EQ(settings::shared().read("메인배경", "배경색상"), "16711680");

    run(BackgroundCommand::CentreLogo);
    EXPECT_EQ(cornerAndCentre(), (QList{blue, red}));
    // Loads from the settings again, which shows that the centred logo and the colour were kept
    // and not just painted.
    LoadMainBG(area);
    ReDrawMainBG(area);
    EXPECT_EQ(cornerAndCentre(), (QList{blue, red}));

    run(BackgroundCommand::RemoveLogo);
    EXPECT_EQ(cornerAndCentre(), (QList{blue, blue}));
}

TEST_F(MainBackground, ADamagedLogoIsReportedAndLeftOut) {
    sys::writeFile(scratchPath("logo.jpg"), "no picture");
    prompts.expectFile(scratchPath("logo.jpg"));
    prompts.expectMessage("LoadMainBG of Module modCompileEnv");
    run(BackgroundCommand::ChooseLogo);
    // The logo that cannot be read leaves the plain background, not a half-drawn one.
    EXPECT_EQ(cornerAndCentre(), (QList{grey, grey}));
}
