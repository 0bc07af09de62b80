#include "settings/BaseAmountStore.h"
