// Private to Sheet: marks the time in which its signals' handlers may be running.
#pragma once

#include "platform/sheet/sheet.h"

#include <exception>

// The editor stays shut until the outermost interaction is over, so that a handler never meets an edit it did
// not expect and is never entered a second time.
class Sheet::Interaction {
public:
    explicit Interaction(Sheet& sheet) : m_sheet(sheet) { ++m_sheet.m_interactionDepth; }
    ~Interaction() noexcept(false) {
        --m_sheet.m_interactionDepth;
        if (std::uncaught_exceptions() == 0)
            m_sheet.resumeEditing();
    }
    Q_DISABLE_COPY_MOVE(Interaction)

private:
    Sheet& m_sheet;
};
