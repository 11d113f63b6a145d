/*
 * Gives each test its own program folder, settings folder and fixed time, and ends it by checking
 * the prompts before the windows go.
 */
#include "support/app_test.h"

#include "common/number_format.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

AppTest::AppTest() {
    sys::makeFolder(m_root.filePath("program"));
    sys::setProgramFolder(m_root.filePath("program"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath("config")));
    setNow("2024-03-15 10:30:00");
    SetFixedDecimals(true);
}

void AppTest::TearDown() {
    // Comes before the closing: a window that asks something as it closes is then answered without
    // failing the test.
    prompts.finish();
    ui::closeAllWindows();
}

void AppTest::setNow(const QString& moment) {
    m_clock.set(QDateTime::fromString(moment, "yyyy-MM-dd HH:mm:ss"));
}
