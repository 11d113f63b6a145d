// The base fixture: an empty program folder and settings, a clock that stands still, and nobody at the screen.
#pragma once

#include "common/file_trouble.h"
#include "platform/system/clock.h"
#include "platform/system/seam.h"
#include "support/drivers.h"
#include "support/fake_launcher.h"
#include "support/fake_print_system.h"
#include "support/printers.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

class AppTest : public testing::Test {
protected:
    AppTest();

    // Checks that every expected prompt came and closes the windows, while the derived fixtures still stand.
    void TearDown() override;

    // A path for the test's own files, outside the program folder.
    QString scratchPath(const QString& name) const { return m_root.filePath(name); }

    // "2024-03-15 10:30:00", which is also the time every test starts at.
    void setNow(const QString& moment);

    ScriptedPrompts prompts;
    FakeLauncher launcher;
    FakePrintSystem printers;

private:
    QTemporaryDir m_root;
    sys::FixedClock m_clock{{}};
    sys::Override<sys::Clock> m_clockOverride{m_clock};
    sys::Override<ui::Prompts> m_promptsOverride{prompts};
    FileTroubles m_fileTroubles; // each test a session of its own
    sys::Override<FileTroubles> m_fileTroublesOverride{m_fileTroubles};
    sys::Override<sys::Launcher> m_launcherOverride{launcher};
    sys::Override<PrintSystem> m_printersOverride{printers};
};
