// What the windows that ask for an ID and a password have in common.
#pragma once

class QLineEdit;

constexpr int maxLoginTries = 3;

// From now on the letters typed into the field become capitals.
void typeInCapitals(QLineEdit* field);

void showLoginMismatch();
void refuseBackOffice();
