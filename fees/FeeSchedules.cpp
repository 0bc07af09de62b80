#include "fees/FeeSchedules.h"
