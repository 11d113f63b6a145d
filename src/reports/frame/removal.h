// How the deletion of a listed record ended, when it also has to correct a product's stock or a customer's balance.
#pragma once

enum class Removal {
    NotFound,
    Done,
    OwnerMissing, // deleted, but its product or customer no longer exists
};
