// Brings every customer's balance and points in the user's office to 0, by lowering their opening figures.
#pragma once

// Warns that this cannot be undone, and asks first.
void askToResetReceivables();

// Customer by customer: a failure is shown, leaves that customer as it was, and the others are still reset.
void ResetBalancesAndPoints();
