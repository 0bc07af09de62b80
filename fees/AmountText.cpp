#include "fees/AmountText.h"
