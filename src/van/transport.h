// Sending a request through the plug-in and judging the answer.
#pragma once

#include "van/plugin/plugin.h"

#include <QString>

class QWidget;

struct VanAnswer {
    bool approved = false;
    QString reply;      // as the company sent it
    van::Values fields; // its contents by name
    QString problem;    // why nothing was sent or no answer could be read
};

// Takes the signature first where the company's pad is driven from here. An empty request is not sent.
VanAnswer SendVanRequest(const QString& request, QWidget* owner = nullptr);
