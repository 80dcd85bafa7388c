/*
 * Holds the single shared record and resets it by whole-record assignment.
 */
#include "app/shared_values.h"

Shared_Values Shared;

void Reset_Shared() { Shared = Shared_Values{}; }
