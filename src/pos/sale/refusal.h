// What the cashier asked for breaks a rule of the sale. The description is meant for the cashier; nothing has changed.
#pragma once

#include "platform/system/error.h"

#include <functional>

class Refusal : public Error {
public:
    explicit Refusal(QString reason) : Error(InvalidArgument, std::move(reason)) {}
};

// Runs the step and shows why it was refused or could not be stored. True when it went through.
bool attempt(const std::function<void()>& step);
