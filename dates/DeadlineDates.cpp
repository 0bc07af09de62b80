#include "dates/DeadlineDates.h"
